// A TrueType font as a PDF embeds it: the glyphs that the pages use, their widths, and what text each stands for.
#pragma once

#include "platform/OggettiPDF.h"

#include <QRawFont>

#include <vector>

namespace korvine {

/// Lines that a font draws under or through its text, in thousandths of its em.
struct LineeFonte {
    double Sottolineatura = 0; ///< Below the baseline.
    double Barratura = 0;      ///< Below the baseline, so negative.
    double Spessore = 0;
};

class FontePDF {
public:
    /// Reads the font's tables; `Incorporabile` is false where they are not TrueType outlines that may be embedded.
    explicit FontePDF(const QRawFont& fonte);

    bool Incorporabile() const { return m_incorporabile; }
    /// In thousandths of the em.
    double Avanzamento(quint32 glifo) const;
    LineeFonte Linee() const { return m_linee; }
    /// What the font's own letters are, whatever was asked of it.
    bool Grassetto() const { return m_grassetto; }
    bool Corsivo() const { return m_corsivo; }
    const QRawFont& Fonte() const { return m_fonte; }

    /// Records that a page shows `glifo` for `testo`, which may be empty where the glyph stands for no letter alone.
    /// The answer is the glyph's number in the subset, which the page writes.
    quint16 Usa(quint32 glifo, QStringView testo = {});

    /// Writes the font's objects under the number `tipo0`, which the pages already name.
    void Scrivi(OggettiPDF& oggetti, int tipo0) const;

private:
    std::string Sottoinsieme() const;
    std::string NomePostScript() const;

    QRawFont m_fonte;
    bool m_incorporabile = false;
    QByteArray m_testa, m_orizzontale, m_metriche, m_massimi;
    int m_unita = 1000;
    int m_metricheLunghe = 0;
    int m_numeroGlifi = 0;
    bool m_posizioniLunghe = false;
    bool m_grassetto = false;
    bool m_corsivo = false;
    LineeFonte m_linee;
    std::vector<quint32> m_originali{0}; ///< By number in the subset.
    std::vector<QString> m_testi{QString()};
    std::vector<quint16> m_numeri; ///< By glyph of the font; 0 for none yet.
};

} // namespace korvine
