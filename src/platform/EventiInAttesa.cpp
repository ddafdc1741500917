#include "platform/EventiInAttesa.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace korvine {
namespace {

int InputAmmessi = 0;
/// How often, while the user's input is taken, the event loop may go idle for a moment.
constexpr qint64 IntervalloGiri = 20;

} // namespace

void ElaboraEventiInAttesa()
{
    if (InputAmmessi == 0)
        return QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    static QElapsedTimer ultimoGiro;
    if (ultimoGiro.isValid() && ultimoGiro.elapsed() < IntervalloGiri)
        return QCoreApplication::processEvents();
    // A whole turn of the event loop, which may rest for a millisecond as an idle program's does: whatever waits for
    // the program to be idle gets its turn too.
    ultimoGiro.start();
    QEventLoop giro;
    QTimer::singleShot(1, &giro, &QEventLoop::quit);
    giro.exec();
}

InputInAttesa::InputInAttesa()
{
    ++InputAmmessi;
}

InputInAttesa::~InputInAttesa()
{
    --InputAmmessi;
}

} // namespace korvine
