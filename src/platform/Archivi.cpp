#include "platform/Archivi.h"

#include "platform/File.h"
#include "platform/Percorsi.h"

#include <archive.h>
#include <archive_entry.h>

namespace korvine {

namespace {

constexpr qint64 MaxByteEstratti = qint64{1} << 30;

void Verifica(archive* archivio, bool riuscito)
{
    if (!riuscito)
        throw Errore(TraduciFormato("Archivio danneggiato (%s)", QString::fromUtf8(archive_error_string(archivio))));
}

/// Null after the last one.
archive_entry* ProssimaVoce(archive* archivio)
{
    archive_entry* voce = nullptr;
    const int esito = archive_read_next_header(archivio, &voce);
    if (esito == ARCHIVE_EOF)
        return nullptr;
    Verifica(archivio, esito == ARCHIVE_OK || esito == ARCHIVE_WARN);
    // The raw reader takes any bytes at all for a file.
    if (archive_format(archivio) == ARCHIVE_FORMAT_RAW && archive_filter_code(archivio, 0) == ARCHIVE_FILTER_NONE)
        throw Errore("Formato dell'archivio non riconosciuto");
    return voce;
}

QByteArray LeggiContenuto(archive* archivio, qint64& byteDisponibili)
{
    QByteArray contenuto;
    std::array<char, 1 << 16> blocco;
    while (const la_ssize_t letti = archive_read_data(archivio, blocco.data(), blocco.size())) {
        Verifica(archivio, letti > 0);
        if ((byteDisponibili -= letti) < 0)
            throw Errore("Archivio troppo grande");
        contenuto.append(blocco.data(), letti);
    }
    return contenuto;
}

std::vector<VoceArchivio> Estrai(const QByteArray& pacchetto)
{
    const std::unique_ptr<archive, decltype(&archive_read_free)> lettore(archive_read_new(), archive_read_free);
    archive* archivio = lettore.get();
    archive_read_support_filter_all(archivio);
    // Not "all": that includes a listing format whose entries are read from the local disk.
    for (const auto abilita :
         {archive_read_support_format_zip, archive_read_support_format_rar, archive_read_support_format_rar5,
          archive_read_support_format_7zip, archive_read_support_format_tar, archive_read_support_format_cab,
          archive_read_support_format_lha, archive_read_support_format_raw})
        abilita(archivio);
    Verifica(archivio, archive_read_open_memory(archivio, pacchetto.constData(), pacchetto.size()) == ARCHIVE_OK);

    std::vector<VoceArchivio> voci;
    qint64 byteDisponibili = MaxByteEstratti;
    while (archive_entry* voce = ProssimaVoce(archivio)) {
        const QString percorso = QFile::decodeName(archive_entry_pathname(voce));
        const QString nome = NomeDelFile(percorso);
        if (archive_entry_filetype(voce) == AE_IFREG)
            voci.push_back({nome, percorso, LeggiContenuto(archivio, byteDisponibili), NomeFileSicuro(nome)});
    }
    if (voci.empty())
        throw Errore("Archivio vuoto");
    return voci;
}

} // namespace

Risultato<std::vector<VoceArchivio>> LeggiArchivio(const QString& percorso)
{
    const auto pacchetto = LeggiFile(percorso);
    if (!pacchetto)
        return Errore(pacchetto.Motivo());
    try {
        return Estrai(*pacchetto);
    } catch (const Errore& errore) {
        return errore;
    }
}

} // namespace korvine
