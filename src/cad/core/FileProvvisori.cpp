#include "cad/core/FileProvvisori.h"

#include "cad/core/Programma.h"
#include "platform/CartellaPrivata.h"
#include "platform/File.h"
#include "platform/FileBloccato.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <mutex>
#include <optional>

namespace korvine {
namespace {

constexpr QLatin1StringView Prefisso("Korvine-");
/// Held locked by the run whose folder it is in, so that a later start tells a folder that a kill left behind.
constexpr QLatin1StringView FileInUso(".in-uso");

/// The folder of this run, and the temporary folder that it lies in.
struct Provvisoria {
    std::mutex Guardia;
    QString Base;
    QString Cartella;
    std::optional<FileBloccato> InUso;

    ~Provvisoria()
    {
        // As the program ends, with nothing left to tell: only a folder of this user's that no link stands for goes.
        struct stat stato {};
        if (!Cartella.isEmpty() && lstat(QFile::encodeName(QDir::cleanPath(Cartella)).constData(), &stato) == 0 &&
            S_ISDIR(stato.st_mode) && stato.st_uid == geteuid())
            QDir(Cartella).removeRecursively();
    }
};

Provvisoria& DellaSessione()
{
    static Provvisoria provvisoria;
    return provvisoria;
}

bool Assente(const QString& cartella)
{
    struct stat stato {};
    return lstat(QFile::encodeName(QDir::cleanPath(cartella)).constData(), &stato) != 0 && errno == ENOENT;
}

} // namespace

Risultato<QString> CartellaProvvisoria()
{
    Provvisoria& provvisoria = DellaSessione();
    const std::lock_guard guardia(provvisoria.Guardia);
    const QString base = BarraFinale(QDir(RisolviPercorso(Programma.CartellaTmp)).absolutePath());
    if (base != provvisoria.Base || provvisoria.Cartella.isEmpty() || Assente(provvisoria.Cartella)) {
        if (!provvisoria.Cartella.isEmpty())
            std::ignore = EliminaCartellaPrivata(provvisoria.Cartella);
        provvisoria.Cartella.clear();
        const Risultato<QString> nuova = CreaCartellaPrivata(base, Prefisso);
        if (!nuova)
            return nuova;
        provvisoria.Base = base;
        provvisoria.Cartella = *nuova;
        provvisoria.InUso.reset();
        if (ScriviFile(*nuova + FileInUso, {}))
            std::ignore = Tenta([&] { provvisoria.InUso.emplace(*nuova + FileInUso); });
    }
    if (const Esito privata = VerificaCartellaPrivata(provvisoria.Cartella); !privata)
        return Errore(privata.Motivo());
    return provvisoria.Cartella;
}

void EliminaCartelleProvvisorieLasciate()
{
    const QDir base(RisolviPercorso(Programma.CartellaTmp));
    for (const QString& nome :
         base.entryList({Prefisso + "??????"}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString cartella = BarraFinale(base.filePath(nome));
        if (!VerificaCartellaPrivata(cartella))
            continue;
        // A run that still holds its folder keeps it.
        if (EsisteFile(cartella + FileInUso) && !Tenta([&] { const FileBloccato libero(cartella + FileInUso); }))
            continue;
        std::ignore = EliminaCartellaPrivata(cartella);
    }
}

Risultato<QString> FileProvvisorio(const QString& nome)
{
    const Risultato<QString> cartella = CartellaProvvisoria();
    if (!cartella)
        return cartella;
    return *cartella + nome;
}

} // namespace korvine
