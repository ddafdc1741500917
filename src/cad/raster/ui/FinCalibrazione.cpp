/*
 * Builds what the calibration windows share: the grid of points, the buttons that pick them and
 * the options of the fit, all working on one TabellaPunti that the window refers to but does not
 * own. Picks on the picture and on the drawing both go through a Turno, which names the next point
 * and writes it to its row. Picture points are picked with the window still open, while those on
 * the drawing are gathered by a command that RaccogliPuntiReali starts. GrigliaPunti has to run
 * before results are shown or tinted, because it sets m_griglia.
 */
#include "cad/raster/ui/FinCalibrazione.h"

#include "cad/raster/PannelloImmagine.h"
#include "cad/raster/ui/VistaImmagine.h"
#include "platform/Conversioni.h"

#include <QTableWidget>

namespace korvine {
namespace {

/// Leads one run of picks through the rows.
struct Turno {
    TabellaPunti& Tabella;
    TabellaPunti::Colonna Nord;
    int PuntiFissi;
    // Points accepted in this run, not the rows filled in the table.
    int Dati = 0;

    int Riga() const
    {
        // Replacing goes to the current row, or to row 0 when none is current. A fixed number of
        // points fills from the top, whatever the rows hold: after two picks the next goes to row
        // 2. Otherwise the first row without a point in these columns is taken.
        return Tabella.Sostituzione ? std::max(Tabella.Corrente, 0) : PuntiFissi ? Dati : Tabella.PrimaRigaLibera(Nord);
    }

    std::optional<QString> Prossimo() const
    {
        // A run ends after one replacement, or after PuntiFissi picks. With PuntiFissi at 0 the
        // test `Dati > 0` keeps the run from ending before its first pick, and it then goes on
        // without end.
        if (Dati > 0 && Dati == (Tabella.Sostituzione ? 1 : PuntiFissi))
            return std::nullopt;
        return Tabella.NomeDi(Riga());
    }

    void Accetta(Punto2D punto)
    {
        // Riga() depends on Dati, so the point is written before the count goes up.
        Tabella.Scrivi(Riga(), Nord, punto, Nord == TabellaPunti::NordReale ? 3 : 0);
        ++Dati;
    }
};

} // namespace

FinCalibrazione::FinCalibrazione(const QString& nome, const Didascalia& titolo, TabellaPunti& tabella, int puntiFissi)
    : Dialogo(nome, titolo), m_tabella(tabella), m_puntiFissi(puntiFissi)
{
}

Elemento FinCalibrazione::GrigliaPunti(const Didascalie& voci, std::vector<int> modificabili)
{
    QStringList titoli = voci;
    // The result columns are added only when the titles reach exactly up to index Risultati, where
    // MostraRisultati expects them to begin.
    if (titoli.size() == TabellaPunti::Risultati)
        titoli << TraduciPerModulo("Nord calcolato") << TraduciPerModulo("Est Calcolato") << TraduciPerModulo("Scarto")
               << TraduciPerModulo("Scarto Nord") << TraduciPerModulo("Scarto Est");
    const Elemento griglia =
        Griglia("GP", titoli, m_tabella.Righe, {&m_tabella.Corrente, std::move(modificabili)}).In(m_griglia);
    // Alternate rows would take a colour of their own and break the tint that the style sheet
    // gives the grid.
    m_griglia->setAlternatingRowColors(false);
    // Needs m_griglia, which the statement above has just set. A table that is already computed
    // shows its results as soon as the window opens.
    MostraRisultati();
    return griglia;
}

Elemento FinCalibrazione::Selezione(const Elementi& altriReali)
{
    Elementi reali{PulsanteRisposta("SelDaGrafica", "Da grafica del rilievo", SulDisegno)};
    reali.insert(reali.end(), altriReali.begin(), altriReali.end());
    return Affiancati({Riquadro("GBSelDaRaster", "Seleziona punti da immagine",
                                {Pulsante("SelDaImmagine", "Da mappa raster", [this] { ScegliSuImmagine(); })}),
                       Riquadro("GBSelReali", "Selezione punti coordinate reali", {Pulsantiera(reali)}),
                       GruppoOpzioni("ModoInsP", "Selezione dei punti", m_tabella.Sostituzione,
                                     {"Inserimento automatico", "Sostituzione"})});
}

Elemento FinCalibrazione::TipoRototraslazione()
{
    return Affiancati(
        {GruppoOpzioni("tScala", "Scala", m_tabella.Conforme, {"Rototraslazione rigida", "Rototraslazione conforme"}),
         GruppoOpzioni("tPesi", "Peso", m_tabella.Ponderata,
                       {"Rototraslazione semplice", "Rototraslazione ponderata"})});
}

bool FinCalibrazione::ConfermaRototraslazione(const QString& rotazione, const QString& domanda)
{
    // The results come into view before the question, so that the user can judge the residuals
    // while answering.
    MostraRisultati();
    Aggiorna();
    const Rototraslazione& moto = m_tabella.Moto;
    const QString testo = TraduciFormato(
        "Variazione di scala esistente:  1: %s\nVariazione di scala da applicare:  1: %s\nRotazione degli assi: "
        "%s\nCoordinata Nord di origine: %s\nCoordinata Est di origine: %s",
        TestoDecimali(moto.ScalaPotenziale, 6), TestoDecimali(moto.Scala, 6), rotazione,
        TestoDecimali(moto.Origine.Y, 3), TestoDecimali(moto.Origine.X, 3));
    return Utente.Dialoghi->Mostra({TraduciStringa("Rototraslazione baricentrica"), testo + "\n\n" + domanda,
                                    IconaMessaggio::Domanda, Pulsanti::SiNo}) == Risposta::Si;
}

void FinCalibrazione::SegnaApplicata()
{
    m_griglia->setStyleSheet("QTableView { background: #fff8c4 }");
}

void FinCalibrazione::MostraRisultati()
{
    // A grid without result columns has no more than Risultati columns, so the loop does nothing
    // there.
    for (int colonna = TabellaPunti::Risultati; colonna < m_griglia->columnCount(); ++colonna)
        m_griglia->setColumnHidden(colonna, !m_tabella.Calcolata);
    if (m_tabella.Calcolata)
        m_griglia->setStyleSheet("QTableView { background: #ddf7d4 }");
}

void FinCalibrazione::ScegliSuImmagine()
{
    // The callbacks below hold this local by reference, so the picking must be over when
    // SelezionaPuntiSuImmagine returns. A current image is needed too, as its pointer is
    // dereferenced.
    Turno turno{m_tabella, TabellaPunti::NordImmagine, m_puntiFissi};
    // Built from the table at each call, so a point just added or replaced is in the list.
    const auto segnati = [this] {
        std::vector<InfoImgPtCal> punti;
        for (int riga = 0; riga < std::ssize(m_tabella.Righe); ++riga)
            punti.push_back({m_tabella.NomeDi(riga), m_tabella.PuntoDi(riga).Immagine});
        return punti;
    };
    SelezionaPuntiSuImmagine(*ImmagineCorrente(),
                             {segnati, [&] { return turno.Prossimo(); }, [&](Punto2D pixel) { turno.Accetta(pixel); }});
}

void RaccogliPuntiReali(RaccoltaPunti raccolta, const std::shared_ptr<TabellaPunti>& tabella, int puntiFissi)
{
    // Turno only refers to the table, so the steps capture the table's pointer as well, to keep it
    // alive as long as they are.
    const auto turno = std::make_shared<Turno>(Turno{*tabella, TabellaPunti::NordReale, puntiFissi});
    raccolta.Prossimo = [tabella, turno] { return turno->Prossimo(); };
    raccolta.Accetta = [tabella, turno](Punto2D punto) { turno->Accetta(punto); };
    AvviaRaccoltaPunti(std::move(raccolta));
}

} // namespace korvine
