// The main window.
#pragma once

#include <QMainWindow>

namespace korvine {

class FinPrincipale : public QMainWindow {
public:
    FinPrincipale();
};

} // namespace korvine
