// Printed pages as they were recorded, to be replayed on a printer, a PDF or the preview, or kept in a report file.
#pragma once

#include "platform/Esito.h"
#include "platform/Tela.h"

#include <QPainterPath>

#include <variant>
#include <vector>

namespace korvine {

/// Sheets are measured in tenths of a millimetre.
inline constexpr double DecimiPerPollice = 254;
/// Marks are recorded in hundredths of a millimetre from the paper's top left corner. Whole numbers keep a PDF small.
inline constexpr double CentesimiPerDecimo = 10;

/// A sheet as it is read, in tenths of a millimetre.
struct Foglio {
    QSizeF Dimensioni{2100, 2970};
    QMarginsF Margini; ///< What the printer cannot reach.
};

struct FontePagina {
    QString Nome = QStringLiteral("Courier New");
    double Punti = 10;
    bool Grassetto = false;
    bool Corsivo = false;
    bool Sottolineato = false;
    bool Barrato = false;

    friend bool operator==(const FontePagina&, const FontePagina&) = default;
};

/// An element of a path. A QPainterPath for each mark would hold kilobytes once it had been painted.
struct NodoTracciato {
    QPoint Punto;
    QPainterPath::ElementType Tipo = QPainterPath::MoveToElement;
};

using Tracciato = std::vector<NodoTracciato>;

struct SegnoTratto {
    Tracciato Percorso;
    Colore Tinta = Nero;
    StilePenna Stile = StilePenna::Continuo;
    double Spessore = 0;
};

struct SegnoPieno {
    Tracciato Percorso;
    Pennello Riempimento;
};

struct SegnoTesto {
    QString Testo;
    int Fonte = 0; ///< In `Pagine::Fonti`.
    Colore Tinta = Nero;
    QTransform Posa; ///< Takes the text, set from the origin in `FonteDiRiferimento`, to the sheet.
    QRectF Ritaglio; ///< Null for none.
};

struct SegnoFigura {
    QImage Figura; ///< Opaque, in `Format_RGB32`.
    QTransform Posa;
    bool Levigata = false;
};

using Segno = std::variant<SegnoTratto, SegnoPieno, SegnoTesto, SegnoFigura>;
using Pagina = std::vector<Segno>;

struct Pagine {
    QString Titolo; ///< Of the print job.
    QSizeF Dimensioni;
    std::vector<FontePagina> Fonti;
    std::vector<Pagina> Elenco;
};

/// Every text is measured and set at this pixel size and then scaled, so that no device changes its width.
inline constexpr int CorpoDiRiferimento = 1000;
QFont FonteDiRiferimento(const FontePagina& fonte);

/// The letters of the pages' texts that neither their fonts nor any that the layout falls back on can show, each once
/// in the order in which they come: printed, they would be blanks.
QString LettereSenzaGlifo(const Pagine& pagine);

/// Paints one page, from 0, with a painter whose unit is the tenth of a millimetre. No line is thinner than
/// `trattoMinimo`.
void RiproduciPagina(QPainter& pittore, const Pagine& pagine, int pagina, double trattoMinimo = 0);

/// The report file holds the pages whole, pictures included.
Esito ScriviFilePagine(const QString& percorso, const Pagine& pagine);
Risultato<Pagine> LeggiFilePagine(const QString& percorso);

} // namespace korvine
