// The plan and the point checks of a job of 100,000 points.
#include "bench-src/Banco.h"
#include "cad/core/Azioni.h"
#include "farm/jobs/survey/Controlli.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "farm/jobs/Lavoro.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"

#include <QTimer>

namespace korvine::banco {
namespace {
} // namespace
} // namespace korvine::banco
