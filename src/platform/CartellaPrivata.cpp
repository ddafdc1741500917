/*
 * Creates, checks and deletes private folders through POSIX calls, handing every failure back as a
 * return value. Both creating functions first have `CreaCartella` see to the folder above, and
 * deletion goes ahead only after the ownership check. No state is kept between calls.
 */
#include "platform/CartellaPrivata.h"

#include "platform/File.h"
#include "platform/Percorsi.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace korvine {

Risultato<QString> CreaCartellaPrivata(const QString& base, const QString& prefisso)
{
    if (const Esito creata = CreaCartella(base); !creata)
        return Errore(creata.Motivo());
    QByteArray modello = QFile::encodeName(QDir(RisolviPercorso(base)).absoluteFilePath(prefisso + "XXXXXX"));
    // `mkdtemp` overwrites the six X's inside this buffer, so on success it holds the real name to
    // return.
    if (!mkdtemp(modello.data()))
        return Errore(TraduciFormato("Impossibile creare la cartella %s", BarraFinale(base) + prefisso));
    return BarraFinale(QFile::decodeName(modello));
}

Esito CreaCartellaSoloUtente(const QString& cartella)
{
    const QString nome = RisolviPercorso(QDir::cleanPath(cartella));
    if (const Esito sopra = CreaCartella(CartellaDelFile(nome)); !sopra)
        return sopra;
    // `mkdir` fails on a name already taken, even by a link, so success means the folder is new.
    if (mkdir(QFile::encodeName(nome).constData(), S_IRWXU) != 0)
        return Errore(TraduciFormato("Impossibile creare la cartella %s", cartella));
    return {};
}

Esito VerificaCartellaPrivata(const QString& cartella)
{
    // `cleanPath` drops a final slash, with which `lstat` would follow a link instead of examining
    // it.
    const QString nome = RisolviPercorso(QDir::cleanPath(cartella));
    struct stat stato {};
    // Mode 0755 passes, since others may read; 0775 leaves 0020 under the mask and is refused.
    if (lstat(QFile::encodeName(nome).constData(), &stato) == 0 && S_ISDIR(stato.st_mode) &&
        stato.st_uid == geteuid() && (stato.st_mode & (S_IWGRP | S_IWOTH)) == 0)
        return {};
    return Errore(TraduciFormato(
        "La cartella %s è un collegamento, non è dell'utente o altri possono scriverci: non viene usata", cartella));
}

Esito EliminaCartellaPrivata(const QString& cartella)
{
    struct stat stato {};
    // Only ENOENT counts as already removed; any other `lstat` failure falls through to the check.
    if (lstat(QFile::encodeName(RisolviPercorso(QDir::cleanPath(cartella))).constData(), &stato) != 0 &&
        errno == ENOENT)
        return {};
    if (const Esito privata = VerificaCartellaPrivata(cartella); !privata)
        return privata;
    if (!QDir(RisolviPercorso(cartella)).removeRecursively())
        return Errore(TraduciFormato("Impossibile eliminare la cartella %s", cartella));
    return {};
}

} // namespace korvine
