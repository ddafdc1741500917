// The application object: the standard dialogs, and the last resort for exceptions.
#pragma once

#include "cad/widgets/DialoghiQt.h"

#include <QApplication>

#include <functional>

namespace korvine {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    ~Applicazione() override;

    bool notify(QObject* destinatario, QEvent* evento) override;

private:
    DialoghiQt m_dialoghi;
};

/// Runs `azione`; an exception that escapes it becomes an error box.
void EseguiProtetto(const std::function<void()>& azione);

} // namespace korvine
