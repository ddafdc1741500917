// The calibration of the whole drawing: points are picked on it, and then given their destinations.
#include "cad/core/Comandi.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/MessaggiFissi.h"
#include "cad/entities/Estensioni.h"
#include "cad/printing/ReportTesto.h"
#include "cad/raster/ui/FinCalibrazione.h"
#include "cad/snapselect/Osnap.h"
#include "cad/snapselect/Selezione.h"
#include "cad/snapselect/Zoom.h"

#include <QAbstractButton>

namespace korvine {
namespace {

// Shows the reason when the mode cannot be set and returns nothing, so the button that called it
// goes on as if it had worked.
void SoloOsnap(ModoOsnap modo)
{
    if (const Esito esito = ImpostaModiOsnap(modo); !esito)
        MostraErroreFisso(esito.Motivo());
}

// First phase: true lets the picking start, false ends the calibration before a table of points
// exists.
bool ConfermaSelezione()
{
    Dialogo f("FinCalVettNP", "Calibrazione per N punti");
    f.Componi(
        {f.Riquadro(
            "Fase1", "Fase 1 - Selezione dei punti origine",
            {f.Scritta("Label1", "Selezionare i punti origine necessari per la calibrazione."),
             f.Scritta("Label2", "Premere il tasto 'Selezione' per iniziare la selezione grafica"),
             f.InLinea({f.Pulsante("OsnapPunto", "Osnap punto", [] { SoloOsnap(OsnapNodo); }),
                        f.Pulsante("OsnapIntersezione", "Osnap intersezione", [] { SoloOsnap(OsnapIntersezione); }),
                        f.Pulsante("ImpostaOsnap", "Imposta osnap", [] { AvviaComando(Comando::ImpostaOsnap); })})})},
        {f.PulsanteOk("OK", "Selezione"), f.PulsanteAnnulla("Annulla")});
    return f.Esegui();
}

// Second phase, opened once the origin points are in the table. Until the motion is applied the
// user can change the kind of fit and calibrate again; afterwards m_fatta leaves only printing and
// closing.
class TFinCalVettNP : public FinCalibrazione {
public:
    TFinCalVettNP(TabellaPunti& tabella, const SceltaPuntoNoto& scegliPunto)
        : FinCalibrazione("FinCalVettNP", "Calibrazione per N punti", tabella), m_scegliPunto(scegliPunto)
    {
        const auto daFare = [this] { return !m_fatta; };
        // The numbers 3, 4 and 5 count the titles from 0, so only "Nord destin", "Est destin" and
        // "Peso" can be typed in; the origin coordinates stay as they were picked.
        Componi({Riquadro("Fase2", "Fase 2 - Inserimento dei punti destinazione e calibrazione",
                          {GrigliaPunti({"Punto", "Nord origine", "Est origine", "Nord destin", "Est destin", "Peso"},
                                        {3, 4, 5}),
                           TipoRototraslazione().AttivoSe(daFare)})},
                {Predefinito(Pulsante("OK", "Calibra", [this] { Calibra(); })).VisibileSe(daFare),
                 PulsanteAnnulla("Annulla").In(m_chiudi)},
                {Pulsante("BtLibretto", "Selezione da libretto", [this] { DaLibretto(); }).AttivoSe(daFare),
                 Pulsante("Stampa", "Stampa dati", [this] { Stampa(); })});
    }

private:
    // The angle of the motion is in radians: a right angle, PiGreco / 2, becomes 100 gon.
    QString RotazioneInGon() const { return TestoAngolo(m_tabella.Moto.Angolo * 200 / PiGreco, PiGreco / 200, 4); }

    void DaLibretto()
    {
        // The row is tested before the chooser opens, so with no current row the user is not asked
        // for a point that has nowhere to go.
        const int riga = m_tabella.Corrente;
        const auto punto = riga >= 0 ? m_scegliPunto() : std::nullopt;
        if (!punto)
            return;
        // Only the destination and the name are replaced; the picked origin and the weight of the
        // row stay.
        m_tabella.Scrivi(riga, TabellaPunti::NordReale, punto->Reale, 3);
        m_tabella.Righe[riga][TabellaPunti::Nome] = punto->Nome;
    }

    void Calibra()
    {
        if (const Esito esito = m_tabella.Calcola(false); !esito) {
            MostraErroreFisso(esito.Motivo());
            return;
        }
        // Answering no leaves the drawing and m_fatta as they were, so destinations or weights can
        // be corrected and the fit computed again.
        if (!ConfermaRototraslazione(RotazioneInGon(),
                                     TraduciStringa("Applicare la deformazione al disegno corrente?")))
            return;
        RototraslaDisegno(m_tabella.Moto);
        // The zoom comes last, because it has to frame the drawing where the motion has put it.
        DeselezionaTutto(true);
        CalcolaEstensioneVisibile();
        EseguiZoomEstensione({.Annullabile = false});
        // Hides the "Calibra" button: a second run would move the drawing again by the same
        // motion.
        m_fatta = true;
        m_chiudi->setText(TraduciDizionario("Chiudi"));
        SegnaApplicata();
    }

    void Stampa() const
    {
        StampaListaTesto(
            ReportRototraslazione(m_tabella, TipoReport::Disegno, Database.NomeDisegnoCorrente, RotazioneInGon()));
    }

    // Refers to the copy held by the Concludi step, which outlives the window because the window
    // is a local of that step.
    const SceltaPuntoNoto& m_scegliPunto;
    bool m_fatta = false;
    // Filled while Componi runs, so it is valid by the time Calibra renames the button.
    QAbstractButton* m_chiudi = nullptr;
};

void AggiungiOrigine(TabellaPunti& tabella, Punto2D punto)
{
    // Read before Scrivi adds the row: with two rows in the table, riga is 2 and the new point
    // gets the name "3". Scrivi must make that row, since the next lines index it.
    const int riga = tabella.Righe.size();
    tabella.Scrivi(riga, TabellaPunti::NordImmagine, punto, 3);
    tabella.Righe[riga][TabellaPunti::Nome] = QString::number(riga + 1);
    tabella.Righe[riga][TabellaPunti::Peso] = "1";
}

} // namespace

void AvviaCalibrazioneVettoriale(const SceltaPuntoNoto& scegliPunto)
{
    if (!ConfermaSelezione())
        return;
    // Shared by the steps below, which keep it alive after this function has returned; scegliPunto
    // is copied into Concludi for the same reason.
    const auto tabella = std::make_shared<TabellaPunti>();
    AvviaRaccoltaPunti(
        {.Codice = Comando::CalibrazioneVettoriale,
         .Titolo = Frase("CALIBRAZIONE CON N PUNTI"),
         .Layer = {"CAL_N"},
         .Prossimo = [tabella] { return tabella->NomeDi(tabella->Righe.size()); },
         .Accetta = [tabella](Punto2D punto) { AggiungiOrigine(*tabella, punto); },
         .Concludi =
             [tabella, scegliPunto] {
                 TFinCalVettNP finestra(*tabella, scegliPunto);
                 EseguiModale(finestra);
             },
         .Congedo = [tabella] { return TraduciFormato("Totale dei punti inseriti: %s .", tabella->Righe.size()); }});
}

} // namespace korvine
