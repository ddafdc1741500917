#include "drive-src/Regia.h"

#include "cad/core/Database.h"
#include "drive-src/Finestre.h"
#include "drive-src/Verbi.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>

#include <iostream>

namespace korvine::guida {

namespace {

/// Turns of the event loop between two actions: enough for an event, the layout that it asks for, and the painting.
constexpr int GiriDiAssestamento = 4;

} // namespace

Regia::Regia(Copione& copione, QString nome, std::function<void(int)> esci)
    : m_copione(copione), m_nome(std::move(nome)), m_esci(std::move(esci))
{
}

void Regia::Prepara()
{
    while (!m_azioni.empty() || (ProssimoPasso() && SenzaFinestre(ProssimoPasso()->Verbo)))
        Avanza();
}

void Regia::Avvia()
{
    // The first `time` counts from here, so that it measures the start-up past the start-mode chooser.
    m_cronometro.start();
    SorvegliaFinestre(*this);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { AlRiposo(); });
    // A long step of the program's own, as an import, turns the events of its wait window without ever blocking:
    // the script goes on there from a timer, so that it can press Annulla or Esc as a person would.
    auto* inAttesa = new QTimer(this);
    connect(inAttesa, &QTimer::timeout, this, [this] {
        if (AttesaAnnullabileAperta())
            AlRiposo();
    });
    inAttesa->start(5);
}

void Regia::Concludi()
{
    QAbstractEventDispatcher::instance()->disconnect(this);
    m_azioni.clear();
    while (Avanza()) {
    }
}

void Regia::Poi(const Azioni& azioni)
{
    m_azioni.insert(m_azioni.begin(), azioni.begin(), azioni.end());
}

void Regia::Attendi(const std::function<bool()>& condizione, int millisecondi, const QString& motivo)
{
    if (condizione())
        return;
    if (millisecondi <= 0)
        throw Fallimento{motivo};
    const QDeadlineTimer scadenza(millisecondi);
    QThread::msleep(2);
    Poi({[=, this] { Attendi(condizione, static_cast<int>(scadenza.remainingTime()), motivo); }});
}

void Regia::AlRiposo()
{
    if (ProgrammaOccupato()) {
        QThread::msleep(1);
    } else if (++m_giriAVuoto > GiriDiAssestamento) {
        m_giriAVuoto = 0;
        // As an event, so that the program treats what follows like any input: exceptions, deferred deletions.
        QEvent turno(QEvent::User);
        QCoreApplication::sendEvent(this, &turno);
    }
    QAbstractEventDispatcher::instance()->wakeUp();
}

bool Regia::event(QEvent* evento)
{
    if (evento->type() != QEvent::User)
        return QObject::event(evento);
    if (!Avanza())
        ChiudiProgramma();
    return true;
}

/// Runs one action, or starts the next step; false at the end of the script.
bool Regia::Avanza()
{
    try {
        if (!m_azioni.empty()) {
            const Azione azione = std::move(m_azioni.front());
            m_azioni.pop_front();
            azione();
        } else if (const std::optional<Passo> passo = m_copione.Prendi()) {
            m_passo = *passo;
            EseguiPasso(*this, *passo);
        } else {
            return false;
        }
    } catch (const Fallimento& fallimento) {
        Fallisci(fallimento.Motivo);
    }
    return true;
}

/// Leaves as a user would who does not care for the drawing, so that the settings are written.
void Regia::ChiudiProgramma()
{
    if (std::exchange(m_inChiusura, true))
        return m_esci(0);
    if (QApplication::activeModalWidget())
        return Fallisci("the script ends with a modal window left unanswered");
    DisegnoComeIlFile();
    if (QWidget* principale = CercaFinestraPrincipale())
        principale->close();
}

void Regia::Fallisci(const QString& motivo)
{
    const QString passo = (m_passo.Verbo + ' ' + m_passo.Argomenti).trimmed();
    const QString testa = QString("%1: line %2: %3: %4\n").arg(m_nome, QString::number(m_passo.Riga), passo, motivo);
    std::cerr << (testa + Situazione()).toStdString();
    m_esci(1);
}

} // namespace korvine::guida
