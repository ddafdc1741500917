#include "shell/Applicazione.h"

#include "cad/core/Messaggi.h"

#include <clocale>

namespace korvine {

namespace {

void SegnalaEccezione(const std::exception& errore)
{
    // The box runs an event loop of its own, in which the same fault may strike again and again.
    static bool inCorso = false;
    if (std::exchange(inCorso, true))
        return;
    MostraErrore(QString::fromUtf8(errore.what()));
    inCorso = false;
}

} // namespace

Applicazione::Applicazione(int& argc, char** argv) : QApplication(argc, argv)
{
    std::setlocale(LC_NUMERIC, "C");
    setApplicationName("Korvine PC");
    Utente.Dialoghi = &m_dialoghi;
}

Applicazione::~Applicazione()
{
    Utente.Dialoghi = nullptr;
}

bool Applicazione::notify(QObject* destinatario, QEvent* evento)
{
    bool gestito = true;
    EseguiProtetto([&] { gestito = QApplication::notify(destinatario, evento); });
    return gestito;
}

void EseguiProtetto(const std::function<void()>& azione)
{
    try {
        azione();
    } catch (const std::exception& errore) {
        SegnalaEccezione(errore);
    }
}

} // namespace korvine
