#include "shell/console/RigaComando.h"

#include "cad/core/Comandi.h"
#include "cad/core/Passi.h"
#include "platform/Testo.h"
#include "shell/console/Alias.h"
#include "shell/console/ParoleChiave.h"

#include <QKeyEvent>

namespace korvine {

namespace {

bool ARiposo()
{
    return StatoComando.Codice == Comando::Nessuno;
}

} // namespace

RigaComando::RigaComando()
{
    setObjectName("Comando");
    connect(this, &QLineEdit::textEdited, this, [this] { ProvaAliasImmediato(); });
}

void RigaComando::Sincronizza()
{
    if (m_codice == StatoComando.Codice && m_operazione == StatoComando.Operazione)
        return;
    m_codice = StatoComando.Codice;
    m_operazione = StatoComando.Operazione;
    clear();
}

bool RigaComando::event(QEvent* evento)
{
    // With no text to edit, Ctrl+Z and its like belong to the menus.
    if (evento->type() == QEvent::ShortcutOverride && text().isEmpty() &&
        static_cast<QKeyEvent*>(evento)->modifiers().testFlag(Qt::ControlModifier))
        return false;
    return QLineEdit::event(evento);
}

void RigaComando::keyPressEvent(QKeyEvent* evento)
{
    // Keys can arrive faster than the window catches up, and what is typed for a new command must stay.
    Sincronizza();
    if (evento->key() == Qt::Key_Control)
        AlTastoCtrl(true);
    else if (!EseguiTasto(*evento))
        QLineEdit::keyPressEvent(evento);
    // The window sends here whatever key nobody accepts.
    evento->accept();
}

void RigaComando::keyReleaseEvent(QKeyEvent* evento)
{
    if (evento->key() == Qt::Key_Control)
        AlTastoCtrl(false);
    evento->accept();
}

void RigaComando::focusOutEvent(QFocusEvent* evento)
{
    AlTastoCtrl(false);
    QLineEdit::focusOutEvent(evento);
}

bool RigaComando::EseguiTasto(const QKeyEvent& evento)
{
    switch (evento.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Conferma(); return true;
    case Qt::Key_Escape: Annulla(); return true;
    case Qt::Key_Delete:
        if (!text().isEmpty())
            return false;
        // Holding the key to wipe the text must not go on to wipe the selection.
        if (!evento.isAutoRepeat())
            AvviaComando(Comando::Cancella);
        return true;
    case Qt::Key_Space:
        if (!TagliaSpazi(text()).isEmpty())
            return false;
        if (!evento.isAutoRepeat())
            EseguiComando(Comandi.UltimoComando);
        return true;
    default: return false;
    }
}

void RigaComando::Conferma()
{
    const QString riga = text();
    clear();
    if (EseguiParolaChiave(riga))
        return;
    if (ARiposo())
        EseguiAliasComando(riga);
    else
        InoltraRiga(riga);
}

void RigaComando::Annulla()
{
    clear();
    if (ARiposo())
        AnnullaComandoCorrente();
    else
        InoltraEsc();
    if (ARiposo())
        AvviaComando(Comando::DeselezionaTutto);
}

void RigaComando::ProvaAliasImmediato()
{
    if (!ARiposo() || TagliaSpazi(text()).size() != 2)
        return;
    if (const auto comando = CercaAlias(text())) {
        clear();
        AvviaComando(*comando);
    }
}

} // namespace korvine
