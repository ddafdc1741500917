#include "platform/Archivi.h"

#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/Percorsi.h"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <array>
#include <memory>
#include <span>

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

/// The package as libarchive takes it: straight from the opened file, a block at a time, never beyond the size that
/// the file had when opened, so that a large package costs no memory of its size.
class Sorgente {
public:
    Sorgente(int descrittore, qint64 dimensione) : m_descrittore(descrittore), m_dimensione(dimensione) {}

    void Apri(archive* archivio)
    {
        archive_read_set_read_callback(archivio, Leggi);
        archive_read_set_skip_callback(archivio, Salta);
        archive_read_set_seek_callback(archivio, Cerca);
        archive_read_set_callback_data(archivio, this);
        Verifica(archivio, archive_read_open1(archivio) == ARCHIVE_OK);
    }

private:
    static la_ssize_t Leggi(archive* archivio, void* dati, const void** blocco)
    {
        auto& sorgente = *static_cast<Sorgente*>(dati);
        const qint64 quanti = std::min<qint64>(std::ssize(sorgente.m_blocco), sorgente.m_dimensione - sorgente.m_qui);
        const qint64 letti =
            LeggiDaAperto(sorgente.m_descrittore, sorgente.m_qui, std::span(sorgente.m_blocco).first(quanti));
        if (letti < 0) {
            archive_set_error(archivio, static_cast<int>(-letti), "%s",
                              qt_error_string(static_cast<int>(-letti)).toUtf8().constData());
            return ARCHIVE_FATAL;
        }
        sorgente.m_qui += letti;
        *blocco = sorgente.m_blocco.data();
        return letti;
    }

    static la_int64_t Salta(archive*, void* dati, la_int64_t quanti)
    {
        auto& sorgente = *static_cast<Sorgente*>(dati);
        quanti = std::clamp<la_int64_t>(quanti, 0, sorgente.m_dimensione - sorgente.m_qui);
        sorgente.m_qui += quanti;
        return quanti;
    }

    static la_int64_t Cerca(archive*, void* dati, la_int64_t posizione, int da)
    {
        auto& sorgente = *static_cast<Sorgente*>(dati);
        const qint64 base = da == SEEK_SET ? 0 : da == SEEK_CUR ? sorgente.m_qui : sorgente.m_dimensione;
        if (base + posizione < 0 || base + posizione > sorgente.m_dimensione)
            return ARCHIVE_FATAL;
        return sorgente.m_qui = base + posizione;
    }

    int m_descrittore;
    qint64 m_dimensione;
    qint64 m_qui = 0;
    std::array<char, 1 << 20> m_blocco;
};

std::vector<VoceArchivio> Estrai(const FileInLettura& pacchetto, const RegoleArchivio& regole)
{
    const auto sorgente = std::make_unique<Sorgente>(pacchetto.handle(), pacchetto.size());
    const std::unique_ptr<archive, decltype(&archive_read_free)> lettore(archive_read_new(), archive_read_free);
    archive* archivio = lettore.get();
    AbilitaFormati(archivio, regole.Formato);
    sorgente->Apri(archivio);

    std::vector<VoceArchivio> voci;
    bool trovati = false;
    Misura misura(pacchetto.fileName(), pacchetto.size(), regole.Limiti);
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
    FileInLettura pacchetto;
    if (const Esito aperto = pacchetto.Apri(percorso); !aperto)
        return Errore(aperto.Motivo());
    try {
        return Estrai(pacchetto, regole);
    } catch (const Errore& errore) {
        return errore;
    }
}

} // namespace korvine
