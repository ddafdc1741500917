#include "platform/Giornale.h"

#include "platform/File.h"
#include "platform/Format.h"
#include "platform/Percorsi.h"
#include "platform/ScritturaDisco.h"
#include "platform/Tentativi.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>
#include <QtEndian>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <set>

namespace korvine {
namespace {

// The journal is a run of blocks: a mark, the kind, the length, what it holds and a checksum of kind and content. The
// first block names the files; later ones name files that a change inside the change adds, and the bytes that a write
// in place is about to destroy. A block is sure on disk before what it allows, so one cut short allows nothing.
constexpr QByteArrayView Marca = "KRVG";
constexpr qsizetype TestaBlocco = 4 + 1 + 4;
constexpr qsizetype CodaBlocco = 4;
constexpr char BloccoIniziale = 'I';
constexpr char BloccoVoci = 'V';
constexpr char BloccoTratto = 'T';
constexpr QByteArrayView Intestazione = "Giornale 1";
constexpr const char* EstensioneGiornale = ".giornale";
/// The journal while its first block is being written.
constexpr const char* EstensioneNuovo = ".nuovo";

enum class StatoVecchio : char { Assente = 'A', Collegato = 'L', Copiato = 'C' };

/// Bytes that a write in place destroyed.
struct Tratto {
    qint64 Posizione = 0;
    QByteArray Byte;
};

struct Voce {
    int Numero = 0;
    int Livello = 0;
    /// In the journal on disk: the first of its file, which a kill puts back.
    bool Registrata = false;
    QString Percorso;
    StatoVecchio Stato = StatoVecchio::Assente;
    qint64 Dimensione = 0;
    dev_t Disco = 0;
    ino_t Nodo = 0;
    /// Of the linked old file, in the order of the writes.
    std::vector<Tratto> Tratti;
};

QByteArray Codifica(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

QString NomeComputer()
{
    char nome[256]{};
    gethostname(nome, sizeof nome - 1);
    return QString::fromLocal8Bit(nome);
}

Errore ErroreDiScrittura(const QString& percorso)
{
    const QString causa = qt_error_string(errno);
    return Errore(TraduciFormato("Impossibile scrivere il file %s: %s", NomeDelFileScritto(percorso), causa));
}

Errore ErroreDiLettura(const QString& percorso)
{
    return Errore(TraduciFormato("Impossibile leggere il file %s: %s", percorso, qt_error_string(errno)));
}

quint32 Somma(QByteArrayView byte)
{
    return quint32(crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(byte.data()), uInt(byte.size())));
}

QByteArray Blocco(char tipo, QByteArrayView contenuto)
{
    QByteArray blocco = Marca.toByteArray();
    blocco += tipo;
    const quint32 lunghezza = qToLittleEndian(quint32(contenuto.size()));
    blocco.append(reinterpret_cast<const char*>(&lunghezza), sizeof lunghezza);
    blocco += contenuto;
    const quint32 somma = qToLittleEndian(Somma(QByteArrayView(blocco).sliced(Marca.size())));
    return blocco.append(reinterpret_cast<const char*>(&somma), sizeof somma);
}

/// The folder above that of the journals, which the files inside it are named from: a journal moved with it, as when
/// the folder of the jobs moves, still finds them.
QString Base(const QString& cartellaGiornali)
{
    return CartellaDelFile(cartellaGiornali.chopped(1));
}

QByteArray RigaVoce(const Voce& voce, const QString& base)
{
    const QString nome = voce.Percorso.startsWith(base) ? voce.Percorso.mid(base.size()) : voce.Percorso;
    return "V\t" + QByteArray::number(voce.Numero) + '\t' + char(voce.Stato) + '\t' +
           QByteArray::number(voce.Dimensione) + '\t' + QUrl::toPercentEncoding(nome) + '\n';
}

QByteArray ContenutoTratto(const Voce& voce, const Tratto& tratto)
{
    QByteArray contenuto(12, Qt::Uninitialized);
    qToLittleEndian(quint32(voce.Numero), contenuto.data());
    qToLittleEndian(quint64(tratto.Posizione), contenuto.data() + 4);
    return contenuto + tratto.Byte;
}

/// What a journal on disk says.
struct Letto {
    /// Whether its first block is whole: else nothing was written under it.
    bool Completo = false;
    QString Nome;
    QString Computer;
    qint64 Processo = 0;
    std::vector<Voce> Voci;
};

/// The lines that open the first block: who holds the change, and its name.
QByteArray Testata(const Letto& letto)
{
    QByteArray testata = Intestazione.toByteArray() + '\n';
    testata += "H\t" + QUrl::toPercentEncoding(letto.Computer) + '\t' + QByteArray::number(letto.Processo) + '\n';
    if (!letto.Nome.isEmpty())
        testata += "N\t" + QUrl::toPercentEncoding(letto.Nome) + '\n';
    return testata;
}

bool LeggiVoci(QByteArrayView testo, const QString& base, Letto& letto)
{
    for (const QByteArray& riga : testo.toByteArray().split('\n')) {
        const QList<QByteArray> campi = riga.split('\t');
        if (riga.isEmpty() || riga == Intestazione)
            continue;
        if (campi[0] == "H" && campi.size() == 3) {
            letto.Computer = QUrl::fromPercentEncoding(campi[1]);
            letto.Processo = campi[2].toLongLong();
        } else if (campi[0] == "N" && campi.size() == 2) {
            letto.Nome = QUrl::fromPercentEncoding(campi[1]);
        } else if (campi[0] == "V" && campi.size() == 5 && campi[2].size() == 1) {
            letto.Voci.push_back({.Numero = campi[1].toInt(),
                                  .Registrata = true,
                                  .Percorso = QDir(base).absoluteFilePath(QUrl::fromPercentEncoding(campi[4])),
                                  .Stato = StatoVecchio(campi[2][0]),
                                  .Dimensione = campi[3].toLongLong()});
        } else {
            return false;
        }
    }
    return true;
}

Letto LeggiGiornale(QByteArrayView byte, const QString& base)
{
    Letto letto;
    for (qsizetype posizione = 0; byte.size() - posizione >= TestaBlocco + CodaBlocco;) {
        const QByteArrayView testa = byte.sliced(posizione, TestaBlocco);
        if (testa.first(Marca.size()) != Marca)
            break;
        const char tipo = testa[Marca.size()];
        const qint64 lunghezza = qFromLittleEndian<quint32>(testa.data() + Marca.size() + 1);
        if (lunghezza > byte.size() - posizione - TestaBlocco - CodaBlocco)
            break;
        const QByteArrayView contenuto = byte.sliced(posizione + TestaBlocco, lunghezza);
        const quint32 somma = qFromLittleEndian<quint32>(contenuto.data() + contenuto.size());
        if (somma != Somma(byte.sliced(posizione + Marca.size(), 1 + 4 + lunghezza)))
            break;
        posizione += TestaBlocco + lunghezza + CodaBlocco;
        if ((tipo == BloccoIniziale) == letto.Completo)
            break;
        if (tipo == BloccoIniziale) {
            if (!contenuto.startsWith(Intestazione) || !LeggiVoci(contenuto, base, letto))
                return {};
            letto.Completo = true;
        } else if (tipo == BloccoVoci) {
            if (!LeggiVoci(contenuto, base, letto))
                break;
        } else if (tipo == BloccoTratto && contenuto.size() >= 12) {
            const int numero = int(qFromLittleEndian<quint32>(contenuto.data()));
            const auto voce = std::ranges::find(letto.Voci, numero, &Voce::Numero);
            if (voce == letto.Voci.end())
                break;
            voce->Tratti.push_back({.Posizione = qint64(qFromLittleEndian<quint64>(contenuto.data() + 4)),
                                    .Byte = contenuto.sliced(12).toByteArray()});
        } else {
            break;
        }
    }
    return letto;
}

bool StessoFile(const QString& a, const QString& b)
{
    struct stat primo {
    }, secondo{};
    return lstat(Codifica(a).constData(), &primo) == 0 && lstat(Codifica(b).constData(), &secondo) == 0 &&
           primo.st_dev == secondo.st_dev && primo.st_ino == secondo.st_ino;
}

/// Gives `percorso` the old file under the name `salvato` by a new link, which keeps `salvato`: an undo cut short
/// can be done again.
Esito Ricollega(const QString& salvato, const QString& percorso)
{
    const QByteArray destinazione = Codifica(percorso);
    const QByteArray provvisorio = destinazione + Format(".%s~", QRandomGenerator::global()->generate()).toLatin1();
    if (::link(Codifica(salvato).constData(), provvisorio.constData()) != 0)
        return CopiaFile(salvato, percorso);
    if (::rename(provvisorio.constData(), destinazione.constData()) != 0) {
        const Errore errore = ErroreDiScrittura(percorso);
        unlink(provvisorio.constData());
        return errore;
    }
    return {};
}

/// Takes back the writes in place where they were made, latest first, and the old length: a disk too full for a new
/// copy of the file still takes that, as it needs no room. A kill meanwhile leaves the journal, which does it again.
Esito RipristinaInPosto(const QString& percorso, const Voce& voce)
{
    const int descrittore = open(Codifica(percorso).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descrittore < 0)
        return ErroreDiScrittura(percorso);
    const auto chiudi = qScopeGuard([&] { close(descrittore); });
    struct stat stato {};
    if (fstat(descrittore, &stato) != 0 || !S_ISREG(stato.st_mode))
        return Errore(TraduciFormato("Il file %s è un collegamento o non è un file normale", percorso));
    // Shortened first, so that what the change appended frees its room before anything is written.
    if (ftruncate(descrittore, voce.Dimensione) != 0)
        return ErroreDiScrittura(percorso);
    ScritturaFile scrittura(descrittore);
    for (auto tratto = voce.Tratti.rbegin(); tratto != voce.Tratti.rend(); ++tratto) {
        const qint64 entro = std::clamp<qint64>(voce.Dimensione - tratto->Posizione, 0, tratto->Byte.size());
        if (!scrittura.Scrivi(tratto->Posizione, QByteArrayView(tratto->Byte).first(entro)))
            return ErroreDiScrittura(percorso);
    }
    if (fdatasync(descrittore) != 0)
        return ErroreDiScrittura(percorso);
    return {};
}

/// Whether the file still holds the bytes of its copy: a write that failed before it took the name left it so.
bool UgualeAllaCopia(const QString& salvato, const QString& percorso)
{
    const QFileInfo file(percorso), copia(salvato);
    if (!file.isFile() || file.isSymLink() || file.size() != copia.size())
        return false;
    const Risultato<QByteArray> vecchi = LeggiFile(salvato, false), attuali = LeggiFile(percorso, false);
    return vecchi && attuali && *vecchi == *attuali;
}

/// Puts back the old state of one file, from `salvato`, which stays as it is.
Esito Ripristina(const QString& salvato, const Voce& voce)
{
    const QString percorso = RisolviPercorso(voce.Percorso);
    switch (voce.Stato) {
    case StatoVecchio::Assente: return EliminaFile(percorso);
    // Not copied again where it never changed: a disk too full for the change has no room for the copy either.
    case StatoVecchio::Copiato: return UgualeAllaCopia(salvato, percorso) ? Esito() : CopiaFile(salvato, percorso);
    case StatoVecchio::Collegato: break;
    }
    if (voce.Tratti.empty())
        return StessoFile(salvato, percorso) ? Esito() : Ricollega(salvato, percorso);
    // The writes in place reached the old file through its link: their bytes are taken back, latest first.
    Risultato<QByteArray> byte = LeggiFile(salvato, false);
    if (!byte)
        return byte;
    for (auto tratto = voce.Tratti.rbegin(); tratto != voce.Tratti.rend(); ++tratto) {
        const qint64 fine = tratto->Posizione + tratto->Byte.size();
        if (fine > byte->size())
            byte->resize(fine, '\0');
        std::copy(tratto->Byte.begin(), tratto->Byte.end(), byte->begin() + tratto->Posizione);
    }
    byte->resize(std::min<qint64>(byte->size(), voce.Dimensione));
    const Esito sostituito = ScriviFile(percorso, *byte);
    if (sostituito || !StessoFile(salvato, percorso))
        return sostituito;
    return RipristinaInPosto(percorso, voce) ? Esito() : sostituito;
}

/// Whether the file has changed since its old state was saved.
bool Cambiato(const QString& salvato, const Voce& voce)
{
    const QString percorso = RisolviPercorso(voce.Percorso);
    switch (voce.Stato) {
    case StatoVecchio::Assente: return QFileInfo(percorso).exists() || QFileInfo(percorso).isSymLink();
    case StatoVecchio::Collegato: return !voce.Tratti.empty() || !StessoFile(salvato, percorso);
    case StatoVecchio::Copiato: return !UgualeAllaCopia(salvato, percorso);
    }
    return true;
}

/// Makes sure on disk the folders of the files, as `quali` chooses them.
Esito SincronizzaCartelleDi(const std::vector<Voce>& voci, const std::function<bool(const Voce&)>& quali)
{
    std::set<QString> cartelle;
    for (const Voce& voce : voci)
        if (quali(voce))
            cartelle.insert(CartellaDelFile(RisolviPercorso(voce.Percorso)));
    for (const QString& cartella : cartelle)
        if (EsisteCartella(cartella))
            if (const Esito sicura = SincronizzaCartella(cartella); !sicura)
                return sicura;
    return {};
}

/// Lets go of a journal and of the old files that it kept: the journal first, so that what is left means nothing.
Esito EliminaGiornale(const QString& cartella, const QString& nome)
{
    Esito esito = EliminaFile(cartella + nome + EstensioneGiornale);
    if (esito)
        esito = EliminaFile(cartella + nome + EstensioneNuovo);
    if (!esito)
        return esito;
    for (const QString& file : QDir(cartella).entryList({nome + ".*"}, QDir::Files | QDir::System | QDir::Hidden))
        std::ignore = EliminaFile(cartella + file);
    esito = SincronizzaCartella(cartella);
    // The folder goes once no journal is left in it, so that a job's folder looks after a change as it did before.
    QDir().rmdir(cartella);
    return esito;
}

/// Fails where the folder of the journals is a link or no folder: what a start deletes in it would be another
/// folder's files, and a change would keep its journal there.
Esito VerificaCartellaGiornali(const QString& cartella)
{
    struct stat stato {};
    if (lstat(Codifica(cartella.chopped(1)).constData(), &stato) != 0 || S_ISDIR(stato.st_mode))
        return {};
    return Errore(TraduciFormato("La cartella %s è un collegamento o non è una cartella", cartella));
}

/// The folder of the journals as the system names it, whatever folder a relative name was given from: the files
/// inside the folder above it are named from there.
QString CartellaAssoluta(const QString& cartella)
{
    return BarraFinale(QDir(RisolviPercorso(cartella)).absolutePath());
}

/// Makes the folder of the journals, and makes its name sure on disk where it had to be made.
Esito CreaCartellaGiornali(const QString& cartella)
{
    if (const Esito verificata = VerificaCartellaGiornali(cartella); !verificata)
        return verificata;
    if (EsisteCartella(cartella))
        return {};
    if (const Esito creata = CreaCartella(cartella); !creata)
        return creata;
    return SincronizzaCartella(CartellaDelFile(cartella.chopped(1)));
}

/// The journal of the change that runs in this program.
struct Aperto {
    QString Cartella;
    QString Nome;
    /// The name of the change, from the names in force as it began.
    QString Descrizione;
    int Descrittore = -1;
    qint64 Fine = 0;
    int Livelli = 0;
    int Prossimo = 0;
    std::vector<Voce> Voci;

    ~Aperto()
    {
        if (Descrittore >= 0)
            close(Descrittore);
    }
    QString Salvato(int numero) const { return Cartella + Nome + '.' + QString::number(numero); }
    QString Salvato(const Voce& voce) const { return Salvato(voce.Numero); }
    QString File(const char* estensione) const { return Cartella + Nome + estensione; }

    /// Appends a block; the caller makes it sure on disk. Throws `Errore`.
    void Accoda(char tipo, QByteArrayView contenuto)
    {
        const QByteArray blocco = Blocco(tipo, contenuto);
        if (!ScritturaFile(Descrittore).Scrivi(Fine, blocco)) {
            const Errore errore = ErroreDiScrittura(File(EstensioneGiornale));
            std::ignore = ftruncate(Descrittore, Fine);
            throw errore;
        }
        Fine += blocco.size();
    }

    void Sincronizza(const QString& file)
    {
        if (fdatasync(Descrittore) != 0)
            throw ErroreDiScrittura(file);
    }

    /// Keeps the old state of a file: a link to it, a copy where no link can be made, or that it is absent.
    Voce Salva(const QString& percorso, int livello)
    {
        Voce voce{.Numero = Prossimo++, .Livello = livello, .Percorso = percorso};
        const QByteArray nome = Codifica(percorso);
        const QString salvato = Salvato(voce);
        struct stat stato {};
        if (::link(nome.constData(), Codifica(salvato).constData()) == 0) {
            if (lstat(Codifica(salvato).constData(), &stato) != 0)
                throw ErroreDiLettura(salvato);
            voce.Stato = StatoVecchio::Collegato;
            voce.Dimensione = stato.st_size;
            voce.Disco = stato.st_dev;
            voce.Nodo = stato.st_ino;
            return voce;
        }
        if (lstat(nome.constData(), &stato) != 0) {
            if (errno != ENOENT)
                throw ErroreDiLettura(percorso);
            return voce;
        }
        if (!S_ISREG(stato.st_mode))
            Esigi(VerificaFileNormale(percorso));
        Esigi(CopiaFile(percorso, salvato));
        voce.Stato = StatoVecchio::Copiato;
        voce.Dimensione = stato.st_size;
        return voce;
    }
};

std::mutex Guardia;
std::unique_ptr<Aperto> InCorso;
/// Of `NomeModifica`, the outer first; under `Guardia`.
QStringList NomiInVigore;

std::mutex GuardiaAnnullate;
std::vector<ModificaAnnullata> Annullate;

void AnnotaAnnullata(const Letto& letto, QStringList file)
{
    if (file.isEmpty())
        return;
    const std::lock_guard guardia(GuardiaAnnullate);
    Annullate.push_back({.Nome = letto.Nome, .File = std::move(file)});
}

/// Each file once, as the system names it.
QStringList Percorsi(const QStringList& file)
{
    QStringList percorsi;
    for (const QString& nome : file)
        if (const QString percorso = QFileInfo(RisolviPercorso(nome)).absoluteFilePath(); !percorsi.contains(percorso))
            percorsi << percorso;
    return percorsi;
}

/// The parts of [inizio, fine) that no saved bytes of the file cover yet.
std::vector<std::pair<qint64, qint64>> NonSalvati(const Voce& voce, qint64 inizio, qint64 fine)
{
    std::vector<std::pair<qint64, qint64>> coperti;
    for (const Tratto& tratto : voce.Tratti)
        coperti.emplace_back(tratto.Posizione, tratto.Posizione + tratto.Byte.size());
    std::ranges::sort(coperti);
    std::vector<std::pair<qint64, qint64>> mancanti;
    for (const auto& [da, a] : coperti) {
        if (da > inizio && inizio < fine)
            mancanti.emplace_back(inizio, std::min(da, fine));
        inizio = std::max(inizio, a);
    }
    if (inizio < fine)
        mancanti.emplace_back(inizio, fine);
    return mancanti;
}

/// Whether nobody holds the journal open on `descrittore`, which is then this program's to take back.
bool Libero(int descrittore, const Letto& letto)
{
    if (flock(descrittore, LOCK_EX | LOCK_NB) == 0)
        return true;
    if (errno == EWOULDBLOCK)
        return false;
    // A disk without locks: only a change of this computer whose program has ended is taken back.
    return letto.Computer == NomeComputer() && letto.Processo > 0 && kill(pid_t(letto.Processo), 0) != 0 &&
           errno == ESRCH;
}

bool Soppiantato(int descrittore, const QString& percorso)
{
    struct stat aperto {
    }, nominato{};
    return fstat(descrittore, &aperto) != 0 || stat(Codifica(percorso).constData(), &nominato) != 0 ||
           aperto.st_dev != nominato.st_dev || aperto.st_ino != nominato.st_ino;
}

/// Drops what a write of the file, cut short by the kill, left beside it: the copy that was to take its place.
void EliminaProvvisori(const QString& percorso)
{
    const QFileInfo file(RisolviPercorso(percorso));
    EliminaCopieInterrotte(file.path(),
                           [&](const QString& nome) { return !nome.compare(file.fileName(), Qt::CaseInsensitive); });
}

/// Leaves in the journal `nome` only the files that could not be put back: those that were are not put back again at
/// the next start, over what the user has done with them since.
Esito TieniSoloRimaste(const QString& cartella, const QString& nome, const Letto& letto,
                       const std::vector<Voce>& rimaste)
{
    QByteArray contenuto = Testata(letto);
    QByteArray tratti;
    for (const Voce& voce : rimaste) {
        contenuto += RigaVoce(voce, Base(cartella));
        for (const Tratto& tratto : voce.Tratti)
            tratti += Blocco(BloccoTratto, ContenutoTratto(voce, tratto));
    }
    if (const Esito scritto =
            ScriviFile(cartella + nome + EstensioneGiornale, Blocco(BloccoIniziale, contenuto) + tratti);
        !scritto)
        return scritto;
    for (const Voce& voce : letto.Voci)
        if (std::ranges::none_of(rimaste, [&](const Voce& rimasta) { return rimasta.Numero == voce.Numero; }))
            std::ignore = EliminaFile(cartella + nome + '.' + QString::number(voce.Numero));
    return SincronizzaCartella(cartella);
}

/// Takes back the change of the journal `nome`, unless a running program holds it.
Esito Riprendi(const QString& cartella, const QString& nome)
{
    const QString file = cartella + nome + EstensioneGiornale;
    // Not held up by a pipe under that name.
    const int descrittore = open(Codifica(file).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descrittore < 0)
        return errno == ENOENT ? Esito() : ErroreDiLettura(file);
    const auto chiudi = qScopeGuard([&] { close(descrittore); });
    struct stat stato {};
    if (fstat(descrittore, &stato) != 0 || !S_ISREG(stato.st_mode))
        return Errore(TraduciFormato("Il file %s è un collegamento o non è un file normale", file));
    QFile lettura;
    if (!lettura.open(descrittore, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return ErroreDiLettura(file);
    const QByteArray byte = lettura.readAll();
    const Letto letto = LeggiGiornale(byte, Base(cartella));
    // A journal that another user could have put in a folder that others can write says nothing of this user's
    // files: it is left to its owner.
    if (stato.st_uid != geteuid())
        return {};
    if (!Libero(descrittore, letto) || Soppiantato(descrittore, file))
        return {};
    if (!letto.Completo)
        return EliminaGiornale(cartella, nome);
    QString motivi;
    std::vector<Voce> rimaste;
    QStringList rimessi;
    for (const Voce& voce : letto.Voci) {
        const bool cambiato = Cambiato(cartella + nome + '.' + QString::number(voce.Numero), voce);
        if (const Esito ripristinato = Ripristina(cartella + nome + '.' + QString::number(voce.Numero), voce);
            !ripristinato) {
            motivi += u'\n' + voce.Percorso + ": " + ripristinato.Motivo();
            rimaste.push_back(voce);
        } else if (cambiato) {
            rimessi << QDir::toNativeSeparators(voce.Percorso);
        }
        EliminaProvvisori(voce.Percorso);
    }
    AnnotaAnnullata(letto, rimessi);
    if (const Esito sicuro = SincronizzaCartelleDi(letto.Voci, [](const Voce&) { return true; }); !sicuro)
        return sicuro;
    if (!motivi.isEmpty()) {
        std::ignore = TieniSoloRimaste(cartella, nome, letto, rimaste);
        return Errore(motivi.mid(1));
    }
    return EliminaGiornale(cartella, nome);
}

/// Whether the files named `nome`.* belong to a journal; `.nuovo` is asked first, since it becomes the other.
bool HaGiornale(const QString& cartella, const QString& nome)
{
    return QFileInfo::exists(cartella + nome + EstensioneNuovo) ||
           QFileInfo::exists(cartella + nome + EstensioneGiornale);
}

} // namespace

Risultato<Giornale> Giornale::Inizia(const QString& cartella, const QStringList& file)
{
    const std::lock_guard guardia(Guardia);
    if (InCorso) {
        // Joins the change that runs: a file that it has not named yet is recorded before anything writes it.
        Aperto& aperto = *InCorso;
        const int livello = aperto.Livelli + 1;
        const std::size_t prima = aperto.Voci.size();
        const Esito esito = Tenta([&] {
            QByteArray righe;
            for (const QString& percorso : Percorsi(file)) {
                const bool nuovo =
                    std::ranges::none_of(aperto.Voci, [&](const Voce& voce) { return voce.Percorso == percorso; });
                Voce& voce = aperto.Voci.emplace_back(aperto.Salva(percorso, livello));
                voce.Registrata = nuovo;
                if (nuovo)
                    righe += RigaVoce(voce, Base(aperto.Cartella));
            }
            if (righe.isEmpty())
                return;
            aperto.Accoda(BloccoVoci, righe);
            aperto.Sincronizza(aperto.File(EstensioneGiornale));
            Esigi(SincronizzaCartella(aperto.Cartella));
        });
        if (!esito) {
            for (std::size_t i = prima; i < aperto.Voci.size(); ++i)
                std::ignore = EliminaFile(aperto.Salvato(aperto.Voci[i]));
            aperto.Voci.resize(prima);
            return Errore(esito.Motivo());
        }
        aperto.Livelli = livello;
        return Giornale(livello);
    }

    auto aperto = std::make_unique<Aperto>();
    aperto->Cartella = CartellaAssoluta(cartella);
    aperto->Descrizione = NomiInVigore.join(" > ");
    for (int prova = 0; aperto->Descrittore < 0; ++prova) {
        // Another program may remove the folder, empty, meanwhile.
        if (const Esito creata = CreaCartellaGiornali(aperto->Cartella); !creata)
            return Errore(creata.Motivo());
        aperto->Nome = QString::number(QRandomGenerator::global()->generate(), 16).rightJustified(8, u'0');
        const QString nuovo = aperto->File(EstensioneNuovo);
        aperto->Descrittore = open(Codifica(nuovo).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (aperto->Descrittore < 0 && ((errno != EEXIST && errno != ENOENT) || prova == 100))
            return ErroreDiScrittura(nuovo);
    }
    // Held until the change is over, and let go of by the system when a kill ends it.
    flock(aperto->Descrittore, LOCK_EX | LOCK_NB);
    const Esito esito = Tenta([&] {
        QByteArray contenuto = Testata({.Nome = aperto->Descrizione, .Computer = NomeComputer(), .Processo = getpid()});
        for (const QString& percorso : Percorsi(file)) {
            Voce& voce = aperto->Voci.emplace_back(aperto->Salva(percorso, 0));
            voce.Registrata = true;
            contenuto += RigaVoce(voce, Base(aperto->Cartella));
        }
        aperto->Accoda(BloccoIniziale, contenuto);
        aperto->Sincronizza(aperto->File(EstensioneNuovo));
        // Another start that took the new journal for one left behind has dropped it: this change may not go on.
        if (::rename(Codifica(aperto->File(EstensioneNuovo)).constData(),
                     Codifica(aperto->File(EstensioneGiornale)).constData()) != 0)
            throw ErroreDiScrittura(aperto->File(EstensioneGiornale));
        Esigi(SincronizzaCartella(aperto->Cartella));
    });
    if (!esito) {
        std::ignore = EliminaGiornale(aperto->Cartella, aperto->Nome);
        return Errore(esito.Motivo());
    }
    InCorso = std::move(aperto);
    return Giornale(0);
}

QString CartellaGiornali(const QString& cartella)
{
    return BarraFinale(cartella) + ".modifiche/";
}

NomeModifica::NomeModifica(const QString& nome, Quando quando)
{
    QString detto = nome.simplified();
    // "IMPOSTA LAVORI..." opens a window; the change is the item's.
    while (detto.endsWith(u'.') || detto.endsWith(u'\u2026'))
        detto.chop(1);
    detto = detto.trimmed();
    const std::lock_guard guardia(Guardia);
    if (detto.isEmpty() || (quando == Quando::SeSenzaNome && !NomiInVigore.isEmpty()))
        return;
    NomiInVigore << detto;
    m_inVigore = true;
}

NomeModifica::~NomeModifica()
{
    if (!m_inVigore)
        return;
    const std::lock_guard guardia(Guardia);
    NomiInVigore.removeLast();
}

QString NomeModificaInVigore()
{
    const std::lock_guard guardia(Guardia);
    return NomiInVigore.join(" > ");
}

std::vector<ModificaAnnullata> ModificheAnnullate()
{
    const std::lock_guard guardia(GuardiaAnnullate);
    return std::exchange(Annullate, {});
}

namespace {

/// So many names of a change's files, and of changes, keep the message on a screen at 200 %; the folders are all named.
constexpr int MassimoFileDetti = 4;
constexpr std::size_t MassimoModificheDette = 4;

/// The files of one change, a line for each folder: "folder: NAME, NAME", and how many more there were.
QString DescriviFile(const QStringList& file)
{
    QStringList cartelle;
    QHash<QString, QStringList> nomi;
    int detti = 0;
    for (const QString& percorso : file) {
        const QString cartella = QDir::toNativeSeparators(CartellaDelFile(QDir::fromNativeSeparators(percorso)));
        if (!nomi.contains(cartella))
            cartelle << cartella;
        if (detti < MassimoFileDetti || nomi[cartella].isEmpty()) {
            nomi[cartella] << NomeDelFile(QDir::fromNativeSeparators(percorso));
            ++detti;
        }
    }
    QStringList righe;
    for (const QString& cartella : cartelle)
        righe << "    " + cartella + "  " + nomi[cartella].join(", ");
    if (detti < file.size())
        righe << "    " + TraduciFormato("e altri %d file", file.size() - detti);
    return righe.join('\n');
}

} // namespace

QString DescriviModificheAnnullate(const std::vector<ModificaAnnullata>& annullate)
{
    if (annullate.empty())
        return {};
    QStringList voci;
    for (std::size_t n = 0; n < annullate.size() && n < MassimoModificheDette; ++n) {
        const ModificaAnnullata& modifica = annullate[n];
        voci << (modifica.Nome.isEmpty() ? TraduciStringa("Modifica senza nome") : modifica.Nome) + ":\n" +
                    DescriviFile(modifica.File);
    }
    if (annullate.size() > MassimoModificheDette)
        voci << TraduciFormato("e altre %d modifiche", annullate.size() - MassimoModificheDette);
    return TraduciFormato("Il programma si era interrotto durante una modifica, che è stata annullata: i suoi file "
                          "sono di nuovo com'erano prima e quanto fatto va ripetuto.\n\n%s",
                          voci.join("\n\n"));
}

bool Giornale::ModificaInCorso()
{
    const std::lock_guard guardia(Guardia);
    return InCorso != nullptr;
}

Giornale::Giornale(Giornale&& altro) noexcept : m_livello(std::exchange(altro.m_livello, -1)) {}

Giornale::~Giornale()
{
    if (m_livello >= 0)
        std::ignore = Annulla();
}

namespace {

/// Ends the innermost change: its files that the outer one names too are let go of, the others pass to it. The
/// outermost lets go of the journal, or leaves it for the next start when `tenere`.
Esito Chiudi(int livello, bool tenere)
{
    Aperto& aperto = *InCorso;
    if (livello == 0) {
        const Esito eliminato = tenere ? Esito() : EliminaGiornale(aperto.Cartella, aperto.Nome);
        InCorso.reset();
        return eliminato;
    }
    std::erase_if(aperto.Voci, [&](const Voce& voce) {
        const bool lasciata = voce.Livello == livello && !voce.Registrata;
        if (lasciata)
            std::ignore = EliminaFile(aperto.Salvato(voce));
        return lasciata;
    });
    for (Voce& voce : aperto.Voci)
        voce.Livello = std::min(voce.Livello, livello - 1);
    aperto.Livelli = livello - 1;
    return {};
}

/// The reasons of the failures, each on a new line.
QString RipristinaLivello(const Aperto& aperto, int livello, QStringList& falliti)
{
    QString motivi;
    for (auto voce = aperto.Voci.rbegin(); voce != aperto.Voci.rend(); ++voce)
        if (voce->Livello == livello)
            if (const Esito ripristinato = Ripristina(aperto.Salvato(*voce), *voce); !ripristinato) {
                motivi += u'\n' + ripristinato.Motivo();
                falliti << voce->Percorso;
            }
    return motivi;
}

} // namespace

Esito Giornale::Concludi()
{
    std::unique_lock guardia(Guardia);
    const int livello = std::exchange(m_livello, -1);
    if (livello < 0 || !InCorso)
        return {};
    if (livello > 0)
        return Chiudi(livello, false);
    const Aperto& aperto = *InCorso;
    const Esito sicuro =
        SincronizzaCartelleDi(aperto.Voci, [&](const Voce& voce) { return Cambiato(aperto.Salvato(voce), voce); });
    if (sicuro) {
        // A journal that cannot be let go of would take the change back at the next start, which is no failure.
        std::ignore = Chiudi(0, false);
        return {};
    }
    m_livello = livello;
    guardia.unlock();
    const Esito annullato = Annulla();
    return Errore(sicuro.Motivo() + (annullato ? QString() : u'\n' + annullato.Motivo()));
}

Esito Giornale::Annulla()
{
    const std::lock_guard guardia(Guardia);
    const int livello = std::exchange(m_livello, -1);
    if (livello < 0 || !InCorso)
        return {};
    QStringList falliti;
    QString motivi = RipristinaLivello(*InCorso, livello, falliti);
    if (livello == 0) {
        if (const Esito sicuro = SincronizzaCartelleDi(InCorso->Voci, [](const Voce&) { return true; }); !sicuro) {
            motivi += u'\n' + sicuro.Motivo();
        } else if (!falliti.isEmpty()) {
            // The files put back are the user's again: the next start tries only the others.
            const Aperto& aperto = *InCorso;
            std::vector<Voce> rimaste;
            for (const Voce& voce : aperto.Voci)
                if (voce.Registrata && falliti.contains(voce.Percorso))
                    rimaste.push_back(voce);
            std::ignore = TieniSoloRimaste(aperto.Cartella, aperto.Nome,
                                           {.Completo = true,
                                            .Nome = aperto.Descrizione,
                                            .Computer = NomeComputer(),
                                            .Processo = getpid(),
                                            .Voci = aperto.Voci},
                                           rimaste);
        }
    }
    // A journal whose files could not all be put back is left for the next start to try again.
    std::ignore = Chiudi(livello, !motivi.isEmpty());
    return motivi.isEmpty() ? Esito() : Errore(motivi.mid(1));
}

void AnnotaScritturaInPosto(int descrittore, qint64 posizione, qint64 lunghezza)
{
    const std::lock_guard guardia(Guardia);
    struct stat stato {};
    if (!InCorso || lunghezza <= 0 || fstat(descrittore, &stato) != 0)
        return;
    Aperto& aperto = *InCorso;
    bool registrati = false;
    for (Voce& voce : aperto.Voci) {
        if (voce.Stato != StatoVecchio::Collegato || voce.Disco != stato.st_dev || voce.Nodo != stato.st_ino)
            continue;
        // What lies past the old end goes when the file is put back.
        for (const auto& [inizio, fine] :
             NonSalvati(voce, posizione, std::min(posizione + lunghezza, voce.Dimensione))) {
            QByteArray byte(fine - inizio, Qt::Uninitialized);
            const qint64 letti = LeggiDaAperto(descrittore, inizio, byte);
            if (letti < 0) {
                errno = int(-letti);
                throw ErroreDiLettura(voce.Percorso);
            }
            byte.truncate(letti);
            const Tratto& tratto = voce.Tratti.emplace_back(Tratto{.Posizione = inizio, .Byte = byte});
            if (voce.Registrata) {
                aperto.Accoda(BloccoTratto, ContenutoTratto(voce, tratto));
                registrati = true;
            }
        }
    }
    if (registrati)
        aperto.Sincronizza(aperto.File(EstensioneGiornale));
}

Esito RiprendiGiornali(const QString& cartella)
{
    const QString qui = CartellaAssoluta(cartella);
    if (const Esito verificata = VerificaCartellaGiornali(qui); !verificata)
        return Errore(
            TraduciFormato("Impossibile ripristinare i file di una modifica interrotta:\n%s", verificata.Motivo()));
    if (!EsisteCartella(qui))
        return {};
    constexpr QDir::Filters tutti = QDir::Files | QDir::System | QDir::Hidden;
    QString motivi;
    for (const QString& file : QDir(qui).entryList({QString("*") + EstensioneGiornale}, tutti))
        if (const Esito ripreso = Riprendi(qui, file.chopped(qstrlen(EstensioneGiornale))); !ripreso)
            motivi += u'\n' + ripreso.Motivo();
    // A journal whose first block was never whole, and the old files of journals already let go of.
    for (const QString& file : QDir(qui).entryList(tutti)) {
        const QString nome = file.section(u'.', 0, 0);
        if (file.endsWith(EstensioneNuovo)) {
            const int descrittore =
                open(Codifica(qui + file).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
            if (descrittore >= 0 && flock(descrittore, LOCK_EX | LOCK_NB) == 0)
                std::ignore = EliminaGiornale(qui, nome);
            if (descrittore >= 0)
                close(descrittore);
        } else if (!HaGiornale(qui, nome)) {
            std::ignore = EliminaFile(qui + file);
        }
    }
    QDir().rmdir(qui);
    if (motivi.isEmpty())
        return {};
    return Errore(TraduciFormato("Impossibile ripristinare i file di una modifica interrotta:\n%s", motivi.mid(1)));
}

} // namespace korvine
