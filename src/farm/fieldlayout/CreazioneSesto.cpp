/*
 * Takes the layout window's data from picked points to a stored layout. The picking fills P1, P2
 * and P3 click by click and then reopens the window through a callback. The confirmation checks
 * the spacings, the outline and the number of points before it asks about replacing an existing
 * layout, and only then lets EseguiSestoContorno compute, draw and, if the user agrees, store.
 * Settings, points and plan are written as one change, with the settings saved alone on the paths
 * that store no layout.
 */
#include "farm/fieldlayout/CreazioneSesto.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Vista.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/Conversioni.h"
#include "platform/ScritturaDisco.h"

namespace korvine {
namespace {

// Added to all three stored points alike, so the distances and angles between them do not change.
constexpr Punto2D Scostamento{0.001, 0.001};

// Dati is not owned: the caller's object must live until the picking ends, since each click writes
// into it.
struct SceltaInCorso {
    DatiFinSesto* Dati = nullptr;
    std::function<void()> Riapri;
    Punto2D Primo; ///< As snapped.
};

SceltaInCorso scelta;

void Concludi()
{
    ConcludiComando();
    // The state is cleared before the window reopens, so a new picking started from there is not
    // wiped. The right button comes here too, and then PuntiScelti is left as it was.
    if (auto riapri = std::exchange(scelta, {}).Riapri)
        riapri();
}

void PuntoCreaSesto(const Punto3D& punto)
{
    ImpostazioniSesto& valori = scelta.Dati->Valori;
    switch (StatoComando.Passo) {
    case 0:
        scelta.Primo = punto.XY();
        valori.P1 = punto.XY() + Scostamento;
        AvanzaDa(punto);
        ScriviPuntoERichiesta(punto, RichiestaPunto("Inserire il secondo punto"));
        return;
    case 1:
        valori.P2 = punto.XY() + Scostamento;
        // With a third point to pick, the step is set by hand and the next click falls to the
        // default case; otherwise P3 is derived at once.
        if (valori.SelezionaPuntoC) {
            // The rubber band still runs from the first point.
            StatoComando.Passo = 2;
            ScriviPuntoERichiesta(punto, RichiestaPunto("Inserire il terzo punto"));
            return;
        }
        ScriviCoordinate(punto);
        // Worked out from the points as snapped and shifted once. Starting from the shifted P1
        // would add the millimetre twice.
        valori.P3 = TerzoPuntoSesto(scelta.Primo, punto.XY()) + Scostamento;
        break;
    default:
        valori.P3 = punto.XY() + Scostamento;
        ScriviCoordinate(punto);
        break;
    }
    scelta.Dati->PuntiScelti = true;
    Concludi();
}

Risposta Chiedi(const QString& domanda)
{
    return MostraMessaggioDomanda(domanda);
}

// Gives false so that a failed check can show its message and return in one statement.
bool Errata(const char* messaggio)
{
    MostraMessaggio(TraduciStringa(messaggio));
    return false;
}

/// Steps 1 to 4 of the confirmation: the spacings, as the boxes will show them.
bool VerificaDistanze(ImpostazioniSesto& valori)
{
    const std::optional<double> pali = LeggiReale(valori.DistanzaPali);
    if (!pali || *pali <= 0)
        return Errata(Frase("Distanza tra i pali non valida"));
    // Unlike the posts, a missing or non-positive plant spacing is no error: it becomes zero and
    // the alternation is switched off. The change is made in the window's own data and stays even
    // if a later check fails.
    if (const std::optional<double> piante = LeggiReale(valori.DistanzaPiante); !piante || *piante <= 0) {
        valori.DistanzaPiante = "0.00";
        valori.AlternaPiante = false;
    }
    // The hexagonal pattern replaces whatever row spacing was typed, and does so before that text
    // is read below. The rounded text is what gets checked: a post spacing of 0.005 gives 0.00 and
    // is refused.
    if (DisposizioneSesto{valori.Layout} == DisposizioneSesto::Esagonale)
        valori.DistanzaFile = DistanzaFileEsagonale(*pali);
    const std::optional<double> file = LeggiReale(valori.DistanzaFile);
    if (!file)
        return Errata(Frase("Distanza tre le file non valida"));
    if (*file <= 0)
        return Errata(Frase("Distanza tra le file non valida"));
    return true;
}

} // namespace

Punto2D TerzoPuntoSesto(Punto2D primo, Punto2D secondo)
{
    const Punto2D v = secondo - primo;
    const double c = std::cos(PiGreco / 2);
    const double s = std::sin(PiGreco / 2);
    // A plain rotation of the vector from P1 to P2: with P1 at (0, 0) and P2 at (10, 0) it gives
    // (0, 10). The length is kept, so P3 lies as far from P1 as P2 does.
    return primo + Punto2D{v.X * c - v.Y * s, v.X * s + v.Y * c};
}

QString DistanzaFileEsagonale(double distanzaPali)
{
    // The height of an equilateral triangle whose side is the post spacing: for 3, the root of 9 -
    // 2.25 is 2.598, shown as 2.60.
    return TestoDecimali(std::sqrt(distanzaPali * distanzaPali - distanzaPali * distanzaPali / 4), 2);
}

void AvviaSceltaRiferimenti(DatiFinSesto& dati, std::function<void()> riapri)
{
    IniziaComando(Comando::CreaSesto);
    // Filled after IniziaComando, because ending an earlier picking runs its Termina, which clears
    // this state.
    scelta = {.Dati = &dati, .Riapri = std::move(riapri)};
    Impostazioni.MascheraOsnap = OsnapNodo;
    ScriviRichiesta("CREA SESTO D'IMPIANTO", RichiestaPunto("Inserire il primo punto"));
}

void RegistraPassiRiferimentiSesto()
{
    RegistraPassi(Comando::CreaSesto, PassiConPunto(PuntoCreaSesto, {.Elastico = DisegnaElasticoLinea,
                                                                     .Destro = Concludi,
                                                                     .Termina = [] { scelta = {}; },
                                                                     .Cursore = Puntatore::Selezione}));
}

EsitoConferma ConfermaSesto(DatiFinSesto& dati)
{
    ImpostazioniSesto& valori = dati.Valori;
    if (!VerificaDistanze(valori))
        return EsitoConferma::Rimani;
    // Checked before anything stored is touched.
    CCreaSesto sesto = SestoDaImpostazioni(valori, false);
    sesto.Contorno = ContornoSestoLavoro();
    // A layout needs an outline with at least three sides; a failure here leaves the window open.
    if (!sesto.Calcolabile() || sesto.Contorno.NumeroLati() < 3) {
        Errata(Frase("Si e' verificato un problema nell'elaborazione."));
        return EsitoConferma::Rimani;
    }
    if (!SestoEntroLimiti(sesto))
        return EsitoConferma::Rimani;
    if (EsistonoPuntiGruppo("*") &&
        Chiedi(TraduciStringa("E' gia' stato eseguito un sesto d'impianto in precedenza,\nsi desidera eliminare "
                              "quello esistente ed eseguirne uno nuovo?")) != Risposta::Si)
        return EsitoConferma::Rimani;
    // The window closes even when the computation fails: the message has been shown and the
    // settings are already saved.
    if (!EseguiSestoContorno(sesto, valori))
        Errata(Frase("Si e' verificato un problema nell'elaborazione."));
    return EsitoConferma::Chiudi;
}

bool EseguiSestoContorno(CCreaSesto& sesto, const ImpostazioniSesto& impostazioni)
{
    RicordaModificheUtente();
    // The window's settings go with the layout that they store, or on their own where none is stored.
    const auto ricorda = [&] { RiuscitoOAvvisa(SalvaImpostazioniSesto(impostazioni)); };
    bool calcolato = false;
    // Two separate outcomes: riuscito says whether the work ran to its end, calcolato whether a
    // layout came out of it. Only the second one makes the function return false.
    const bool riuscito = SenzaEsaurireMemoria([&] {
        Attesa attesa(TraduciStringa("Elaborazione in corso, attendere..."), 100);
        attesa.Raggiunto(10);
        calcolato = CalcolaSesto(sesto, true);
        attesa.Raggiunto(50);
    });
    if (!riuscito) {
        ricorda();
        // The plan takes away what was drawn of the layout.
        sesto = {};
        DisegnaPlanimetriaDopoComando();
        return true;
    }
    if (!calcolato) {
        ricorda();
        return false;
    }
    if (Chiedi(TraduciStringa("Salvare il progetto?")) != Risposta::Si) {
        ricorda();
        // The layout is in the drawing alone: closing asks to save it.
        Database.DisegnoModificato = true;
        return true;
    }
    {
        // The old table is freed once the plan too is on the disk.
        const RilascioDifferito rilascio;
        // Stays false if the work below breaks off before giving a result, so the plan is drawn
        // again in that case as well.
        bool memorizzato = false;
        const QString lavoro = Lavoro.LavoroCorrente;
        const QStringList altri{IniProgramma().Percorso(), FileReportExcel(lavoro), FileReportStampa(lavoro)};
        SenzaEsaurireMemoria([&] {
            memorizzato = RiuscitoOAvvisa(ModificaConPlanimetria(
                altri,
                [&]() -> Esito {
                    // The first failure is returned and ends the change, so points are not stored
                    // after settings that could not be saved. The reports come last because they
                    // describe the points just stored.
                    if (Esito salvate = SalvaImpostazioniSesto(impostazioni); !salvate)
                        return salvate;
                    if (Esito salvati = SalvaPuntiSesto(sesto, impostazioni); !salvati)
                        return salvati;
                    // A report that cannot be written says so, and the layout stays stored: each use writes it again.
                    EsportaReportSesto(&sesto);
                    return {};
                },
                ModificheDisegno::AllAvvio));
        });
        if (!memorizzato)
            DisegnaPlanimetriaDopoComando();
    }
    return true;
}

void EliminaSestoImpianto()
{
    RicordaModificheUtente();
    EliminaPuntiGruppo("*");
    // Drawn after the deletion, so that the plan shows the job without those points.
    DisegnaPlanimetriaDopoComando();
}

} // namespace korvine
