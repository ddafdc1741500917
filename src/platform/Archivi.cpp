#include "platform/Archivi.h"

#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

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

/// Counts what the package has given against its limits, and fails before a block beyond them is kept. The ratio
/// weighs what was unpacked against the packed bytes of the files read alone, so that members passed over unread (a
/// large stored picture in a KMZ) lend no room to those that are read.
class Misura {
public:
    Misura(archive* archivio, const QString& pacchetto, qint64 dimensione, const LimitiArchivio& limiti)
        : m_archivio(archivio), m_pacchetto(NomeDelFile(pacchetto)), m_limiti(limiti),
          m_massimoPacchetto(std::max(limiti.Soglia, dimensione * std::max<qint64>(limiti.Rapporto, 1)))
    {
    }

    /// Before a file is read, by the size that its header declares, when it declares one. No file read can take more
    /// packed bytes than the whole package, which bounds them all before the first block.
    void Annuncia(const QString& percorso, qint64 dimensione) const
    {
        if (dimensione > m_limiti.MassimoFile)
            FileTroppoGrande(percorso);
        if (m_letti + dimensione > m_limiti.MassimoTotale)
            TroppoGrande();
        if (m_letti + dimensione > m_massimoPacchetto)
            Gonfio();
    }

    /// Where the packed bytes stand before a block is unpacked.
    void Prima() { m_inizio = archive_filter_bytes(m_archivio, -1); }

    void Aggiungi(const QString& percorso, qint64 giaLetti, qint64 nuovi)
    {
        m_imballati += std::max<qint64>(archive_filter_bytes(m_archivio, -1) - m_inizio, 0);
        if (giaLetti + nuovi > m_limiti.MassimoFile)
            FileTroppoGrande(percorso);
        if ((m_letti += nuovi) > m_limiti.MassimoTotale)
            TroppoGrande();
        if (m_letti > std::max(m_limiti.Soglia, m_imballati * std::max<qint64>(m_limiti.Rapporto, 1)))
            Gonfio();
    }

private:
    [[noreturn]] void FileTroppoGrande(const QString& percorso) const
    {
        throw Errore(TraduciFormato("Il file %s dell'archivio %s supera %d MB: l'archivio non viene letto",
                                    TestoVisibile(percorso), m_pacchetto, Megabyte(m_limiti.MassimoFile)));
    }

    [[noreturn]] void TroppoGrande() const
    {
        throw Errore(TraduciFormato("L'archivio %s, una volta estratto, supera %d MB: non viene letto", m_pacchetto,
                                    Megabyte(m_limiti.MassimoTotale)));
    }

    [[noreturn]] void Gonfio() const
    {
        throw Errore(TraduciFormato(
            "L'archivio %s si espande oltre %d volte la sua dimensione, come nessun archivio vero: non viene letto",
            m_pacchetto, m_limiti.Rapporto));
    }

    archive* m_archivio;
    QString m_pacchetto;
    LimitiArchivio m_limiti;
    qint64 m_massimoPacchetto;
    qint64 m_letti = 0;
    qint64 m_imballati = 0;
    la_int64_t m_inizio = 0;
};

/// Room for the size that the header declares, which `Annuncia` has bounded, is only taken from the memory as the
/// blocks fill it: a file is never copied as it grows.
QByteArray LeggiContenuto(archive* archivio, const QString& percorso, qint64 dichiarati, Misura& misura)
{
    QByteArray contenuto;
    contenuto.reserve(dichiarati);
    std::array<char, 1 << 16> blocco;
    for (;;) {
        misura.Prima();
        const la_ssize_t letti = archive_read_data(archivio, blocco.data(), blocco.size());
        if (letti == 0)
            break;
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

void Estrai(const FileInLettura& pacchetto, const RegoleArchivio& regole, const UsoVoce& usa)
{
    const auto sorgente = std::make_unique<Sorgente>(pacchetto.handle(), pacchetto.size());
    const std::unique_ptr<archive, decltype(&archive_read_free)> lettore(archive_read_new(), archive_read_free);
    archive* archivio = lettore.get();
    AbilitaFormati(archivio, regole.Formato);
    sorgente->Apri(archivio);

    bool trovati = false;
    bool collegamenti = false;
    Misura misura(archivio, pacchetto.fileName(), pacchetto.size(), regole.Limiti);
    while (archive_entry* voce = ProssimaVoce(archivio)) {
        // A link, hard or symbolic, is no file of its own: it is never read.
        if (archive_entry_filetype(voce) != AE_IFREG || archive_entry_hardlink(voce)) {
            collegamenti = collegamenti || archive_entry_filetype(voce) == AE_IFLNK || archive_entry_hardlink(voce);
            continue;
        }
        trovati = true;
        const QString interno = QFile::decodeName(archive_entry_pathname(voce));
        if (regole.Scegli && !regole.Scegli(interno))
            continue;
        const qint64 dichiarati = archive_entry_size_is_set(voce) ? archive_entry_size(voce) : 0;
        misura.Annuncia(interno, dichiarati);
        const QString nome = NomeDelFile(interno);
        Esigi(usa({nome, interno, LeggiContenuto(archivio, interno, dichiarati, misura), NomeFileSicuro(nome)}));
    }
    if (!trovati && collegamenti)
        throw Errore(
            TraduciFormato("L'archivio %s contiene solo collegamenti, nessun file", NomeDelFile(pacchetto.fileName())));
    if (!trovati)
        throw Errore("Archivio vuoto");
}

} // namespace

Esito PercorriArchivio(const QString& percorso, const RegoleArchivio& regole, const UsoVoce& usa)
{
    FileInLettura pacchetto;
    if (const Esito aperto = pacchetto.Apri(percorso); !aperto)
        return aperto;
    return Tenta([&] { Estrai(pacchetto, regole, usa); });
}

Risultato<std::vector<VoceArchivio>> LeggiArchivio(const QString& percorso, const RegoleArchivio& regole)
{
    std::vector<VoceArchivio> voci;
    const Esito letto = PercorriArchivio(percorso, regole, [&](VoceArchivio&& voce) {
        voci.push_back(std::move(voce));
        return Esito();
    });
    if (!letto)
        return Errore(letto.Motivo());
    return voci;
}

} // namespace korvine
