/*
 * Finds, deletes, adds and draws the layout points of the current job. Deletions select points by
 * the group that a code stands for, and those that touch several tables run as one change.
 * Additions go through AggiuntaPuntiSesto: Apri reads the batch, Aggiungi queues the points, and
 * Salva stores them before it draws them, so the drawing does not show points that failed to be
 * stored.
 */
#include "farm/fieldlayout/PuntiSesto.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Testi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ScritturaPunti.h"

namespace korvine {

int LayerLimiti()
{
    return AggiungiLayer({.Nome = LayerLimitiSesto, .ValoreColore = ColoreRgb(255, 0, 0)});
}

int LayerPiano()
{
    return AggiungiLayer({.Nome = LayerPianoSesto, .ValoreColore = ColoreRgb(128, 128, 128)});
}

bool EsistonoPuntiGruppo(const QString& codice)
{
    const GruppoPunto gruppo = GruppoDaCodice(codice);
    return std::ranges::any_of(PuntiDelLavoro().LeggiOAvvisa(),
                               [&](const PuntoLavoro& punto) { return punto.Gruppo == gruppo; });
}

namespace {

// Hands a failure back without showing it, so that a change made of several steps can stop on it;
// the outer callers do the showing.
Risultato<int> EliminaGruppo(const QString& codice)
{
    const GruppoPunto gruppo = GruppoDaCodice(codice);
    return PuntiDelLavoro().EliminaSe([&](const PuntoLavoro& punto) { return punto.Gruppo == gruppo; });
}

} // namespace

// Only the group SestoAutomatico takes the layout's settings with it. If those cannot be deleted,
// the points stay and the result is 0.
int EliminaPuntiGruppo(const QString& codice)
{
    // The settings of the layout go before its points, so that no kill leaves them with other points.
    if (GruppoDaCodice(codice) == GruppoPunto::SestoAutomatico && !RiuscitoOAvvisa(EliminaSestoLavoro()))
        return 0;
    const Risultato<int> eliminati = EliminaGruppo(codice);
    return RiuscitoOAvvisa(eliminati) ? *eliminati : 0;
}

Esito EliminaTuttiIPuntiSesto()
{
    return ModificaConPlanimetria(
        {},
        []() -> Esito {
            FileIni ini = IniLavoro();
            EliminaSestoLavoro(ini);
            // The first failure ends the whole change. Points of group "-" are not touched, so the
            // limits outlive the layout.
            for (const char* codice : {"*", "+"})
                if (const Risultato<int> eliminati = EliminaGruppo(codice); !eliminati)
                    return Errore(eliminati.Motivo());
            // Comes last, so that only the points that stay take numbers.
            return RinumeraPuntiInOrdine();
        },
        ModificheDisegno::AllAvvio);
}

Esito SvuotaLimitiSesto()
{
    return TuttoONiente([] {
        if (Esito svuotate = LineeDelLavoro().Svuota(); !svuotate)
            return svuotate;
        // Goes by group alone: where a limit vertex took the name of a point of another group,
        // that point stays. The conversion drops the count and keeps the outcome.
        return Esito(EliminaGruppo("-"));
    });
}

bool EliminaLimitiSesto(bool ridisegna)
{
    RicordaModificheUtente();
    // A failure is shown but does not stop the redraw below.
    RiuscitoOAvvisa(SvuotaLimitiSesto());
    if (ridisegna)
        DisegnaPlanimetriaDopoComando();
    return true;
}

// `layer` must be a valid index into the layer list, as LayerLimiti and LayerPiano return. The
// point keeps its height while the label lies at zero: a point at (100, 200, 35) has its name at
// (100.5, 200.5, 0).
void DisegnaPuntoSesto(const QString& nome, int layer, const Punto3D& punto, Colore tinta, Timbro timbro)
{
    // Stored: the next plan draws them again.
    const Attributi attributi{.Layer = layer,
                              .Tinta = tinta,
                              .Marca = MarcaPlanimetria,
                              .StatoLayer = Database.ListaLayer[layer].Stato,
                              .Operazione = timbro};
    CreaEntitaPunto(attributi, punto);
    CreaEntitaTesto(attributi, {.Testo = nome,
                                .Stile = Database.StileTestoCorrente,
                                .Punto = ConQuota(punto.XY() + Punto2D{0.5, 0.5}, 0),
                                .Altezza = 1.5});
}

Risultato<AggiuntaPuntiSesto> AggiuntaPuntiSesto::Apri(int layer, Timbro operazione)
{
    Risultato<LottoPunti> lotto = LottoPunti::Apri();
    if (!lotto)
        return Errore(lotto.Motivo());
    return AggiuntaPuntiSesto(std::move(*lotto), layer, operazione);
}

PuntoScritto AggiuntaPuntiSesto::Aggiungi(const Punto3D& posizione, const QString& descrizione, const QString& codice)
{
    const PuntoScritto scritto = m_lotto.AggiungiPunto(
        {.Nome = m_lotto.NuovoNomePunto(), .Descrizione = descrizione, .Nota = codice, .Posizione = posizione});
    // A point that was already there is not queued: it would be drawn twice, and undoing the
    // operation would delete it from the job.
    if (scritto.Aggiunto)
        m_daDisegnare.push_back({scritto.Nome, posizione});
    return scritto;
}

Esito AggiuntaPuntiSesto::Salva()
{
    // On failure the queue is left as it was, with nothing drawn or counted.
    if (Esito salvato = m_lotto.Salva(); !salvato)
        return salvato;
    if (m_operazione.Numero != 0 && !m_daDisegnare.empty()) {
        RegistraOperazioneAnnulla(m_operazione);
        QSet<QString> nomi;
        for (const VerticeLavoro& punto : m_daDisegnare)
            nomi.insert(punto.Nome);
        // The job and the names are captured by value, because the undo may run when this object
        // is gone and another job is current.
        AggiungiAnnullamento(m_operazione, [lavoro = Lavoro.LavoroCorrente, nomi = std::move(nomi)] {
            RiuscitoOAvvisa(
                PuntiDelLavoro(lavoro).EliminaSe([&](const PuntoLavoro& punto) { return nomi.contains(punto.Nome); }));
        });
    }
    for (const VerticeLavoro& punto : m_daDisegnare)
        DisegnaPuntoSesto(punto.Nome, m_layer, punto.Posizione, DaLayer, m_operazione);
    m_creati += static_cast<int>(m_daDisegnare.size());
    // Emptied so that a further Salva draws and counts only what was added since: saving 3 points
    // and then 2 makes Creati give 5.
    m_daDisegnare.clear();
    return {};
}

} // namespace korvine
