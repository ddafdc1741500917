// The main window: it lays out the view, the console and the status bar, and keeps them in step with the state.
#pragma once

#include <QMainWindow>

#include <functional>
#include <vector>

namespace korvine {

class BarraStato;
class BarreScorrimento;
class Console;
class ElencoMessaggi;
class RigaComando;
class VistaDisegno;

/// While it lives, its view and its console stand behind `Utente`.
class TFinPrincipale : public QMainWindow {
public:
    TFinPrincipale();
    ~TFinPrincipale() override;

    VistaDisegno& Disegno() const { return *m_disegno; }
    ElencoMessaggi& Messaggi() const;
    RigaComando& RigaDiComando() const;

    /// Lets every part catch up with the database, the view, the settings and the running command. It runs by itself
    /// whenever the event loop falls idle; commands never call it.
    void Sincronizza();
    /// Adds a part to `Sincronizza`. It runs after every mouse move: compare first, touch widgets only on a change.
    void AlSincronizza(std::function<void()> parte) { m_parti.push_back(std::move(parte)); }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void keyReleaseEvent(QKeyEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* CreaAreaDiLavoro();
    void AggiornaTitolo();
    void RiportaIlFuoco();

    VistaDisegno* m_disegno;
    BarreScorrimento* m_scorrimento;
    BarraStato* m_stato;
    Console* m_console;
    std::vector<std::function<void()>> m_parti;
    bool m_inSincronia = false;
    bool m_guastoSegnalato = false;
};

} // namespace korvine
