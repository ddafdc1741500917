// The program's own editor for plain and rich text.
#pragma once

#include "cad/dialogs/EditorTesto.h"
#include "cad/dialogs/FileDocumento.h"
#include "cad/dialogs/ui/RicercaTesto.h"

#include <QDialog>

class QLabel;
class QMenu;
class QTextEdit;
class QToolBar;

namespace korvine {

class BarraFormato;

class TFinEditor : public QDialog {
public:
    explicit TFinEditor(const OpzioniEditor& opzioni);
    ~TFinEditor() override;

    /// Shows the file modally; an empty name is a new document.
    void ShowModalFile(const QString& nomeFile);

    void reject() override;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    enum class ModoStato { LineaColonna, NumeroCarattere, CodificaAscii };

    struct Voce {
        QKeySequence Tasti;
        QString Icona; ///< also puts the item on the tool bar
        Condizione Attiva;
    };

    // The menus, in FinEditorMenu.cpp.
    QAction* AggiungiVoce(QMenu* menu, const QString& nome, const Didascalia& didascalia, Azione azione, Voce voce);
    void CreaMenuFile(QMenu* menu);
    void CreaMenuEdita(QMenu* menu);
    void CreaModiStato(QMenu* menu);
    void CreaMenuOpzioni(QMenu* menu);
    QWidget* CreaMenu();
    void TrasformaSelezione(const std::function<QString(const QString&)>& trasforma);

    QWidget* CreaBarraStato();
    void Aggiorna();
    QString NomeDocumento() const;
    QString TestoModo() const;
    QString TestoPosizione() const;
    void MostraStato();

    void Adotta(const QString& nomeFile, FormatoDocumento formato);
    bool Carica(const QString& nomeFile);
    bool Scrivi(const QString& nomeFile, FormatoDocumento formato);
    /// False when the user cancels, or asks for a save that does not succeed.
    bool ConfermaAbbandono();
    void Nuovo();
    void Apri();
    bool Salva();
    bool SalvaCome();
    void Stampa();

    const bool m_editabile;
    QTextEdit* m_testo;
    QToolBar* m_pulsanti;
    BarraFormato* m_barraFormato = nullptr;
    std::array<QLabel*, 4> m_pannelli{};
    std::vector<std::pair<QAction*, Condizione>> m_condizionate;
    RicercaTesto m_ricerca;
    ModoStato m_modoStato = ModoStato::LineaColonna;
    QString m_nomeFile; ///< empty for a document that has no file
    FormatoDocumento m_formato = FormatoDocumento::Ansi;
};

} // namespace korvine
