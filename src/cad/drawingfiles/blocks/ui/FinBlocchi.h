// The block manager, which stays open beside the drawing.
#pragma once

#include <functional>

class QWidget;

namespace korvine {

/// Registers the two commands that open it over `finestra`. The result, called after each event, keeps it in step with
/// the drawing's definitions.
std::function<void()> RegistraGestioneBlocchi(QWidget& finestra);

} // namespace korvine
