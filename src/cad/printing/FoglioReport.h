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

    /// Aligns a text between two abscissas, and gives the box that it takes.
    QRectF Scrivi(const QString& testo, const FonteReport& carattere, AllineamentoReport allineamento, double da,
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
    /// The box of a text aligned between two abscissas.
    QRectF Ingombro(const QString& testo, const FontePagina& fonte, AllineamentoReport allineamento, double da,
                    double a, double y);
    struct PostiIntestazione {
        QRectF Testo;  ///< What is left for the header's lines; only its top is that of the lines alone.
        QRectF Figura; ///< Null without a picture.
    };
    PostiIntestazione DisegnaBitmap(double rientro);
    /// Refuses a picture that the sheet cannot hold, and lines that would run past the margins or into the picture.
    void AmmettiLarghezzaIntestazione(double traMargini);
    void DisegnaCornice(double fondo);

    const ImpostazioniReport& m_dati;
    const QDateTime m_momento = QDateTime::currentDateTime();
    QImage m_bitmap;
};

} // namespace korvine
