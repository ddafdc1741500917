// The editor's tool bar for fonts and paragraphs, which follows the selection.
#pragma once

#include "cad/widgets/Didascalia.h"

#include <QTextCharFormat>
#include <QToolBar>

#include <functional>

class QComboBox;
class QSpinBox;
class QTextEdit;

namespace korvine {

class BarraFormato : public QToolBar {
public:
    explicit BarraFormato(QTextEdit& testo);

    /// Shows the attributes of the selection.
    void Segui();
    /// The font dialog, on the selection.
    void ImpostaFonte();

private:
    void AggiungiFonte();
    void AggiungiStili();
    void AggiungiParagrafi();
    void Interruttore(const QString& icona, const Didascalia& suggerimento, std::function<bool()> acceso,
                      std::function<void(bool)> imposta);
    QFont FonteCorrente() const;
    /// Acts on the selection or, when there is none, on the text's default attributes.
    void Applica(const std::function<void(QTextCharFormat&)>& modifica);
    void ImpostaElenco(bool puntato);

    QTextEdit& m_testo;
    QComboBox* m_famiglia = nullptr;
    QSpinBox* m_punti = nullptr;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_interruttori;
};

} // namespace korvine
