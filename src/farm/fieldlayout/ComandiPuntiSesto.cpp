/*
 * Runs the mouse commands of the planting tools as steps registered per command code. Setting
 * points and deleting parallel lines repeat at each click until the right button ends them, while
 * picking a line or the points A and B ends with one result. The pending state lives in two
 * variables of the unnamed namespace: the name and description for the next point, and the
 * callback that waits for a pick. Each path that ends a pick goes through Consegna, which uses up
 * that callback.
 */
#include "farm/fieldlayout/ComandiPuntiSesto.h"

#include "cad/core/Azioni.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ComandiPunti.h"

namespace korvine {
namespace {

// Shared by the registration of the steps and by the two menu items that start them, so that all
// three work on the same commands, texts and filter.
constexpr CancellazionePunti PuntiDiSesto{.Punto = Comando::CancellaPuntoSesto,
                                          .Finestra = Comando::CancellaPuntiSesto,
                                          .TitoloPunto = Frase("CANCELLA PUNTO DI SESTO DI IMPIANTO"),
                                          .TitoloFinestra = Frase("CANCELLA PUNTI DI SESTO DI IMPIANTO"),
                                          .Filtro = "MA",
                                          .NessunPunto = Frase("Nessun punto di sesto trovato"),
                                          .PuntoNonTrovato = Frase("Punto di sesto non trovato"),
                                          .Rinumera = true};

// Points set by hand.

struct Inserimento {
    QString Nome;
    QString Descrizione;
};

// Set when the command starts and read at each click; Nome is the name that the next click will
// use.
Inserimento inserimento;

void ChiediPuntoSesto()
{
    ScriviMessaggio(TraduciStringa("SESTO DI IMPIANTO") + ": " +
                    TraduciStringa("Inserire il punto. Tasto destro mouse per terminare"));
}

void PuntoInserisciSesto(const Punto3D& punto)
{
    // Stored with elevation 0, whatever the elevation of the snapped point.
    const std::optional<PuntoScritto> scritto =
        AggiungiPunto({inserimento.Nome, inserimento.Descrizione, "+", ConQuota(punto.XY(), 0)});
    // The table comes first: a point is drawn only if it was really added. The name moves on
    // whenever the write gave a result, even without an addition; with no result it stays, and the
    // next click tries it again.
    if (scritto && scritto->Aggiunto)
        DisegnaPuntoSesto(inserimento.Nome, Database.LayerAttivo, punto, ColoreRgb(255, 0, 0));
    if (scritto)
        inserimento.Nome = NuovoNomePunto();
    ChiediPuntoSesto();
}

void TerminaInserimento()
{
    ConcludiComando();
    DeselezionaTutto();
    DisegnaPlanimetriaDopoComando();
    ScriviMessaggio(TraduciStringa("SESTO DI IMPIANTO") + " " + TraduciStringa("- Terminato -"));
}

// Guide lines deleted by their direction.

void AvviaCancellaLineeParallele()
{
    IniziaComando(Comando::CancellaLineeParallele);
    DeselezionaTutto();
    Impostazioni.MascheraOsnap = OsnapVicino;
    ScriviMessaggio(TraduciStringa("CANCELLA LINEE PARALLELE") + ": " +
                    TraduciStringa("Selezionare la linea di riferimento.") + " " + ComeTerminare());
}

/// Marks, from the last entity to the first, every shown line parallel to the first selected one, and gives their
/// number; 0 when no line is selected.
int MarcaParallele(int marca)
{
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    // Frozen lines are neither taken as the reference nor marked, so they survive the deletion.
    const auto linea = [](const InfoEntita& r) { return r.Testa() && r.TipoEntita == Genere::Linea && !r.Congelata(); };
    const auto riferimento =
        std::ranges::find_if(record, [&](const InfoEntita& r) { return linea(r) && r.Selezionata(); });
    if (riferimento == record.end())
        return 0;
    // Measured once, before the loop overwrites the selection state by which the reference was
    // found. The reference has no difference from itself, so it is marked and counted with the
    // others.
    const double direzione = CalcolaAngolo(riferimento->P1.XY(), riferimento->P2.XY());
    int marcate = 0;
    for (auto r = record.rbegin(); r != record.rend(); ++r) {
        if (linea(*r) && DirezioniParallele(CalcolaAngolo(r->P1.XY(), r->P2.XY()), direzione)) {
            r->StatoSelezione = static_cast<std::int16_t>(marca);
            ++marcate;
        }
    }
    return marcate;
}

void PuntoCancellaLineeParallele(Punto2D clic)
{
    constexpr int DaCancellare = 3;
    const Punto2D punto = ApplicaOsnap(0, clic).XY();
    // Earlier selections must go first: MarcaParallele takes the first selected line in the list
    // as its reference, which could otherwise be one that was not clicked.
    DeselezionaTutto();
    if (SelezionaEntita(MiraDelClic(punto), {.Filtro = "L"}) > 0) {
        // The mark links the two calls: the first writes it as selection state on the lines, the
        // second deletes what carries it. The command stays active afterwards, so each further
        // click can delete another direction.
        const int cancellate = MarcaParallele(DaCancellare);
        CancellaEntitaMarcate(DaCancellare);
        DeselezionaTutto();
        ScriviMessaggio(TraduciFormato("Cancellate %s linee.", cancellate));
    } else {
        ScriviMessaggio(TraduciStringa("Linea non trovata"));
    }
    ScriviMessaggio(TraduciStringa("CANCELLA LINEE PARALLELE") + ": " + ComeTerminare());
}

void TerminaCancellaLinee()
{
    ConcludiComando();
    DeselezionaTutto();
    ScriviMessaggio(TraduciStringa("CANCELLA LINEE PARALLELE") + " - " + TraduciStringa("Terminato"));
}

// Picking for the tools' window.

SceltaRiferimento concludiScelta;

/// Hands the result over once, whether the command ended by itself or was cancelled.
void Consegna(std::optional<Segmento> scelta)
{
    // The callback is emptied before it is called. A second delivery for the same pick then finds
    // nothing to call, and a callback that starts a new pick does not have its own successor wiped
    // out.
    if (SceltaRiferimento concludi = std::exchange(concludiScelta, {}))
        concludi(scelta);
}

void SelezionaLineaRiferimento(Punto2D clic)
{
    DeselezionaTutto();
    std::optional<Segmento> linea;
    // The click may select an entity that is not a line, so the list is searched for a line
    // carrying the reference state. Without one the selection is undone and the result is empty;
    // with one the line stays selected.
    if (SelezionaEntita(MiraDelClic(clic), {.Stato = SelezionatoComeRiferimento}) > 0)
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            if (entita->StatoSelezione == SelezionatoComeRiferimento && entita->TipoEntita == Genere::Linea) {
                linea = Segmento{entita->P1.XY(), entita->P2.XY()};
                break;
            }
    if (!linea)
        DeselezionaTutto();
    // The command ends before the result is handed over, so the callback runs with no pick in
    // progress and may start another.
    ConcludiComando();
    Consegna(linea);
}

QString TitoloAB()
{
    return TraduciStringa("PUNTI DA A-B");
}

void PuntoDaABSesto(const Punto3D& punto)
{
    // The first click makes A the anchor and moves to the next step; the second one closes the
    // segment.
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        return ScriviMessaggio(TitoloAB() + ": " + TraduciStringa("Inserire punto finale (B)") + " " + ComeTerminare());
    }
    // Taken from the command's state while the command is still running; it is ended only below.
    const Segmento ab{StatoComando.PuntoAncora.XY(), punto.XY()};
    ScriviMessaggio(TitoloAB() + ": " + TraduciStringa("Fine Selezione"));
    ConcludiComando();
    Consegna(ab);
}

void AnnullaAB()
{
    ScriviMessaggio(TitoloAB() + " - " + TraduciStringa("Annullato"));
    ConcludiComando();
    Consegna(std::nullopt);
}

} // namespace

bool DirezioniParallele(double a, double b)
{
    // Angles are in radians. The remainder by half a turn makes a direction equal to its reverse,
    // and the smaller of the two gaps handles the wrap: 179.5 and 0.2 degrees differ by 179.3,
    // which leaves 0.7 from half a turn, so they are parallel. The limit itself is excluded.
    const double scarto = std::fmod(std::abs(a - b), PiGreco);
    return std::min(scarto, PiGreco - scarto) < PiGreco / 180;
}

void AvviaInserimentoPuntiSesto(const QString& primoNome, const QString& descrizione)
{
    IniziaComando(Comando::InserisciPuntoSesto);
    RicordaModificheUtente();
    // From here each click reads these values; only the name changes while the command runs.
    inserimento = {primoNome, descrizione};
    Impostazioni.MascheraOsnap = OsnapNodo | OsnapFine | OsnapIntersezione;
    ChiediPuntoSesto();
}

void AvviaSceltaLinea(Comando codice, SceltaRiferimento concludi)
{
    concludiScelta = {}; // a pick that this one replaces hands nothing back
    IniziaComando(codice);
    // Set after IniziaComando, not before: ending the command that was running can call its
    // Termina, which would hand the new callback an empty result.
    concludiScelta = std::move(concludi);
    Impostazioni.MascheraOsnap = OsnapVicino;
    ScriviMessaggio(TraduciStringa("Seleziona una linea"));
}

void AvviaSceltaAB(SceltaRiferimento concludi)
{
    // Same order as in AvviaSceltaLinea: empty the callback, start the command, then set the new
    // one.
    concludiScelta = {};
    IniziaComando(Comando::PuntiDaAB);
    concludiScelta = std::move(concludi);
    DeselezionaTutto();
    Impostazioni.MascheraOsnap = OsnapNodo | OsnapFine | OsnapIntersezione;
    ScriviMessaggio(TitoloAB() + ": " + TraduciStringa("Inserire punto di partenza (A)") + " " + ComeTerminare());
}

void RegistraComandiPuntiSesto()
{
    RegistraPassi(Comando::InserisciPuntoSesto, PassiConPunto(PuntoInserisciSesto, {.Destro = TerminaInserimento}));

    RegistraPassiCancellazionePunti(PuntiDiSesto);
    RegistraAzione("MenuCancellaPunto", [] { AvviaCancellazionePunto(PuntiDiSesto); });
    RegistraAzione("MenuCancellaPunti", [] { AvviaCancellazionePuntiInFinestra(PuntiDiSesto); });

    RegistraAzione("MenuCancellaLineeParallele", AvviaCancellaLineeParallele);
    RegistraPassi(
        Comando::CancellaLineeParallele,
        {.Clic = PuntoCancellaLineeParallele, .Destro = TerminaCancellaLinee, .Cursore = Puntatore::OsnapOSelezione});

    // The three codes pick in the same way; what is done with the line is decided by the callback
    // given to AvviaSceltaLinea.
    for (const Comando codice : {Comando::OffsetContorno, Comando::OffsetMultiplo, Comando::OrtogonaliMultiple})
        RegistraPassi(codice, {.Clic = SelezionaLineaRiferimento,
                               // Any button ends the pick; only the left one looks for a line.
                               .Centrale =
                                   [](Punto2D) {
                                       ConcludiComando();
                                       Consegna(std::nullopt);
                                   },
                               .Termina = [] { Consegna(std::nullopt); },
                               .Cursore = Puntatore::Selezione});
    RegistraPassi(Comando::PuntiDaAB,
                  PassiConPunto(PuntoDaABSesto, {.Elastico = DisegnaElasticoLinea, .Destro = AnnullaAB, .Termina = [] {
                                                     Consegna(std::nullopt);
                                                 }}));
}

} // namespace korvine
