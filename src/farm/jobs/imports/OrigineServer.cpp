/*
 * Marks a job with the server file it was imported from, and later tells whether the job is still
 * what was imported. The mark, in the job's ini, holds that file, the job's normalised name and a
 * SHA-256 fingerprint. Writing and checking both go through `Impronta`, so a change to what it
 * hashes, or in which order, makes jobs marked earlier count as changed.
 */
#include "farm/jobs/imports/OrigineServer.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"

#include <QCryptographicHash>

namespace korvine {
namespace {

constexpr const char* Sezione = "SERVER";
// Shorter contents are hashed as they are; from this length on, bytes 1 to 3 are blanked first.
constexpr qsizetype InizioTabella = 32;

/// The job's record in the archive, its fields by name, but for the day of the import, which each import sets anew.
/// Empty when the archive cannot be read.
std::optional<QByteArray> SchedaNellImpronta(const QString& lavoro)
{
    Tabella archivio;
    if (!archivio.Apri(FileArchivioLavori(), Accesso::SolaLettura))
        return std::nullopt;
    const std::optional<int> nome = archivio.TrovaCampo("NOME");
    if (!nome)
        return std::nullopt;
    const QString cercato = NormalizzaNomeLavoro(lavoro);
    const std::optional<int> record = archivio.Trova(
        [&](int r) { return !archivio.Cancellato(r) && NormalizzaNomeLavoro(archivio.Testo(r, *nome)) == cercato; });
    QByteArray scheda;
    // A job with no record gives empty bytes, which still make a fingerprint; only an archive that
    // cannot be read voids it.
    if (!record)
        return scheda;
    for (int campo = 0; campo < std::ssize(archivio.Campi()); ++campo)
        if (const Campo& descritto = archivio.Campi()[campo]; descritto.Nome.compare("DATA", Qt::CaseInsensitive) != 0)
            scheda += (descritto.Nome + u'=' + archivio.Testo(*record, campo) + u'\n').toUtf8();
    return scheda;
}

/// Empty when a file cannot be read, which no stored fingerprint matches.
QByteArray Impronta(const QString& lavoro)
{
    QCryptographicHash impronta(QCryptographicHash::Sha256);
    for (const FileDi tipo : FileDelLavoro) {
        // The Info file holds the mark itself, so its keys are hashed further down, without that
        // section.
        if (tipo == FileDi::Info || tipo == FileDi::Riserva)
            continue;
        const QString file = FileLavoro(tipo, lavoro);
        // The extension and the size keep neighbouring files apart in the hash: a missing file
        // adds "-", an empty one "0:".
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
    const std::optional<QByteArray> scheda = SchedaNellImpronta(lavoro);
    if (!scheda)
        return {};
    impronta.addData(*scheda);
    const FileIni ini = IniLavoro(lavoro);
    // With its own section included, storing the fingerprint would already make the job look
    // changed.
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
    // A job without a fingerprint counts as changed. The test for empty comes first because a
    // failed read also gives an empty fingerprint, and two empty ones would pass for a match.
    return impronta.isEmpty() || impronta.toLatin1() != Impronta(lavoro);
}

} // namespace korvine
