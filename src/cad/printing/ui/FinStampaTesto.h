// The dialog from which a text report is printed, previewed, made into a PDF or exported.
#pragma once

#include "cad/printing/EsportaReport.h"
#include "cad/printing/ImpostazioniReport.h"
#include "cad/printing/ReportTesto.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Stampanti.h"

class QLabel;
class QPlainTextEdit;

namespace korvine {

class ListaColonne;

class TFinStampaTesto : public Dialogo {
public:
    /// With `pdf` the dialog makes a PDF file in place of printing.
    TFinStampaTesto(const QStringList& linee, const std::optional<OpzioniListaPDF>& pdf);

private:
    // The tabs, in FinStampaTestoSchede.cpp.
    Elemento SchedaStampante();
    Elemento RiquadroStampante();
    Elemento RiquadroPDF();
    Elemento Orientamento();
    Elemento RiquadroFonte();
    /// Refuses top and bottom margins that leave no room for a table on the chosen sheet.
    Elemento MarginiAmmessi(Elemento campo);
    Elemento SchedaIntestazione();
    Elemento RiquadroBitmap();
    Elemento RiquadroDataOra();
    Elemento SchedaPieDiPagina();
    Elemento SchedaEdita();
    Elemento SchedaStampaSuFile();
    Elemento Posizioni(const QString& prefisso, AllineamentoReport& posizione);
    void MostraFonti();

    void CambiaStampante();
    void CambiaFonte(FonteReport& carattere);
    void SfogliaBitmap();
    void MostraBitmap();
    void CambiaScheda();
    /// Takes over what was typed into a plain report.
    void RaccogliTesto();

    /// Nothing after a failure, which is reported.
    std::optional<Pagine> Impagina();
    void Anteprima();
    bool ConfermaFilePDF();
    /// Whether the dialog is done.
    bool Stampa();
    bool Esporta(const QString& separatore, bool tagliaSpazi);
    void CreaFile();
    void EditaFile();
    void EsportaInExcel();

    QStringList m_linee;
    const bool m_modoPDF;
    const QString m_titolo;
    ImpostazioniReport m_dati = LeggiImpostazioniReport();
    SceltaStampante m_scelta = StampanteCorrente();
    InfoStampante m_infoStampante;
    QStringList m_stampanti;
    int m_stampante = 0;
    int m_decimale = 0;
    QString m_filePDF;

    QPlainTextEdit* m_intestazione = nullptr;
    QLineEdit* m_pieDiPagina = nullptr;
    QLabel* m_bitmap = nullptr;
    QPlainTextEdit* m_testo = nullptr;
    ListaColonne* m_colonne = nullptr;
};

} // namespace korvine
