// The application object: the standard dialogs, and the last resort for exceptions.
#pragma once

#include "cad/widgets/DialoghiQt.h"

#include <QApplication>

#include <exception>

namespace korvine {

class Applicazione : public QApplication {
public:
    Applicazione(int& argc, char** argv);
    ~Applicazione() override;

    bool notify(QObject* destinatario, QEvent* evento) override;

private:
    DialoghiQt m_dialoghi;
};

/// Shows an exception that nobody caught in an error box. Any thread may call it.
void SegnalaEccezione(const std::exception& errore);

} // namespace korvine
