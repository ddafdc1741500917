// The page layout of text reports and the options of their export: one set for all, kept in STAMPA.INI.
#pragma once

#include "cad/printing/TabellaReport.h"
#include "platform/Pagine.h"

namespace korvine {

struct FonteReport {
    FontePagina Fonte;
    Colore Tinta = Nero;
};

/// Of the header's frame, and of the separator above the footer.
enum class LineaReport { Nessuna, Semplice, Doppia };
enum class PostoBitmap { Sopra, Sinistra, Destra };

// Lengths are in millimetres.

struct MarginiReport {
    int Superiore = 20;
    int Inferiore = 20;
    int Sinistro = 20;
    int Destro = 20;
};

struct GrigliaReport {
    bool Verticale = false;
    bool Orizzontale = false;
    bool LineeEsterne = false;
    double Distanza = -1; ///< between the rows of a table; negative to follow the font
};

struct BitmapReport {
    bool Abilita = false;
    QString NomeFile;
    PostoBitmap Posizione = PostoBitmap::Sopra;
    double Larghezza = 10;
    double Altezza = 10;
};

struct DataOraReport {
    bool Abilita = true;
    QString Formato = TraduciStringa("Roma, %G %g/%m/%s%a, %o:%n:%c");
    AllineamentoReport Posizione = AllineamentoReport::Destra;
    int Dimensione = 10;
};

struct IntestazioneReport {
    bool Abilita = true;
    QString Testo; ///< its lines, joined by line feeds
    AllineamentoReport Allineamento = AllineamentoReport::Sinistra;
    bool SuTutte = false;
    FonteReport Carattere;
    BitmapReport Bitmap;
    DataOraReport DataOra;
    LineaReport Cornice = LineaReport::Nessuna;
    bool Arrotondata = false;
    bool Ombra = false;
};

struct NumeroPaginaReport {
    bool Abilita = false;
    QString Formato = TraduciStringa("Pagina") + " %p";
    AllineamentoReport Posizione = AllineamentoReport::Sinistra;
    int Inizio = 1;
};

struct PieDiPaginaReport {
    bool Abilita = true;
    QString Testo;
    AllineamentoReport Allineamento = AllineamentoReport::Sinistra;
    bool DallaSeconda = false;
    FonteReport Carattere;
    NumeroPaginaReport Numero;
    LineaReport Separatore = LineaReport::Nessuna;
};

struct EsportazioneReport {
    QString Separatore = ";"; ///< as typed: see `DecodificaCodiciCarattere`
    QString Decimale = ",";
    QString UltimoFile = TraduciStringa("Nessun file generato");
    bool Titoli = true;
    bool Testi = true;
};

struct ImpostazioniReport {
    QString Stampante;
    bool Orizzontale = false;
    bool ApriPDF = true;
    QString CartellaPDF;
    FonteReport Corpo;
    MarginiReport Margini;
    GrigliaReport Griglia;
    IntestazioneReport Intestazione;
    PieDiPaginaReport PieDiPagina;
    EsportazioneReport Esportazione;
};

/// Margins that leave no room for a table's rows on the current printer's sheet give way to the defaults.
ImpostazioniReport LeggiImpostazioniReport();

/// Millimetres from one row of a table to the next: the distance set, or what the body's font needs.
double PassoRigheReport(const GrigliaReport& griglia, const FonteReport& corpo);
/// Why the top and bottom margins leave too little room on a sheet of `foglio` millimetres, as the report is turned,
/// for a table's headings and a row below them, which would break the table after every row; empty when they do not.
QString ReclamoMargini(const ImpostazioniReport& impostazioni, QSizeF foglio);
/// For a PDF, leaves the printer and the export options alone; otherwise the options of the PDF.
Esito SalvaImpostazioniReport(ImpostazioniReport impostazioni, bool modoPDF);
Esito SalvaEsportazioneReport(EsportazioneReport esportazione);

/// "Grassetto+Corsivo" or "Normale", translated.
QString TestoStileReport(const FontePagina& fonte);
/// The translated name of the colour, or its number.
QString TestoColoreReport(Colore colore);

} // namespace korvine
