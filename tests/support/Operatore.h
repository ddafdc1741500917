// Works a real window as a user would, with real events.
#pragma once

#include "support/Controlli.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>
#include <vector>

namespace korvine {

/// Each step gives false when there is no such control, or the user could not work it.
class Operatore {
public:
    explicit Operatore(QWidget& finestra) : m_finestra(&finestra) {}

    template <class Controllo = QWidget>
    Controllo* Trova(const QString& nome) const
    {
        return m_finestra->findChild<Controllo*>(nome);
    }

    /// Takes the values of `Imposta` in Controlli.h.
    bool Imposta(const QString& nome, const QString& valore) const;
    /// Clicks a button, found by name or by caption.
    bool Premi(const QString& pulsante) const;
    void Tasto(Qt::Key tasto) const;
    /// Answers a file dialog.
    bool ScegliPercorso(const QString& percorso) const;
    /// The title and every text in sight, a line each.
    QString Testi() const;
    bool Fotografa(const QString& percorso) const;

    QWidget& Finestra() const { return *m_finestra; }

private:
    QPointer<QWidget> m_finestra;
};

/// Runs each step, in order, on the next modal window that opens. A step that opens another window waits while the
/// next step answers it. A window that is left open, or that no step expects, fails the test and is cancelled.
class RisposteModali {
public:
    using Passo = std::function<void(const Operatore&)>;

    RisposteModali(std::initializer_list<Passo> passi);
    explicit RisposteModali(const std::vector<Passo>& passi);
    ~RisposteModali();

private:
    void Sorveglia();

    std::deque<Passo> m_passi;
    QList<QWidget*> m_inCorso;
    QTimer m_orologio;
};

} // namespace korvine
