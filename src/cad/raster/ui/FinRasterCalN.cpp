// The calibration of an image from any number of points.
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/printing/ReportTesto.h"
#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/ui/FinCalibrazione.h"

#include <QAbstractButton>

namespace korvine {
namespace {

// The window edits the caller's `TabellaPunti` through `m_tabella`, so rows that are added, typed
// or deleted outlive the window, however it is closed.
class TFRasterCalN : public FinCalibrazione {
public:
    explicit TFRasterCalN(TabellaPunti& tabella) : FinCalibrazione("FRasterCalN", "Calibrazione per N punti", tabella)
    {
        Componi({Selezione(),
                 GrigliaPunti({"Nome", "Nord immagine", "Est immagine", "Nord reale", "Est reale", "Peso"},
                              {0, 1, 2, 3, 4, 5}),
                 TipoRototraslazione()},
                {Predefinito(Pulsante("Calcola", "Calcola", [this] { Calcola(); })),
                 PulsanteAnnulla("Annulla").In(m_chiudi)},
                {PulsanteIcona(
                     "InserisciRiga", "Inserisci riga", [this] { Inserisci(m_tabella.Corrente); }, "Su"),
                 PulsanteIcona(
                     "AppendiRiga", "Appendi riga", [this] { Inserisci(m_tabella.Righe.size()); }, "Aggiungi"),
                 PulsanteIcona(
                     "EliminaRiga", "Elimina riga", [this] { EliminaRiga(); }, "Rimuovi"),
                 PulsanteIcona(
                     "EliminaTutti", "Elimina tutti i punti", [this] { EliminaTutti(); }, "Cancella"),
                 PulsanteIcona(
                     "Stampa", "Stampa dati", [this] { Stampa(); }, "Stampa")});
    }

private:
    /// In the user's unit, which it names.
    QString Rotazione() const
    {
        // Before the first calculation there is no angle yet and the text shows 0. Afterwards it
        // is the same sum that `Calcola` hands to `ProponiPosa`, so the question, the report and
        // the proposed pose agree.
        const double angolo = m_tabella.Calcolata ? AngoloUtente(AngoloRetto + m_tabella.Moto.Angolo) : 0;
        return TestoAngolo(angolo, Impostazioni.Angoli.UnitaAngoli, 4);
    }

    void Calcola()
    {
        // A calculation that fails shows its reason and stops here, before anything is proposed
        // for the image.
        if (const Esito esito = m_tabella.Calcola(true); !esito) {
            MostraErrore(esito.Motivo());
            return;
        }
        // `Rotazione` has to run after the calculation, since it reads `Calcolata` and `Moto`.
        if (!ConfermaRototraslazione(Rotazione(), TraduciStringa("Applicare la deformazione all'immagine?")))
            return;
        const Rototraslazione& moto = m_tabella.Moto;
        // One scale serves both axes here, unlike the calibration by parameters, which finds one
        // for each.
        ProponiPosa(moto.Origine, {moto.Scala, moto.Scala}, AngoloRetto + moto.Angolo);
        m_chiudi->setText(TraduciDizionario("Chiudi"));
        SegnaApplicata();
    }

    // Puts an empty row before `riga` and makes it the current one. With three rows, 1 moves the
    // old second row down, and 3, the size, appends. A `Corrente` below 0, with no row chosen,
    // becomes 0; the row must not exceed the size.
    void Inserisci(int riga)
    {
        m_tabella.Corrente = std::max(riga, 0);
        m_tabella.Righe.emplace(m_tabella.Righe.begin() + m_tabella.Corrente);
    }

    // Keeps at least one row in the table, as an empty one replaces the last to be deleted. With
    // no current row nothing is erased.
    void EliminaRiga()
    {
        if (m_tabella.Corrente >= 0)
            m_tabella.Righe.erase(m_tabella.Righe.begin() + m_tabella.Corrente);
        if (m_tabella.Righe.empty())
            m_tabella.Righe.emplace_back();
        // Deleting the last of three rows leaves `Corrente` at 2 with two rows, so it is pulled
        // back to 1. A value of -1 stays as it is.
        m_tabella.Corrente = std::min<int>(m_tabella.Corrente, m_tabella.Righe.size() - 1);
    }

    void EliminaTutti()
    {
        if (MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i punti?")) != Risposta::Si)
            return;
        m_tabella.Righe.clear();
        // Puts back one empty row and makes it current, so the grid is not left without rows.
        Inserisci(0);
    }

    void Stampa() const
    {
        StampaListaTesto(ReportRototraslazione(m_tabella, TipoReport::Immagine, ImmagineCorrente()->File, Rotazione()));
    }

    // Filled by `In` while the constructor composes the window; `Calcola` changes its caption
    // later.
    QAbstractButton* m_chiudi = nullptr;
};

// Shows the window on a table that may already have been through it. The shared pointer lets the
// same rows survive the closing of the window, the picking on the drawing and the return.
UscitaCalibrazione Mostra(const std::shared_ptr<TabellaPunti>& tabella)
{
    TFRasterCalN finestra(*tabella);
    const int risultato = EseguiModale(finestra);
    std::vector<InfoImgPtCal>& punti = ImmagineCorrente()->NPunti;
    // The image's list is rebuilt from the table on every way out, the cancel button included.
    // Empty rows are skipped, so rows 0 and 2 of the table can become points 0 and 1 of the image.
    punti.clear();
    for (int riga = 0; riga < std::ssize(tabella->Righe); ++riga)
        if (!tabella->Vuota(riga))
            punti.push_back(tabella->PuntoDi(riga));
    if (risultato != FinCalibrazione::SulDisegno)
        return UscitaCalibrazione::Chiusa;
    // `Concludi` holds its own copy of the pointer, which keeps the table alive after this
    // function has returned.
    RaccogliPuntiReali({.Codice = Comando::CalibrazioneNPunti,
                        .Titolo = Frase("CALIBRAZIONE RASTER CON N PUNTI"),
                        .Layer = {"ADJ_NPT", ColoreRgb(255, 0, 0)},
                        .Concludi = [tabella] { RiprendiCalibrazione([&] { return Mostra(tabella); }); }},
                       tabella, 0);
    return UscitaCalibrazione::SulDisegno;
}

} // namespace

// Starts a new table from the points saved in the image. The return from the drawing does not pass
// here but through `Mostra`, with the table already in use.
UscitaCalibrazione MostraCalibrazioneNPunti()
{
    return Mostra(std::make_shared<TabellaPunti>(ImmagineCorrente()->NPunti));
}

} // namespace korvine
