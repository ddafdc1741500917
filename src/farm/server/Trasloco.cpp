#include "farm/server/Trasloco.h"

#include "platform/CartellaPrivata.h"
#include "platform/File.h"
#include "platform/FileInLettura.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>

namespace korvine {
namespace {

constexpr const char* IntestazioneRegistro = "Trasloco 1";

struct Registro {
    QString Temporanea;
    ChiaveConclusiva Chiave;
    std::vector<PassoTrasloco> Passi;
};

QByteArray Campo(const QString& testo)
{
    return QUrl::toPercentEncoding(testo);
}

QString DaCampo(const QByteArray& campo)
{
    return QUrl::fromPercentEncoding(campo);
}

QByteArray ScriviRegistro(const Registro& registro)
{
    QByteArray testo = QByteArray(IntestazioneRegistro) + '\n';
    testo += "T\t" + Campo(registro.Temporanea) + '\n';
    const ChiaveConclusiva& chiave = registro.Chiave;
    testo += "K\t" + Campo(chiave.FileIni) + '\t' + Campo(chiave.Sezione) + '\t' + Campo(chiave.Chiave) + '\t' +
             Campo(chiave.Valore) + '\n';
    for (const PassoTrasloco& passo : registro.Passi)
        testo += passo.Origine.isEmpty() ? "C\t" + Campo(passo.Destinazione) + '\n'
                                         : "M\t" + Campo(passo.Origine) + '\t' + Campo(passo.Destinazione) + '\n';
    return testo;
}

Risultato<Registro> LeggiRegistro(const QByteArray& testo)
{
    const QList<QByteArray> righe = testo.split('\n');
    if (righe.value(0) != IntestazioneRegistro)
        return Errore("intestazione sconosciuta");
    Registro registro;
    for (const QByteArray& riga : righe.mid(1)) {
        if (riga.isEmpty())
            continue;
        const QList<QByteArray> campi = riga.split('\t');
        const QByteArray& tipo = campi[0];
        if (tipo == "T" && campi.size() == 2)
            registro.Temporanea = DaCampo(campi[1]);
        else if (tipo == "K" && campi.size() == 5)
            registro.Chiave = {DaCampo(campi[1]), DaCampo(campi[2]), DaCampo(campi[3]), DaCampo(campi[4])};
        else if (tipo == "C" && campi.size() == 2)
            registro.Passi.push_back({{}, DaCampo(campi[1])});
        else if (tipo == "M" && campi.size() == 3)
            registro.Passi.push_back({DaCampo(campi[1]), DaCampo(campi[2])});
        else
            return Errore(TraduciFormato("riga non valida: %.60s", QString::fromUtf8(riga)));
    }
    return registro;
}

/// A move whose origin is gone and whose destination is there. Where a copy had to stand in for the rename, a kill
/// may leave both: that counts as not done.
bool Fatto(const PassoTrasloco& passo)
{
    return QFileInfo::exists(passo.Destinazione) && (passo.Origine.isEmpty() || !QFileInfo::exists(passo.Origine));
}

/// Whether a destination that stands beside its origin is the copy that a kill cut short before the origin went,
/// rather than the file that an earlier step has yet to put aside.
bool CopiaInterrotta(const std::vector<PassoTrasloco>& passi, std::size_t passo)
{
    const QString& destinazione = passi[passo].Destinazione;
    for (std::size_t prima = 0; prima < passo; ++prima)
        if (passi[prima].Origine == destinazione)
            return QFileInfo::exists(passi[prima].Destinazione);
    return true;
}

/// Takes back, latest first, whatever of the steps was done; each undone step leaves the state that the one before
/// it left, so an undo cut short can be taken up again.
Esito Disfa(const std::vector<PassoTrasloco>& passi)
{
    Esito esito;
    for (std::size_t i = passi.size(); i-- > 0;) {
        const PassoTrasloco& passo = passi[i];
        if (passo.Origine.isEmpty()) {
            QDir().rmdir(passo.Destinazione);
            continue;
        }
        Esito fatto;
        if (Fatto(passo))
            fatto = SpostaFile(passo.Destinazione, passo.Origine);
        else if (QFileInfo::exists(passo.Origine) && QFileInfo::exists(passo.Destinazione) && CopiaInterrotta(passi, i))
            fatto = EliminaFile(passo.Destinazione);
        if (!fatto && esito)
            esito = fatto;
    }
    return esito;
}

/// The folders whose names the steps changed.
std::set<QString> CartelleToccate(const Registro& registro)
{
    std::set<QString> cartelle;
    for (const PassoTrasloco& passo : registro.Passi)
        for (const QString& file : {passo.Origine, passo.Destinazione})
            if (!file.isEmpty())
                cartelle.insert(CartellaDelFile(file));
    return cartelle;
}

/// Makes the present names of every folder touched sure on disk, then lets go of the record and what was staged.
Esito Chiudi(const QString& cartella, const Registro& registro)
{
    for (const QString& toccata : CartelleToccate(registro))
        if (QFileInfo(toccata).isDir())
            if (const Esito sicuro = SincronizzaCartella(toccata); !sicuro)
                return sicuro;
    if (const Esito eliminato = EliminaFile(FileRegistroTrasloco(cartella)); !eliminato)
        return eliminato;
    std::ignore = SincronizzaCartella(cartella);
    if (!registro.Temporanea.isEmpty())
        std::ignore = EliminaCartellaPrivata(registro.Temporanea);
    return {};
}

Esito ScriviChiave(const ChiaveConclusiva& chiave)
{
    if (chiave.FileIni.isEmpty())
        return {};
    FileIni ini(chiave.FileIni);
    return ini.ScriviTesto(chiave.Sezione, chiave.Chiave, chiave.Valore) ? Esito() : ini.Stato();
}

/// Whether `percorso` lies below `cartella`, once the steps up and down its name are taken.
bool Dentro(const QString& cartella, const QString& percorso)
{
    return QDir::cleanPath(percorso).startsWith(QDir::cleanPath(cartella) + u'/');
}

/// The first name of the record that lies outside the program folder, which no move of its own names; empty when
/// every step, the key's file and the temporary folder lie inside it.
QString NomeEstraneo(const QString& cartella, const Registro& registro)
{
    QStringList nomi{registro.Temporanea, registro.Chiave.FileIni};
    for (const PassoTrasloco& passo : registro.Passi)
        nomi << passo.Origine << passo.Destinazione;
    nomi.removeAll(QString());
    const auto fuori = std::ranges::find_if(nomi, [&](const QString& nome) { return !Dentro(cartella, nome); });
    if (fuori != nomi.end())
        return *fuori;
    const auto registroStesso = std::ranges::find_if(nomi, [&](const QString& nome) {
        return UgualiSenzaCaso(QDir::cleanPath(nome), QDir::cleanPath(FileRegistroTrasloco(cartella)));
    });
    return registroStesso != nomi.end() ? *registroStesso : QString();
}

/// The record's bytes, from a plain file of this user's, never through a link: one that another user could have put
/// in a program folder that others may write says nothing of this user's move.
Risultato<QByteArray> LeggiRegistroProprio(const QString& file)
{
    struct stat nome {};
    if (lstat(QFile::encodeName(RisolviPercorso(file)).constData(), &nome) != 0 || !S_ISREG(nome.st_mode))
        return ErroreNonNormale(file);
    FileInLettura lettura;
    if (const Esito aperto = lettura.Apri(file); !aperto)
        return Errore(aperto.Motivo());
    struct stat aperto {};
    if (fstat(lettura.handle(), &aperto) != 0 || aperto.st_ino != nome.st_ino || aperto.st_dev != nome.st_dev)
        return ErroreNonNormale(file);
    if (aperto.st_uid != geteuid())
        return Errore(TraduciFormato("Il file %s non è dell'utente: non viene seguito", file));
    return lettura.readAll();
}

} // namespace

QString FileRegistroTrasloco(const QString& cartella)
{
    return BarraFinale(cartella) + "Trasloco.lst";
}

Trasloco::Trasloco(QString cartella, QString riserva, QString temporanea)
    : m_cartella(BarraFinale(cartella)), m_riserva(BarraFinale(riserva)), m_temporanea(std::move(temporanea))
{
}

bool Trasloco::Ritirato(const QString& percorso) const
{
    return std::ranges::any_of(m_passi, [&](const PassoTrasloco& passo) { return passo.Origine == percorso; });
}

void Trasloco::Muovi(const QString& origine, const QString& destinazione)
{
    m_passi.push_back({origine, destinazione});
}

void Trasloco::Ritira(const QString& percorso)
{
    const QString file = m_cartella + percorso;
    if (QFileInfo(file).isFile() && !Ritirato(file))
        Muovi(file, m_riserva + percorso);
}

Esito Trasloco::Prevedi(const QString& origine, const QString& percorso)
{
    QString cartella;
    for (const QString& parte : percorso.split(u'/').mid(0, percorso.count(u'/'))) {
        cartella += parte;
        const QString qui = m_cartella + cartella;
        Ritira(cartella);
        const bool fatta = std::ranges::any_of(
            m_passi, [&](const PassoTrasloco& passo) { return passo.Origine.isEmpty() && passo.Destinazione == qui; });
        if ((!QFileInfo::exists(qui) || Ritirato(qui)) && !fatta)
            m_passi.push_back({{}, qui});
        cartella += u'/';
    }
    const QString destinazione = m_cartella + percorso;
    if (UgualiSenzaCaso(destinazione, FileRegistroTrasloco(m_cartella)))
        return Errore(TraduciFormato("Nome di file non valido: %s", percorso));
    // Two files for one name would leave the later in place of the earlier.
    if (const auto gemello = std::ranges::find_if(m_passi,
                                                  [&](const PassoTrasloco& passo) {
                                                      return !passo.Origine.isEmpty() &&
                                                             UgualiSenzaCaso(passo.Destinazione, destinazione);
                                                  });
        gemello != m_passi.end())
        return Errore(
            TraduciFormato("I file %s e %s andrebbero allo stesso nome %s: l'aggiornamento non viene installato",
                           gemello->Origine, origine, percorso));
    if (QFileInfo(destinazione).isDir())
        return Errore(TraduciFormato("Al posto del file %s c'è una cartella", destinazione));
    Ritira(percorso);
    Muovi(origine, destinazione);
    return {};
}

Esito Trasloco::Esegui(const ChiaveConclusiva& chiave)
{
    const Registro registro{m_temporanea, chiave, m_passi};
    if (const Esito scritto = ScriviFile(FileRegistroTrasloco(m_cartella), ScriviRegistro(registro)); !scritto)
        return scritto;
    // The record's own name must be on the disk before the first step.
    Esito esito = SincronizzaCartella(m_cartella);
    for (std::size_t i = 0; esito && i < m_passi.size(); ++i) {
        const PassoTrasloco& passo = m_passi[i];
        esito = CreaCartella(passo.Origine.isEmpty() ? passo.Destinazione : CartellaDelFile(passo.Destinazione));
        if (esito && !passo.Origine.isEmpty())
            esito = SpostaFile(passo.Origine, passo.Destinazione);
    }
    if (esito)
        esito = ScriviChiave(chiave);
    if (!esito)
        std::ignore = Disfa(m_passi);
    // A record that cannot be let go of is taken up at the next start.
    std::ignore = Chiudi(m_cartella, registro);
    return esito;
}

Esito RiprendiTrasloco(const QString& cartella)
{
    const QString file = FileRegistroTrasloco(cartella);
    if (!QFileInfo::exists(file))
        return {};
    const Risultato<QByteArray> testo = LeggiRegistroProprio(file);
    const Risultato<Registro> registro = testo ? LeggiRegistro(*testo) : Risultato<Registro>(Errore(testo.Motivo()));
    if (!registro)
        return Errore(
            TraduciFormato("Impossibile riprendere l'aggiornamento interrotto (%s): %s", file, registro.Motivo()));
    if (const QString estraneo = NomeEstraneo(cartella, *registro); !estraneo.isEmpty())
        return Errore(TraduciFormato(
            "Impossibile riprendere l'aggiornamento interrotto (%s): nomina %s, fuori dalla cartella del programma, e non viene seguito",
            file, estraneo));
    // The steps ran in order: when the last one is done, so is every other.
    const bool concluso = registro->Passi.empty() || Fatto(registro->Passi.back());
    Esito esito = concluso ? ScriviChiave(registro->Chiave) : Disfa(registro->Passi);
    if (esito)
        esito = Chiudi(cartella, *registro);
    if (!esito)
        return Errore(
            TraduciFormato("Impossibile riprendere l'aggiornamento interrotto (%s): %s", file, esito.Motivo()));
    return {};
}

} // namespace korvine
