#include "farm/jobs/imports/OrigineServer.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"

#include <QCryptographicHash>

namespace korvine {
namespace {

constexpr const char* Sezione = "SERVER";
constexpr qsizetype InizioTabella = 32;

/// Empty when a file cannot be read, which no stored fingerprint matches.
QByteArray Impronta(const QString& lavoro)
{
    QCryptographicHash impronta(QCryptographicHash::Sha256);
    for (const FileDi tipo : FileDelLavoro) {
        if (tipo == FileDi::Info || tipo == FileDi::Riserva)
            continue;
        const QString file = FileLavoro(tipo, lavoro);
        impronta.addData(EstensioneDi(tipo).toUtf8());
        if (!EsisteFile(file)) {
            impronta.addData("-");
            continue;
        }
        const Risultato<QByteArray> letto = LeggiFile(file);
        if (!letto)
            return {};
        QByteArray contenuto = *letto;
        // A table that is opened and closed again gets the day in its header, and nothing else of it changes.
        if (contenuto.size() >= InizioTabella)
            contenuto.replace(1, 3, QByteArray(3, '\0'));
        impronta.addData(QByteArray::number(contenuto.size()) + ':');
        impronta.addData(contenuto);
    }
    const FileIni ini = IniLavoro(lavoro);
    for (const QString& sezione : ini.Sezioni())
        if (sezione.compare(Sezione, Qt::CaseInsensitive) != 0)
            for (const QString& chiave : ini.Chiavi(sezione))
                impronta.addData(
                    (u'[' + sezione + u']' + chiave + u'=' + ini.LeggiTesto(sezione, chiave) + u'\n').toUtf8());
    return impronta.result().toHex();
}

} // namespace

Esito SegnaLavoroDaServer(const QString& lavoro, const QString& fileServer)
{
    const QString impronta = QString::fromLatin1(Impronta(lavoro));
    FileIni ini = IniLavoro(lavoro);
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "File", fileServer);
        ini.ScriviTesto(Sezione, "Lavoro", NormalizzaNomeLavoro(lavoro));
        ini.ScriviTesto(Sezione, "Impronta", impronta);
    });
}

std::optional<QString> OrigineDaServer(const QString& lavoro)
{
    if (!EsisteFile(FileLavoro(FileDi::Info, lavoro)))
        return std::nullopt;
    const FileIni ini = IniLavoro(lavoro);
    const QString file = ini.LeggiTesto(Sezione, "File");
    if (file.isEmpty() || NormalizzaNomeLavoro(ini.LeggiTesto(Sezione, "Lavoro")) != NormalizzaNomeLavoro(lavoro))
        return std::nullopt;
    return file;
}

bool CambiatoDopoImportazione(const QString& lavoro)
{
    const QString impronta = IniLavoro(lavoro).LeggiTesto(Sezione, "Impronta");
    return impronta.isEmpty() || impronta.toLatin1() != Impronta(lavoro);
}

} // namespace korvine
