// Plays a script inside the program's own event loops.
//
// A step is a row of small actions. One action runs each time the program has nothing left to do, in whichever loop
// is innermost: so an action that opens a modal window simply waits there while the next ones answer it.
#pragma once

#include "drive-src/Copione.h"

#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <functional>
#include <vector>

namespace korvine::guida {

using Azione = std::function<void()>;
using Azioni = std::vector<Azione>;

class Regia : public QObject {
public:
    /// `esci` ends the process with the given status, however many windows are open.
    Regia(Copione& copione, QString nome, std::function<void(int)> esci);

    /// Runs the steps at the head of the script that need no window.
    void Prepara();
    /// Starts playing as soon as an event loop runs.
    void Avvia();
    /// Runs what is left of the script once the program has ended.
    void Concludi();

    /// Puts actions before all that are waiting. Call it before doing anything that may open a window.
    void Poi(const Azioni& azioni);
    /// Lets the program run until `condizione` holds, and fails with `motivo` if it does not in time.
    void Attendi(const std::function<bool()>& condizione, int millisecondi, const QString& motivo);

    const Passo& PassoCorrente() const { return m_passo; }
    const Passo* ProssimoPasso() { return m_copione.Prossimo(); }
    /// The milliseconds since the last call, or since start-up ended.
    qint64 Parziale() { return m_cronometro.restart(); }

private:
    void AlRiposo();
    bool event(QEvent* evento) override;
    bool Avanza();
    void ChiudiProgramma();
    void Fallisci(const QString& motivo);

    Copione& m_copione;
    QString m_nome;
    std::function<void(int)> m_esci;
    Passo m_passo;
    std::deque<Azione> m_azioni;
    QElapsedTimer m_cronometro;
    int m_giriAVuoto = 0;
    bool m_inChiusura = false;
};

} // namespace korvine::guida
