/*
 * Works on texts one UTF-16 unit at a time: trimming, fields, alignment, case and replacement.
 * Case changes go through `Maiuscola` and `Minuscola`, which settle ASCII by arithmetic and take
 * the rest from a table built once, at the first character beyond ASCII. One unit gives exactly
 * one unit, so a change of case never alters a length; the comparisons and `SostituisciTesto`
 * count on that. Nothing but that table is kept between calls.
 */
#include "platform/Testo.h"

#include "platform/PagineCodici.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace korvine {

namespace {

/// The other case of the letters beyond ASCII, where a name may take it. A letter keeps its case when some
/// single-byte page that names are written in holds it but not its other case (`ß`, `µ`, and `ÿ`, which ISO-8859-1
/// holds without `Ÿ`): the name then still fits its field in every page that held it. The Arabic page is left out:
/// it holds a few small French letters without their capitals, which would keep them small everywhere.
class CambiCaso {
public:
    CambiCaso()
    {
        constexpr int Pagine[] = {1250, 1251, 1252, 1253, 1254, 1255, 1257, 1258, 28591};
        std::vector<std::u16string> caratteri;
        for (const int numero : Pagine) {
            const std::optional<PaginaCodici> pagina = PaginaCodici::DaNumero(numero);
            // A page that cannot be had sets no condition: the remaining ones decide.
            if (!pagina)
                continue;
            std::u16string tenuti;
            for (int byte = 0x80; byte <= 0xFF; ++byte)
                if (const QString c = pagina->Decodifica(QByteArray(1, char(byte))); c.size() == 1)
                    tenuti.push_back(c.front().unicode());
            caratteri.push_back(std::move(tenuti));
        }
        // A page without `da` has no say, so a letter that no page holds may change freely. `ÿ` to
        // `Ÿ` fails on 28591, and one page is enough. An ASCII target must pass without a search,
        // since `caratteri` holds only what the bytes from 0x80 up decode to: `ı` to `I` would
        // otherwise be refused.
        const auto ammesso = [&](char16_t da, char16_t a) {
            return a < 0x80 || std::ranges::all_of(caratteri, [&](const std::u16string& pagina) {
                       return pagina.find(da) == std::u16string::npos || pagina.find(a) != std::u16string::npos;
                   });
        };
        // The counter must be wider than 16 bits: a `char16_t` would wrap from 0xFFFF to 0 and the
        // loop would not end.
        for (char32_t codice = 0x80; codice <= 0xFFFF; ++codice) {
            const QChar c{char16_t(codice)};
            if (c.isSurrogate() || !c.isLetter())
                continue;
            if (const char16_t su = c.toUpper().unicode(); su != codice && ammesso(char16_t(codice), su))
                m_maiuscole[char16_t(codice)] = su;
            if (const char16_t giu = c.toLower().unicode(); giu != codice && ammesso(char16_t(codice), giu))
                m_minuscole[char16_t(codice)] = giu;
        }
    }

    char16_t Maiuscola(char16_t codice) const { return Cerca(m_maiuscole, codice); }
    char16_t Minuscola(char16_t codice) const { return Cerca(m_minuscole, codice); }

private:
    // A character without an entry comes back as it is, so the tables need to hold only the
    // letters that change.
    static char16_t Cerca(const std::unordered_map<char16_t, char16_t>& cambi, char16_t codice)
    {
        const auto trovato = cambi.find(codice);
        return trovato == cambi.end() ? codice : trovato->second;
    }

    std::unordered_map<char16_t, char16_t> m_maiuscole;
    std::unordered_map<char16_t, char16_t> m_minuscole;
};

const CambiCaso& Cambi()
{
    static const CambiCaso cambi;
    return cambi;
}

char16_t Maiuscola(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    if (codice < 0x80)
        return codice >= u'a' && codice <= u'z' ? codice - (u'a' - u'A') : codice;
    return Cambi().Maiuscola(codice);
}

char16_t Minuscola(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    if (codice < 0x80)
        return codice >= u'A' && codice <= u'Z' ? codice + (u'a' - u'A') : codice;
    return Cambi().Minuscola(codice);
}

// Steps from separator to separator. In "a,b,c" field 2 takes one turn: `inizio` goes from 0 to 2
// and `fine` from 1 to 3, which gives "b". The last field has no separator after it, and the
// length -1 then takes the rest. `salto` is apart from the separator's length because
// `CampoStringa` always skips one character: field 2 of "a::b" is ":b" there, but "b" from
// `EstraiCampo`.
QString Campo(const QString& testo, QStringView separatore, qsizetype salto, int numero)
{
    if (numero < 1)
        return {};
    qsizetype inizio = 0;
    qsizetype fine = testo.indexOf(separatore);
    while (--numero > 0) {
        if (fine < 0)
            return {};
        inizio = fine + salto;
        fine = testo.indexOf(separatore, inizio);
    }
    return testo.mid(inizio, fine < 0 ? -1 : fine - inizio);
}

} // namespace

// The result points into the caller's text and must not outlive it. Only codes up to U+0020 are
// cut; a no-break space stays.
QStringView VistaSenzaSpazi(QStringView testo)
{
    while (!testo.isEmpty() && testo.front() <= u' ')
        testo = testo.sliced(1);
    while (!testo.isEmpty() && testo.back() <= u' ')
        testo.chop(1);
    return testo;
}

QString TagliaSpazi(const QString& testo)
{
    const QStringView tagliato = VistaSenzaSpazi(testo);
    // With nothing to cut, the text itself is returned, which shares its data instead of copying
    // it.
    return tagliato.size() == testo.size() ? testo : tagliato.toString();
}

QString ConvertiMaiuscolo(QString testo)
{
    std::ranges::transform(testo, testo.begin(), Maiuscola);
    return testo;
}

QString ChiaveNome(const QString& testo)
{
    return ConvertiMaiuscolo(TagliaSpazi(testo));
}

// Only a plain space starts a new word: "PORTA-FINESTRA d'angolo" becomes "Porta-finestra
// D'angolo". Starting `precedente` as a space raises the first letter too.
QString CapitalizzaParole(const QString& testo)
{
    QString parole = TagliaSpazi(testo);
    QChar precedente = u' ';
    for (QChar& carattere : parole) {
        carattere = precedente == u' ' ? Maiuscola(carattere) : Minuscola(carattere);
        precedente = carattere;
    }
    return parole;
}

int ConfrontaSenzaCaso(const QString& a, const QString& b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, Maiuscola, Maiuscola);
    // One text has run out: the shorter sorts first, as "ab" before "ABC" (0 - 1 = -1), and both
    // at their end give 0. Past this point both iterators can be read.
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    // The order is that of the character codes, not of an alphabet: "Z" comes before "À".
    return Maiuscola(*inA) - Maiuscola(*inB);
}

bool UgualiSenzaCaso(const QString& a, const QString& b)
{
    return a.size() == b.size() && ConfrontaSenzaCaso(a, b) == 0;
}

QString CampoStringa(const QString& testo, int numero, const QString& separatore)
{
    return Campo(testo, separatore.isEmpty() ? QStringView(u",") : QStringView(separatore), 1, numero);
}

QString EstraiCampo(const QString& testo, const QString& separatore, int numero)
{
    // Without a separator the whole text is field 1, and there is no other.
    if (separatore.isEmpty())
        return numero == 1 ? testo : QString();
    return Campo(testo, separatore, separatore.size(), numero);
}

QString CentraStringa(const QString& testo, int larghezza, QChar riempimento)
{
    // An odd blank goes to the right: "abc" in 10 gets 3 before it and 4 after. A text that is too
    // long gets no margin and is cut by `AllineaASinistra`.
    const qsizetype margine = std::max<qsizetype>(0, (larghezza - testo.size()) / 2);
    return AllineaASinistra(QString(margine, riempimento) + testo, larghezza, riempimento);
}

QString AllineaADestra(const QString& testo, int larghezza, QChar riempimento)
{
    // A text that is too long keeps its beginning even here: "abcdef" in 3 gives "abc". A negative
    // width counts as 0 and gives an empty text.
    return testo.rightJustified(std::max(0, larghezza), riempimento, true);
}

QString AllineaASinistra(const QString& testo, int larghezza, QChar riempimento)
{
    return testo.leftJustified(std::max(0, larghezza), riempimento, true);
}

// Searches in `dove` but copies from `testo`, so what is not replaced keeps its case; the
// positions fit both because their lengths are equal. With "-" to "x" in "a-b-c-d", `Prima` 2 and
// `Massimo` 1, the dash at 1 is only counted, the one at 3 is replaced, and the rest is copied
// from 4: "a-bXc-d".
QString SostituisciTesto(const QString& testo, const QString& cercato, const QString& sostituto,
                         const OpzioniSostituzione& opzioni)
{
    // An empty search text would match without moving `posizione` forward.
    if (cercato.isEmpty())
        return testo;
    const auto forma = [&](const QString& t) { return opzioni.DistingueMaiuscole ? t : ConvertiMaiuscolo(t); };
    const QString dove = forma(testo);
    const QString cosa = forma(cercato);
    const QString nuovo = forma(sostituto);

    QString risultato;
    qsizetype copiati = 0;
    int trovate = 0;
    int sostituite = 0;
    for (qsizetype posizione = dove.indexOf(cosa); posizione >= 0 && sostituite < opzioni.Massimo;
         posizione = dove.indexOf(cosa, posizione + cosa.size())) {
        // A skipped occurrence leaves `copiati` alone, so its text goes out with the next piece
        // copied.
        if (++trovate < opzioni.Prima)
            continue;
        risultato.append(QStringView(testo).sliced(copiati, posizione - copiati)).append(nuovo);
        copiati = posizione + cosa.size();
        ++sostituite;
    }
    return risultato.append(QStringView(testo).sliced(copiati));
}

bool IniziaConCifra(const QString& testo)
{
    return !testo.isEmpty() && CifraAscii(testo.front());
}

// Accented letters such as "È" do not count, as their upper case lies beyond Z. An empty text
// gives 0, which fails the test.
bool IniziaConLettera(const QString& testo)
{
    const char16_t prima = testo.isEmpty() ? 0 : Maiuscola(testo.front());
    return prima >= u'A' && prima <= u'Z';
}

QString FiltraCifre(QString testo)
{
    // Signs and commas go too: "-1.5 m" gives "1.5", but "1,5" gives "15".
    return testo.removeIf([](QChar carattere) { return !CifraAscii(carattere) && carattere != u'.'; });
}

QString TestoSenzaAcceleratori(const QString& didascalia)
{
    QString testo;
    testo.reserve(didascalia.size());
    // A pair is consumed together, so its second "&" is not taken for a mark: "&&&x" gives "&x". A
    // single "&" at the end is dropped.
    for (qsizetype i = 0; i < didascalia.size(); ++i) {
        if (didascalia[i] != u'&')
            testo += didascalia[i];
        else if (i + 1 < didascalia.size() && didascalia[i + 1] == u'&')
            testo += didascalia[++i];
    }
    return testo;
}

} // namespace korvine
