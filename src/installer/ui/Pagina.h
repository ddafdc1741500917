// What the pages of the installer share: one size and look, a title, a body and a row of buttons.
#pragma once

#include "installer/Supporto.h"

#include <QBoxLayout>
#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace korvine::kitbara {

/// A page opens the next one modally over itself. It is accepted when the whole installer is to end.
class Pagina : public QDialog {
public:
    Pagina(const QString& nome, const Supporto& supporto, QWidget* precedente);

protected:
    QString Traduci(const QString& codice) const { return m_supporto.Traduci(codice); }

    /// Names a control and adds it to a layout.
    template <class Controllo>
    static Controllo* Aggiungi(QBoxLayout* dove, const QString& nome, Controllo* controllo)
    {
        controllo->setObjectName(nome);
        dove->addWidget(controllo);
        return controllo;
    }
    /// A row of its own at the end of the body.
    QBoxLayout* NuovaRiga();
    QPushButton* AggiungiPulsante(QBoxLayout* dove, const QString& nome, const QString& testo,
                                  std::function<void()> azione);
    void Prosegui(Pagina&& successiva);

    const Supporto& m_supporto;
    QLabel* m_titolo;
    QBoxLayout* m_corpo = new QVBoxLayout;
    QBoxLayout* m_pulsanti = new QHBoxLayout;
};

} // namespace korvine::kitbara
