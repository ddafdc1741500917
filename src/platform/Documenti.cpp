/*
 * Hands documents and web addresses to outside programs through `AvviaProcesso`, and words the
 * reasons for a failure. Documents pass through `ApriCon`, which checks the file first, so that a
 * missing file, a missing folder and a denied access can be told apart from a program that did not
 * start.
 */
#include "platform/Documenti.h"

#include "platform/Percorsi.h"
#include "platform/Processi.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace korvine {

namespace {

EsitoApertura ApriCon(const QString& programma, const QString& percorso)
{
    using enum EsitoApertura;
    const QFileInfo file(RisolviPercorso(percorso));
    if (!file.exists())
        return EsisteCartella(file.absolutePath()) ? FileMancante : CartellaMancante;
    if (!file.isReadable())
        return AccessoNegato;
    // The full path cannot be taken for an option.
    return AvviaProcesso({programma, {file.absoluteFilePath()}, file.absolutePath()}) ? Aperto : NessunProgramma;
}

} // namespace

EsitoApertura ApriDocumento(const QString& percorso)
{
    return ApriCon("xdg-open", percorso);
}

bool ApriIndirizzo(const QString& indirizzo)
{
    // Through our own start, as every program: the desktop's would hand the browser this program's environment.
    const QUrl url = QUrl::fromUserInput(indirizzo);
    // `fromUserInput` completes a bare host name into a web address, but turns an absolute path
    // into a local file, which is refused here.
    return url.isValid() && !url.isLocalFile() && AvviaProcesso({"xdg-open", {url.toString(QUrl::FullyEncoded)}});
}

EsitoApertura ApriFoglioDiCalcolo(const QString& percorso)
{
    // Looked up at every call; without it the desktop's own choice of program serves.
    return QStandardPaths::findExecutable("localc").isEmpty() ? ApriDocumento(percorso) : ApriCon("localc", percorso);
}

QString MotivoApertura(EsitoApertura esito)
{
    switch (esito) {
    case EsitoApertura::FileMancante: return TraduciStringa("Il file specificato non e' stato trovato!");
    case EsitoApertura::CartellaMancante: return TraduciStringa("Il percorso specificato non e' stato trovato!");
    case EsitoApertura::AccessoNegato: return TraduciStringa("Accesso negato al file specificato!");
    case EsitoApertura::NessunProgramma: return TraduciStringa("Nessun programma associato al file specificato!");
    // No default case, so compilers can warn when a new value has no message.
    case EsitoApertura::Aperto: break;
    }
    return {};
}

} // namespace korvine
