// The plan and the point checks of a job of 100,000 points.
#include "bench-src/Banco.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Controlli.h"

namespace korvine::banco {
namespace {
} // namespace
} // namespace korvine::banco
