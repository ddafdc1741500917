#include "platform/Archivi.h"

#include "platform/File.h"
#include "platform/Percorsi.h"

#include <archive.h>
#include <archive_entry.h>

namespace korvine {

namespace {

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

qint64 Megabyte(qint64 byte)
{
    return byte >> 20;
}

/// Counts what the package has given against its limits, and fails before a block beyond them is kept.
class Misura {
public:
    Misura(const QString& pacchetto, qint64 dimensione, const LimitiArchivio& limiti)
        : m_pacchetto(NomeDelFile(pacchetto)), m_limiti(limiti),
          m_massimoTotale(std::min(limiti.MassimoTotale,
                                   std::max(limiti.Soglia, dimensione * std::max<qint64>(limiti.Rapporto, 1))))
    {
    }

    /// Before a file is read, by the size that its header declares, when it declares one.
    void Annuncia(const QString& percorso, qint64 dimensione) const
    {
        if (dimensione > m_limiti.MassimoFile)
            FileTroppoGrande(percorso);
        if (m_letti + dimensione > m_massimoTotale)
            TroppoGrande();
    }

    void Aggiungi(const QString& percorso, qint64 giaLetti, qint64 nuovi)
    {
        if (giaLetti + nuovi > m_limiti.MassimoFile)
            FileTroppoGrande(percorso);
        if ((m_letti += nuovi) > m_massimoTotale)
            TroppoGrande();
    }

private:
    [[noreturn]] void FileTroppoGrande(const QString& percorso) const
    {
        throw Errore(TraduciFormato("Il file %s dell'archivio %s supera %d MB: l'archivio non viene letto",
                                    TestoVisibile(percorso), m_pacchetto, Megabyte(m_limiti.MassimoFile)));
    }

    [[noreturn]] void TroppoGrande() const
    {
        if (m_massimoTotale == m_limiti.MassimoTotale)
            throw Errore(TraduciFormato("L'archivio %s, una volta estratto, supera %d MB: non viene letto", m_pacchetto,
                                        Megabyte(m_limiti.MassimoTotale)));
        throw Errore(TraduciFormato(
            "L'archivio %s si espande oltre %d volte la sua dimensione, come nessun archivio vero: non viene letto",
            m_pacchetto, m_limiti.Rapporto));
    }

    QString m_pacchetto;
    LimitiArchivio m_limiti;
    qint64 m_massimoTotale;
    qint64 m_letti = 0;
};

QByteArray LeggiContenuto(archive* archivio, const QString& percorso, Misura& misura)
{
    QByteArray contenuto;
    std::array<char, 1 << 16> blocco;
    while (const la_ssize_t letti = archive_read_data(archivio, blocco.data(), blocco.size())) {
        Verifica(archivio, letti > 0);
        misura.Aggiungi(percorso, contenuto.size(), letti);
        contenuto.append(blocco.data(), letti);
    }
    return contenuto;
}

void AbilitaFormati(archive* archivio, FormatoArchivio formato)
{
    if (formato == FormatoArchivio::Zip) {
        archive_read_support_format_zip(archivio);
        return;
    }
    archive_read_support_filter_all(archivio);
    // Not "all": that includes a listing format whose entries are read from the local disk.
    for (const auto abilita :
         {archive_read_support_format_zip, archive_read_support_format_rar, archive_read_support_format_rar5,
          archive_read_support_format_7zip, archive_read_support_format_tar, archive_read_support_format_cab,
          archive_read_support_format_lha, archive_read_support_format_raw})
        abilita(archivio);
}

std::vector<VoceArchivio> Estrai(const QString& percorso, const QByteArray& pacchetto, const RegoleArchivio& regole)
{
    const std::unique_ptr<archive, decltype(&archive_read_free)> lettore(archive_read_new(), archive_read_free);
    archive* archivio = lettore.get();
    AbilitaFormati(archivio, regole.Formato);
    Verifica(archivio, archive_read_open_memory(archivio, pacchetto.constData(), pacchetto.size()) == ARCHIVE_OK);

    std::vector<VoceArchivio> voci;
    bool trovati = false;
    Misura misura(percorso, pacchetto.size(), regole.Limiti);
    while (archive_entry* voce = ProssimaVoce(archivio)) {
        if (archive_entry_filetype(voce) != AE_IFREG)
            continue;
        trovati = true;
        const QString interno = QFile::decodeName(archive_entry_pathname(voce));
        if (regole.Scegli && !regole.Scegli(interno))
            continue;
        if (archive_entry_size_is_set(voce))
            misura.Annuncia(interno, archive_entry_size(voce));
        const QString nome = NomeDelFile(interno);
        voci.push_back({nome, interno, LeggiContenuto(archivio, interno, misura), NomeFileSicuro(nome)});
    }
    if (!trovati)
        throw Errore("Archivio vuoto");
    return voci;
}

} // namespace

Risultato<std::vector<VoceArchivio>> LeggiArchivio(const QString& percorso, const RegoleArchivio& regole)
{
    const auto pacchetto = LeggiFile(percorso);
    if (!pacchetto)
        return Errore(pacchetto.Motivo());
    try {
        return Estrai(percorso, *pacchetto, regole);
    } catch (const Errore& errore) {
        return errore;
    }
}

} // namespace korvine
