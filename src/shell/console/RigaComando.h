// The command line: it hands keys and typed lines to the running command, the keywords and the aliases.
#pragma once

#include "cad/core/Comando.h"

#include <QLineEdit>

#include <functional>

namespace korvine {

class RigaComando : public QLineEdit {
public:
    RigaComando();

    /// Told when Ctrl goes down, and when it comes up or the keyboard goes elsewhere.
    std::function<void(bool premuto)> AlTastoCtrl = [](bool) {};

    /// Empties the line when another command has started or the running one has ended.
    void Sincronizza();

protected:
    bool event(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    /// Whether the key means something other than editing the text.
    bool EseguiTasto(const QKeyEvent& evento);
    void Conferma();
    void Annulla();
    void ProvaAliasImmediato();

    Comando m_codice = Comando::Nessuno;
    Timbro m_operazione;
};

} // namespace korvine
