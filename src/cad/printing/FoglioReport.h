// The sheets of a text report: margins, header and footer. Lengths are in millimetres, and a text's y is its baseline.
#pragma once

#include "cad/printing/ImpostazioniReport.h"
#include "platform/TelaPagine.h"

#include <QDateTime>

namespace korvine {

/// Replaces %g and %G (the day and its name), %m and %M, %s (century), %a (year), %o, %n and %c (time).
QString FormattaDataOraReport(QString formato, const QDateTime& momento);

Risultato<QImage> CaricaBitmapReport(const QString& percorso);

class FoglioReport {
public:
    TelaPagine Tela;
    const double Sinistra;
    const double Destra;
    /// Where the body of the present page starts, and the baseline that ends the page.
    double InizioCorpoPagina = 0;
    double FineCorpoPagina = 0;

    /// Starts the first page. Throws `Errore` when the header's picture cannot be loaded, and this or `NuovaPagina`
    /// when the header and the footer leave no room for a line of the body.
    FoglioReport(const Foglio& foglio, const ImpostazioniReport& impostazioni);

    void NuovaPagina();

    /// Aligns a text between two abscissas.
    void Scrivi(const QString& testo, const FonteReport& carattere, AllineamentoReport allineamento, double da,
                double a, double y, const QRectF& ritaglio = {});
    /// The pen of the lines that follow, in 1/300 inch.
    void Penna(int spessore, Colore tinta = Nero);
    /// From margin to margin.
    void Filetto(double y) { Tela.Linea({Sinistra, y}, {Destra, y}); }

    double AltezzaRiga(const FontePagina& fonte);
    double Discesa(const FontePagina& fonte);

private:
    void Intesta();
    /// These give where the body starts and ends.
    double DisegnaIntestazione();
    double DisegnaPieDiPagina();
    /// Gives the area that is left for the header's text, whose top is that of the area alone.
    QRectF DisegnaBitmap(double rientro);
    /// Refuses a picture that the sheet cannot hold, or that leaves the header's lines no room beside it.
    void AmmettiLarghezzaBitmap(double traMargini);
    void DisegnaCornice(double fondo);

    const ImpostazioniReport& m_dati;
    const QDateTime m_momento = QDateTime::currentDateTime();
    QImage m_bitmap;
};

} // namespace korvine
