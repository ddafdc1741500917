// The update's signed list and the archives that it names: a list changed after signing never installs, and what a
// signed list and its archives name never lands outside the program folder.
#include "Bersagli.h"
#include "farm/server/Aggiornamento.h"
#include "platform/File.h"
#include "platform/FirmaDigitale.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

#include <archive.h>
#include <archive_entry.h>
#include <sodium.h>

namespace korvine::fuzz {
namespace {

const QString Pacchetto = "LastKorvinePC_400_78.zip";
const QString Aggiornatore = "AggiornaKorvinePC.zip";

[[noreturn]] void Fallito(const char* perche, const QString& dettaglio = {})
{
    std::fprintf(stderr, "%s %s\n", perche, qPrintable(dettaglio));
    std::abort();
}

/// The maker's key pair, the same in every run.
struct Chiavi {
    unsigned char Pubblica[crypto_sign_PUBLICKEYBYTES];
    unsigned char Segreta[crypto_sign_SECRETKEYBYTES];

    Chiavi()
    {
        unsigned char seme[crypto_sign_SEEDBYTES];
        std::fill(std::begin(seme), std::end(seme), 'k');
        if (sodium_init() < 0 || crypto_sign_seed_keypair(Pubblica, Segreta, seme) != 0)
            Fallito("no key pair");
    }

    QByteArray Firma(const QByteArray& elenco) const
    {
        QByteArray firma(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(firma.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(elenco.constData()), std::size_t(elenco.size()),
                             Segreta);
        return firma.toBase64() + '\n';
    }

    bool Firmato(const QByteArray& elenco, const QByteArray& riga) const
    {
        const QByteArray firma = QByteArray::fromBase64(riga.trimmed());
        return firma.size() == crypto_sign_BYTES &&
               crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(firma.constData()),
                                           reinterpret_cast<const unsigned char*>(elenco.constData()),
                                           std::size_t(elenco.size()), Pubblica) == 0;
    }
};

const Chiavi& Maker()
{
    static const Chiavi chiavi;
    return chiavi;
}

QByteArray Impronta(QByteArrayView byte)
{
    return QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex();
}

/// A path that this harness dares to create below the download folder, whatever the program then makes of it.
bool PercorsoCreabile(const QString& percorso)
{
    static const QRegularExpression parte("^[A-Za-z0-9_-][A-Za-z0-9_.-]{0,30}$");
    const QStringList parti = percorso.split(u'/');
    return parti.size() <= 4 && std::ranges::all_of(parti, [](const QString& p) {
               return p != "." && p != ".." && parte.match(p).hasMatch();
           });
}

struct Cartelle {
    QString Radice = CartellaFuzz() + "aggiornamento/";
    QString Programma = Radice + "programma/";
    QString Scarico = Radice + "scarico/";

    RichiestaAggiornamento Richiesta() const
    {
        return {.CartellaProgramma = Programma,
                .Pacchetto = "_400_78",
                .CartellaTemporanea = Scarico,
                .ChiavePubblica = QByteArray(reinterpret_cast<const char*>(Maker().Pubblica), LunghezzaChiaveFirma)};
    }
};

/// Lays out the download as the worker leaves it: the list and its signature, the two archives, and a file for each
/// listed path that can be made here, with the listed digest rewritten to match it when `correggi`.
QByteArray Scarica(const Cartelle& cartelle, const std::vector<QByteArray>& parti, bool correggi)
{
    QDir(cartelle.Radice).removeRecursively();
    QDir().mkpath(cartelle.Programma);
    QDir().mkpath(cartelle.Scarico + "File");
    const auto scrivi = [](const QString& percorso, QByteArrayView byte) {
        QDir().mkpath(QFileInfo(percorso).path());
        if (!ScriviFile(percorso, byte))
            Fallito("cannot write", percorso);
    };
    scrivi(cartelle.Scarico + "File/" + Pacchetto, parti[2]);
    scrivi(cartelle.Scarico + "File/" + Aggiornatore, parti[3]);
    QByteArray elenco;
    for (const QByteArray& riga : parti[0].split('\n').mid(0, 40)) {
        const qsizetype spazio = riga.indexOf("  ");
        const QString percorso = spazio < 0 ? QString() : QString::fromUtf8(riga.mid(spazio + 2)).remove(u'\r');
        QByteArray contenuto = percorso.toUtf8();
        if (percorso == Pacchetto || percorso == Aggiornatore)
            contenuto = percorso == Pacchetto ? parti[2] : parti[3];
        else if (!PercorsoCreabile(percorso) || QFileInfo::exists(cartelle.Scarico + "File/" + percorso) ||
                 // A list that names "Doc" and then "Doc/manuale.pdf" leaves no room for the second.
                 !QDir().mkpath(QFileInfo(cartelle.Scarico + "File/" + percorso).path()) ||
                 !ScriviFile(cartelle.Scarico + "File/" + percorso, contenuto))
            contenuto.clear();
        elenco += correggi && !contenuto.isEmpty() ? Impronta(contenuto) + riga.mid(spazio) : riga;
        elenco += '\n';
    }
    elenco.chop(1);
    scrivi(cartelle.Scarico + "AggiornaKorvinePC.lst", elenco);
    return elenco;
}

/// Nothing but the program folder may be left: the staging folder is emptied, and nothing else was there.
void VerificaConfinato(const Cartelle& cartelle)
{
    QDirIterator giro(cartelle.Radice, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (giro.hasNext()) {
        const QString percorso = giro.next();
        if (!percorso.startsWith(cartelle.Programma) && percorso != cartelle.Programma.chopped(1))
            Fallito("the update left a file outside the program folder:", percorso);
    }
}

/// The list, its signature, the package and the update program's archive.
void ProvaAggiornamento(QByteArrayView byte)
{
    const Cartelle cartelle;
    const std::vector<QByteArray> parti = Parti(byte, 4);

    // As it came down: it installs only if the signature is the maker's for those very bytes.
    const QByteArray elenco = Scarica(cartelle, parti, false);
    if (!ScriviFile(cartelle.Scarico + "AggiornaKorvinePC.sig", parti[1]))
        Fallito("cannot write the signature");
    if (InstallaAggiornamento(cartelle.Richiesta()) && !Maker().Firmato(elenco, parti[1]))
        Fallito("an update installed without the maker's signature");
    VerificaConfinato(cartelle);

    // As the maker would sign it, with every file that it lists.
    const QByteArray firmato = Scarica(cartelle, parti, true);
    if (!ScriviFile(cartelle.Scarico + "AggiornaKorvinePC.sig", Maker().Firma(firmato)))
        Fallito("cannot write the signature");
    (void)InstallaAggiornamento(cartelle.Richiesta());
    VerificaConfinato(cartelle);
}

QByteArray Zip(const std::vector<std::pair<QByteArray, QByteArray>>& voci)
{
    std::vector<char> memoria(1 << 16);
    std::size_t usati = 0;
    archive* scrittore = archive_write_new();
    archive_write_set_format_zip(scrittore);
    archive_write_open_memory(scrittore, memoria.data(), memoria.size(), &usati);
    for (const auto& [nome, contenuto] : voci) {
        archive_entry* voce = archive_entry_new();
        archive_entry_set_pathname(voce, nome.constData());
        archive_entry_set_filetype(voce, AE_IFREG);
        archive_entry_set_perm(voce, 0755);
        archive_entry_set_size(voce, contenuto.size());
        archive_write_header(scrittore, voce);
        archive_write_data(scrittore, contenuto.constData(), std::size_t(contenuto.size()));
        archive_entry_free(voce);
    }
    archive_write_close(scrittore);
    archive_write_free(scrittore);
    return QByteArray(memoria.data(), qsizetype(usati));
}

std::vector<QByteArray> SemiAggiornamento()
{
    const QByteArray pacchetto =
        Zip({{"LastKorvinePC_400_78.exe", "#!/bin/sh\necho nuova\n"}, {"Doc/leggimi.txt", "Versione 4.00"}});
    const QByteArray aggiornatore = Zip({{"AggiornaKorvinePC.exe", "#!/bin/sh\nexit 0\n"}});
    const QByteArray elenco = Impronta(pacchetto) + "  " + Pacchetto.toUtf8() + '\n' + Impronta(aggiornatore) + "  " +
                              Aggiornatore.toUtf8() + '\n' + Impronta("Doc/manuale.pdf") + "  Doc/manuale.pdf\n";
    return {Unisci({elenco, Maker().Firma(elenco), pacchetto, aggiornatore}),
            Unisci({elenco.left(elenco.size() - 1), Maker().Firma(elenco), pacchetto, aggiornatore})};
}

const Bersagli bersagli{{.Nome = "aggiornamento", .Prova = ProvaAggiornamento, .Semi = SemiAggiornamento}};

} // namespace
} // namespace korvine::fuzz
