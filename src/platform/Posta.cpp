#include "platform/Posta.h"

#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/Percorsi.h"
#include "platform/ProcessoFiglio.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace korvine {
namespace {

/// A launcher that has not failed by then is waiting for the mail program to close.
constexpr int AttesaAvvioMs = 2000;

/// The folders of copies are named so, followed by six letters of their own.
constexpr QLatin1StringView TestaCopie("Posta-");

/// Copies `allegato` to `copia`, reading it as the program's readers do.
Esito CopiaAllegato(const QString& allegato, const QString& copia)
{
    FileInLettura file;
    if (const Esito aperto = file.Apri(allegato); !aperto)
        return aperto;
    return ScriviFileCon(copia, [&](QIODevice& uscita) {
        while (!file.atEnd()) {
            const QByteArray pezzo = file.read(1 << 20);
            if (pezzo.isEmpty())
                throw Errore(TraduciFormato("Errore nella lettura del file %s", allegato));
            uscita.write(pezzo);
        }
    });
}

/// The copies of the attachments, each under its own name: one whose name another has taken goes into a folder of
/// its own beside them.
Risultato<QStringList> CopiaAllegati(const QStringList& allegati, const QString& cartella)
{
    QStringList copie;
    for (const QString& allegato : allegati) {
        const QString nome = QFileInfo(allegato).fileName();
        const auto omonime =
            std::ranges::count_if(copie, [&](const QString& c) { return QFileInfo(c).fileName() == nome; });
        const QString dove = omonime == 0 ? cartella : cartella + '/' + QString::number(omonime + 1);
        if (const Esito creata = CreaCartella(dove); !creata)
            return Errore(creata.Motivo());
        copie << dove + '/' + nome;
        if (const Esito copiato = CopiaAllegato(allegato, copie.back()); !copiato)
            return Errore(copiato.Motivo());
    }
    return copie;
}

} // namespace

Esito InviaPostaOutlook(const MessaggioPosta& messaggio)
{
    QStringList argomenti{"--subject", messaggio.Oggetto, "--body", messaggio.Testo};
    // What leaves the program is read as what it reads: a link planted in a folder that others can write would send a
    // private file of the user's, and the mail program reads the files later, when one may have been swapped.
    std::optional<QTemporaryDir> copie;
    auto elimina = qScopeGuard([&] {
        if (copie)
            copie->remove();
    });
    if (!messaggio.Allegati.isEmpty()) {
        if (const Esito cartella = CreaCartella(messaggio.CartellaCopie); !cartella)
            return cartella;
        copie.emplace(QDir(RisolviPercorso(messaggio.CartellaCopie)).filePath(TestaCopie + "XXXXXX"));
        if (!copie->isValid())
            return Errore(TraduciFormato("Impossibile creare la cartella %s", messaggio.CartellaCopie));
        copie->setAutoRemove(false);
        const Risultato<QStringList> allegati = CopiaAllegati(messaggio.Allegati, copie->path());
        if (!allegati)
            return allegati;
        for (const QString& allegato : *allegati)
            argomenti << "--attach" << allegato;
    }
    if (!messaggio.Indirizzo.isEmpty())
        argomenti << messaggio.Indirizzo;

    // Let go once it waits for the mail program: its end would close the message that the user is writing.
    ProcessoFiglio avvio;
    if (!avvio.Avvia({"xdg-email", argomenti}, ProcessoFiglio::Modo::Inoltrato))
        return Errore("Impossibile aprire il programma di posta");
    const QDeadlineTimer fine(AttesaAvvioMs);
    while (avvio.InEsecuzione() && !fine.hasExpired())
        QThread::msleep(20);
    if (avvio.InEsecuzione()) {
        avvio.Rilascia();
        elimina.dismiss();
        return {};
    }
    if (avvio.Codice() != 0)
        return Errore("Impossibile aprire il programma di posta");
    elimina.dismiss();
    return {};
}

void EliminaCopiePosta(const QString& cartella)
{
    const QDir qui(RisolviPercorso(cartella));
    for (const QString& nome :
         qui.entryList({TestaCopie + "??????"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        // Only a folder that a message made: the user's, private, and no link.
        struct stat stato {};
        const QString percorso = qui.filePath(nome);
        if (lstat(QFile::encodeName(percorso).constData(), &stato) == 0 && S_ISDIR(stato.st_mode) &&
            stato.st_uid == geteuid() && (stato.st_mode & 07777) == 0700)
            QDir(percorso).removeRecursively();
    }
}

} // namespace korvine
