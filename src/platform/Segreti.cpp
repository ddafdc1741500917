#include "platform/Segreti.h"

#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <qt6keychain/keychain.h>

#include <cstdlib>
#include <cstring>
#include <map>

namespace korvine {

namespace {

constexpr char Servizio[] = "Korvine";
/// Long enough for the user to unlock the keychain.
constexpr std::chrono::seconds AttesaMassima(60);

/// The values of the secrets' variables, once taken out of the environment.
std::map<QString, QString>& Trattenuti()
{
    static std::map<QString, QString> valori;
    return valori;
}

/// A request that timed out and is still open; later ones would only queue behind it.
QPointer<QKeychain::Job> RichiestaSenzaRisposta;

bool PortachiaviRaggiungibile()
{
    const QString schermo = QGuiApplication::platformName();
    const bool busDiSessione = !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
                               QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus");
    return (schermo == "xcb" || schermo.startsWith("wayland")) && busDiSessione && !RichiestaSenzaRisposta;
}

template <class Richiesta>
std::unique_ptr<Richiesta> NuovaRichiesta(const QString& nome)
{
    auto richiesta = std::make_unique<Richiesta>(Servizio);
    richiesta->setKey(nome);
    richiesta->setAutoDelete(false);
    return richiesta;
}

/// Gives the request back once the keychain has answered it; nothing if there is no keychain or no answer.
template <class Richiesta>
std::unique_ptr<Richiesta> Esegui(std::unique_ptr<Richiesta> richiesta)
{
    if (!PortachiaviRaggiungibile())
        return nullptr;
    QEventLoop ciclo;
    bool conclusa = false;
    QObject::connect(richiesta.get(), &QKeychain::Job::finished, &ciclo, [&] {
        conclusa = true;
        ciclo.quit();
    });
    QTimer::singleShot(AttesaMassima, &ciclo, &QEventLoop::quit);
    richiesta->start();
    ciclo.exec(QEventLoop::ExcludeUserInputEvents);
    if (!conclusa) {
        // The keychain still refers to it: it deletes itself when the answer comes.
        richiesta->setAutoDelete(true);
        RichiestaSenzaRisposta = richiesta.release();
    }
    return richiesta;
}

Esito EsitoDi(const QKeychain::Job* richiesta)
{
    if (!richiesta)
        return Errore("Il portachiavi di sistema non è disponibile");
    if (richiesta->error() != QKeychain::NoError)
        return Errore(TraduciFormato("Errore del portachiavi di sistema: %s", richiesta->errorString()));
    return {};
}

} // namespace

QString VariabileDelSegreto(const QString& nome)
{
    return "KORVINE_" + ConvertiMaiuscolo(nome).replace(QRegularExpression("[^A-Z0-9]"), "_");
}

void TrattieniSegreti()
{
    for (const char* nome : NomiSegreti) {
        const QByteArray variabile = VariabileDelSegreto(nome).toLatin1();
        if (!qEnvironmentVariableIsSet(variabile.constData()))
            continue;
        Trattenuti()[nome] = qEnvironmentVariable(variabile.constData());
        // Taking the variable out of the list leaves its text where the process began, which anyone who may read
        // the process's environment reads: the value is blanked there first.
        if (char* valore = std::getenv(variabile.constData()))
            std::memset(valore, 0, std::strlen(valore));
        qunsetenv(variabile.constData());
    }
}

std::optional<QString> LeggiSegreto(const QString& nome)
{
    const auto lettura = Esegui(NuovaRichiesta<QKeychain::ReadPasswordJob>(nome));
    if (lettura && lettura->error() == QKeychain::NoError)
        return lettura->textData();
    const auto trattenuto = Trattenuti().find(nome);
    const QString valore = trattenuto != Trattenuti().end()
                               ? trattenuto->second
                               : qEnvironmentVariable(VariabileDelSegreto(nome).toLatin1().constData());
    return valore.isEmpty() ? std::nullopt : std::optional(valore);
}

bool PortachiaviDisponibile()
{
    return PortachiaviRaggiungibile();
}

Esito ScriviSegreto(const QString& nome, const QString& valore)
{
    auto scrittura = NuovaRichiesta<QKeychain::WritePasswordJob>(nome);
    scrittura->setTextData(valore);
    return EsitoDi(Esegui(std::move(scrittura)).get());
}

} // namespace korvine
