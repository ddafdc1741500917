/*
 * Gives a `Modulo` form its window: lays out rows and buttons, runs the window modally, and
 * settles what becomes of the bound variables. `Esegui` saves them, loads the controls, and
 * restores them if the result is `Rejected`. Ok passes through `accept`, which validates; buttons
 * that call `done` skip that. `EseguiModale` also serves dialogs that are not a `Dialogo`.
 */
#include "cad/widgets/Dialogo.h"

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QScopeGuard>

namespace korvine {

Dialogo::Dialogo(const QString& nome, const Didascalia& titolo) : Modulo(static_cast<QWidget&>(*this))
{
    setObjectName(nome);
    setWindowTitle(titolo);
}

void Dialogo::Componi(const Elementi& righe, const Elementi& pulsanti, const Elementi& aSinistra)
{
    Elementi tutte = righe;
    if (!pulsanti.empty() || !aSinistra.empty()) {
        auto* barra = new QWidget;
        auto* fila = new QHBoxLayout(barra);
        fila->setContentsMargins(0, 6, 0, 0);
        fila->setSpacing(8);
        for (const Elemento pulsante : aSinistra)
            fila->addWidget(pulsante.Nodo().Corpo);
        fila->addStretch();
        for (const Elemento pulsante : pulsanti)
            fila->addWidget(pulsante.Nodo().Corpo);
        tutte.push_back(Controllo({}, {}, barra));
    }
    Modulo::Componi(tutte);
    // Without a row that can use spare height, the window is locked to the size that its layout
    // asks for.
    if (std::ranges::none_of(righe, [](Elemento riga) { return riga.Nodo().Elastico; }))
        layout()->setSizeConstraint(QLayout::SetFixedSize);
}

Elemento Dialogo::PulsanteOk(const QString& nome, const Didascalia& didascalia)
{
    return Predefinito(Pulsante(nome, didascalia, [this] { accept(); }));
}

Elemento Dialogo::PulsanteAnnulla(const QString& nome, const Didascalia& didascalia)
{
    return Pulsante(nome, didascalia, [this] { reject(); });
}

Elemento Dialogo::PulsanteRisposta(const QString& nome, const Didascalia& didascalia, int risultato)
{
    const Elemento pulsante = Pulsante(nome, didascalia, [this, risultato] { done(risultato); });
    static_cast<QPushButton*>(pulsante.Nodo().Controllo)->setAutoDefault(true); // Enter presses the focused answer
    return pulsante;
}

Elemento Dialogo::Predefinito(Elemento pulsante)
{
    // The cast to a reference throws `std::bad_cast` if the piece is not a push button.
    dynamic_cast<QPushButton&>(*pulsante.Nodo().Controllo).setDefault(true);
    return pulsante;
}

void Dialogo::SenzaPulsanteChiusura()
{
    setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint));
}

bool Dialogo::Esegui()
{
    // Must come before `Ricarica` and the user's edits, since it captures the values that a cancel
    // brings back.
    const Azione ripristina = Memorizza();
    Ricarica();
    // Any result but `Rejected` counts as confirmed, so the codes of `PulsanteRisposta` keep the
    // edits too.
    if (EseguiModale(*this) != Rejected)
        return true;
    ripristina();
    return false;
}

void Dialogo::accept()
{
    // Has to precede `Convalida`, which would otherwise judge the value from before the edit.
    if (QWidget* attivo = focusWidget())
        attivo->clearFocus(); // commits a cell or a spin box that is being edited
    if (Convalida() && (!m_conferma || m_conferma()))
        QDialog::accept();
}

int EseguiModale(QDialog& finestra)
{
    // Adopted only for the time being, so that the parent never deletes a dialog that it does not own.
    const bool orfana = !finestra.parentWidget();
    // The flags are passed again because `setParent` would otherwise reset them and turn the
    // dialog into an embedded child.
    if (orfana)
        finestra.setParent(FinestraInPrimoPiano(), finestra.windowFlags());
    const bool clessidra = QApplication::overrideCursor();
    // Pushed on top of the hourglass and popped at the end, which brings the hourglass back.
    if (clessidra)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The guard undoes both changes on every way out, an exception included.
    const auto allaFine = qScopeGuard([&] {
        if (clessidra)
            QApplication::restoreOverrideCursor();
        if (orfana)
            finestra.setParent(nullptr, finestra.windowFlags());
    });
    return finestra.exec();
}

QWidget* FinestraInPrimoPiano()
{
    // A modal window comes first: a dialog parented to a window that it blocks could end up behind
    // it.
    if (QWidget* modale = QApplication::activeModalWidget())
        return modale;
    QWidget* attiva = QApplication::activeWindow();
    return attiva && attiva->isVisible() ? attiva : nullptr;
}

} // namespace korvine
