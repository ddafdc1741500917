/*
 * Takes paths apart as plain strings and finds their entries on disk whatever the case of their
 * names. The string routines rest on InizioNome, which accepts either slash, while those that ask
 * the disk first pass through RisolviPercorso, which corrects one name at a time. Other routines
 * make names fit to show in messages or check that they stay within a folder. ElencaFile joins
 * these pieces: it resolves the folder, matches the names against the mask and filters by
 * attributes.
 */
#include "platform/Percorsi.h"

#include "platform/Testo.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>

namespace korvine {

namespace {

// Hidden and System are needed for names that begin with a point and for pipes, devices and broken
// links, which Qt otherwise leaves out.
constexpr QDir::Filters OgniVoce = QDir::AllEntries | QDir::Hidden | QDir::System;

// Gives 7 for "Lavori\Vigna.krw". Without a slash both searches give -1, so the result is 0 and
// the whole text is the name.
qsizetype InizioNome(const QString& percorso)
{
    return std::max(percorso.lastIndexOf(u'/'), percorso.lastIndexOf(u'\\')) + 1;
}

/// The spelling on disk of a name in a folder, which is empty or ends in a slash.
QString NomeSuDisco(const QString& cartella, const QString& nome)
{
    // Empty names come from a leading, doubled or final slash and must stay empty. An exact match
    // wins over any other spelling.
    if (nome.isEmpty() || QFileInfo::exists(cartella + nome))
        return nome;
    // Of names that differ only by case, the same one wins every time.
    QString trovato;
    // The added point makes an empty folder mean the current one.
    for (QDirIterator voci(cartella + u'.', OgniVoce); voci.hasNext();) {
        const QString voce = NomeDelFile(voci.next());
        // The lowest in code order is kept, since the iterator promises no order: "vigna.krw"
        // finds "VIGNA.krw" before "Vigna.krw".
        if (voce.compare(nome, Qt::CaseInsensitive) == 0 && (trovato.isEmpty() || voce < trovato))
            trovato = voce;
    }
    return trovato.isEmpty() ? nome : trovato;
}

// On a mismatch the last asterisk takes one more character and matching resumes after it. With
// "abab" and "*ab", the first "ab" uses up the mask too early, so the asterisk grows to cover "ab"
// and the second pair matches. Earlier asterisks need no retry, as their shortest match leaves the
// most room for the rest.
bool CorrispondeAiJolly(const QString& nome, const QString& maschera)
{
    qsizetype nelNome = 0;
    qsizetype nellaMaschera = 0;
    qsizetype dopoAsterisco = -1;
    qsizetype ripresa = 0;
    while (nelNome < nome.size()) {
        const QChar atteso = nellaMaschera < maschera.size() ? maschera[nellaMaschera] : QChar();
        if (atteso == u'*') {
            dopoAsterisco = ++nellaMaschera;
            ripresa = nelNome;
        } else if (atteso == u'?' || atteso.toCaseFolded() == nome[nelNome].toCaseFolded()) {
            ++nellaMaschera;
            ++nelNome;
        } else if (dopoAsterisco >= 0) {
            nellaMaschera = dopoAsterisco;
            nelNome = ++ripresa;
        } else {
            return false;
        }
    }
    // Once the name is used up, what is left of the mask must match nothing: "abc" fits "abc**"
    // but not "abc?".
    return std::ranges::all_of(QStringView(maschera).mid(nellaMaschera), [](QChar c) { return c == u'*'; });
}

// A writable pipe that is not hidden gets no letter, so ElencaFile lists it with "T" alone.
QString Attributi(const QFileInfo& voce)
{
    QString lettere;
    if (voce.isDir())
        lettere += u'D';
    if (!voce.permission(QFile::WriteOwner))
        lettere += u'R';
    if (voce.isHidden())
        lettere += u'H';
    if (voce.isFile())
        lettere += u'A';
    return lettere;
}

} // namespace

QString NormalizzaPercorso(QString percorso)
{
    return percorso.replace(u'\\', u'/');
}

QString BarraFinale(const QString& percorso)
{
    const QString cartella = NormalizzaPercorso(TagliaSpazi(percorso));
    return cartella.isEmpty() || cartella.endsWith(u'/') ? cartella : cartella + u'/';
}

QString RisolviPercorso(const QString& percorso)
{
    const QString normale = NormalizzaPercorso(percorso);
    if (normale.isEmpty() || QFileInfo::exists(normale))
        return normale;
    // Each name is sought in the folder already corrected: "lavori/vigna.krw" grows to "Lavori/",
    // then "Lavori/Vigna.krw/", and loses the last slash. An absolute path starts with an empty
    // name, which gives its "/".
    QString risolto;
    for (const QString& nome : normale.split(u'/'))
        risolto += NomeSuDisco(risolto, nome) + u'/';
    return risolto.chopped(1);
}

bool EsisteFile(const QString& percorso)
{
    const QFileInfo voce(RisolviPercorso(percorso));
    return voce.exists() && !voce.isDir();
}

bool EsisteCartella(const QString& percorso)
{
    return QFileInfo(RisolviPercorso(percorso)).isDir();
}

QString CartellaDelFile(const QString& percorso)
{
    return NormalizzaPercorso(percorso.left(InizioNome(percorso)));
}

QString NomeDelFile(const QString& percorso)
{
    return percorso.mid(InizioNome(percorso));
}

QString NomeSenzaEstensione(const QString& percorso)
{
    return CambiaEstensione(NomeDelFile(percorso), {});
}

QString EstensioneDelFile(const QString& percorso)
{
    const qsizetype punto = percorso.lastIndexOf(u'.');
    // A point in a folder does not count: "Lavori.2/Vigna" has no extension. In ".krw" the whole
    // name is the extension.
    return punto >= InizioNome(percorso) ? percorso.mid(punto) : QString();
}

QString CambiaEstensione(const QString& percorso, const QString& estensione)
{
    return percorso.chopped(EstensioneDelFile(percorso).size()) + estensione;
}

bool HaEstensione(const QString& percorso, const QString& estensione)
{
    return UgualiSenzaCaso(EstensioneDelFile(percorso), estensione);
}

bool HaCaratteriNascosti(QStringView testo)
{
    // By code point: some format characters lie beyond the first plane. Not only the controls below the blank:
    // DEL and the second set too.
    return std::ranges::any_of(testo.toUcs4(), [](char32_t c) {
        const QChar::Category categoria = QChar::category(c);
        return categoria == QChar::Other_Control || categoria == QChar::Other_Format;
    });
}

namespace {

// An override character becomes "U+202E" and a tab "U+0009", unless `righe` keeps it; codes beyond
// four digits are written in full.
QString ConCodici(QStringView testo, bool righe)
{
    QString mostrato;
    for (const char32_t c : testo.toUcs4()) {
        const QChar::Category categoria = QChar::category(c);
        const bool spazio = righe && (c == u'\n' || c == u'\r' || c == u'\t');
        if (!spazio && (categoria == QChar::Other_Control || categoria == QChar::Other_Format || !QChar::isPrint(c)))
            mostrato += "U+" + QString::number(c, 16).toUpper().rightJustified(4, u'0');
        else
            mostrato += QString::fromUcs4(&c, 1);
    }
    return mostrato;
}

} // namespace

QString TestoVisibile(QStringView testo)
{
    return ConCodici(testo, false);
}

QString MotivoDelFile(const QString& file, const QString& motivo)
{
    const QString nome = TestoVisibile(NomeDelFile(file));
    // The reason is compared with the visible form of the name. An empty name adds no line, since
    // every text starts with it.
    return motivo.startsWith(nome) ? motivo : nome + u'\n' + motivo;
}

QString RigheVisibili(QStringView testo)
{
    return ConCodici(testo, true);
}

bool NomeFileNellaCartella(const QString& nome)
{
    // Blankness and dots are judged on the trimmed name, so " .. " is refused too.
    const QStringView nudo = VistaSenzaSpazi(nome);
    return !nudo.isEmpty() && nudo != u"." && nudo != u".." && !nome.contains(u'/') && !nome.contains(u'\\') &&
           std::ranges::none_of(nome.toUcs4(), [](char32_t c) { return QChar::category(c) == QChar::Other_Control; });
}

bool NomeFileSicuro(const QString& nome)
{
    return NomeFileNellaCartella(nome) && !HaCaratteriNascosti(nome);
}

bool CorrispondeAMaschera(const QString& nome, const QString& maschera)
{
    // The second try drops ".*", so "Vigna.*" also matches "Vigna" and "*.*" becomes "*".
    return CorrispondeAiJolly(nome, maschera) ||
           (maschera.endsWith(u".*") && CorrispondeAiJolly(nome, maschera.chopped(2)));
}

std::vector<VoceCartella> ElencaFile(const QString& maschera, const QString& filtro)
{
    // Only the folder is resolved on disk; the last part is a mask. One that ends in a slash has
    // an empty mask and lists nothing.
    const QString cartella = RisolviPercorso(CartellaDelFile(maschera));
    const QString modello = NomeDelFile(maschera);
    const QString volute = ConvertiMaiuscolo(filtro);
    const auto voluta = [&](QChar lettera) { return volute.contains(lettera); };

    std::vector<VoceCartella> voci;
    for (const QString& nome : QDir(cartella + u'.').entryList(OgniVoce, QDir::Name | QDir::IgnoreCase)) {
        if (!CorrispondeAMaschera(nome, modello))
            continue;
        const QFileInfo voce(cartella + nome);
        const QString attributi = Attributi(voce);
        // One shared letter is enough: "rh" keeps entries that are read-only or hidden.
        if (voluta(u'T') || std::ranges::any_of(attributi, voluta))
            voci.push_back({cartella + nome, attributi, voce.isFile() ? voce.size() : 0, voce.lastModified()});
    }
    return voci;
}

} // namespace korvine
