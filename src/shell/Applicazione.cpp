#include "shell/Applicazione.h"

#include "cad/core/Messaggi.h"
#include "platform/Traduttore.h"

#include <clocale>
#include <new>

namespace korvine {

namespace {

void MostraEccezione(const QString& testo)
{
    // The box runs an event loop of its own, in which the same fault may strike again and again.
    static bool inCorso = false;
    if (std::exchange(inCorso, true))
        return;
    MostraErrore(testo);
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
    try {
        return QApplication::notify(destinatario, evento);
    } catch (const std::exception& errore) {
        SegnalaEccezione(errore);
        return true;
    }
}

void SegnalaEccezione(const std::exception& errore)
{
    // What ran out of memory has unwound; the bare name of the fault would tell the user nothing.
    const QString testo = dynamic_cast<const std::bad_alloc*>(&errore)
                              ? TraduciStringa("Memoria insufficiente: l'operazione e' stata interrotta.")
                              : QString::fromUtf8(errore.what());
    QMetaObject::invokeMethod(qApp, [testo] { MostraEccezione(testo); });
}

} // namespace korvine
