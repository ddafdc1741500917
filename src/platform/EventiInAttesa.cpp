#include "platform/EventiInAttesa.h"

#include <QCoreApplication>

namespace korvine {
namespace {
int InputAmmessi = 0;
}

void ElaboraEventiInAttesa()
{
    QCoreApplication::processEvents(InputAmmessi > 0 ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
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
