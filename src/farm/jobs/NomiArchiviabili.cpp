/*
 * Fits names and texts to the archive's code page and field widths. Letters are adapted first and
 * the result is then cut, because the cut measures the bytes that the page gives each character.
 * `NomiCambiati` runs these steps for an import, counts what they changed and keeps the first
 * example of each kind for its report.
 */
#include "farm/jobs/NomiArchiviabili.h"

#include "platform/Codifica.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

// Figures and separators at the end tell apart names that begin alike, so shortening takes letters
// before them.
bool Distingue(QChar carattere)
{
    return carattere.isDigit() || carattere == u'_' || carattere == u'-' || carattere == u'.' || carattere == u' ';
}

// Keeps the two halves of a surrogate pair together; a high half at the very end of the text
// counts as one.
qsizetype LunghezzaCarattere(const QString& testo, qsizetype i)
{
    return testo[i].isHighSurrogate() && i + 1 < testo.size() ? 2 : 1;
}

/// Where the end of figures and separators begins.
qsizetype InizioCoda(const QString& nome)
{
    // "CAMPO 12" gives 5, a name of figures alone gives 0, and one that ends in a letter gives its
    // size, that is, an empty tail.
    qsizetype inizio = nome.size();
    while (inizio > 0 && Distingue(nome[inizio - 1]))
        --inizio;
    return inizio;
}

} // namespace

QString InPagina(const QString& letto, const PaginaCodici& pagina)
{
    if (pagina.Mancante(letto).isEmpty())
        return letto;
    // Composed first, so that a letter typed with a separate accent is judged as one character;
    // otherwise the accent alone could end up as "_".
    const QString testo = letto.normalized(QString::NormalizationForm_C);
    const auto inPagina = [&](const QString& carattere) { return pagina.Codifica(carattere).has_value(); };
    QString adattato;
    for (qsizetype i = 0; i < testo.size();) {
        const QString carattere = testo.mid(i, LunghezzaCarattere(testo, i));
        i += carattere.size();
        if (inPagina(carattere)) {
            adattato += carattere;
            continue;
        }
        // In Windows-1252 "ő" splits into "o" and a mark and becomes "o"; "ł" does not split and
        // becomes "_".
        const QString scomposto = carattere.normalized(QString::NormalizationForm_D);
        const bool lettera =
            !scomposto.isEmpty() && scomposto.front().isLetter() && inPagina(scomposto.first(1)) &&
            std::ranges::all_of(QStringView(scomposto).sliced(1), [](QChar segno) { return segno.isMark(); });
        adattato += lettera ? scomposto.first(1) : QString(u'_');
    }
    return adattato;
}

QString InWindows1252(const QString& testo)
{
    return InPagina(testo, PaginaCodici());
}

QString TagliaAlCampo(const QString& testo, int larghezza, const PaginaCodici& pagina)
{
    // Here a width of zero or less means no limit, whereas `AccorciaNome` returns an empty name
    // for it.
    if (larghezza <= 0)
        return testo;
    // One byte a letter is the rule of every page but a few; the text is measured only where it may be longer.
    if (testo.size() <= larghezza && (pagina.Windows1252() || testo.toUtf8().size() <= larghezza))
        return testo;
    QString tagliato;
    qsizetype byte = 0;
    for (qsizetype i = 0; i < testo.size();) {
        const QString carattere = testo.mid(i, LunghezzaCarattere(testo, i));
        const std::optional<QByteArray> codice = pagina.Codifica(carattere);
        // Counted before the character is added, so one of several bytes is never split: a width
        // of 5 keeps two letters of two bytes. A character that the page lacks counts as one byte.
        byte += codice ? codice->size() : 1;
        if (byte > larghezza)
            break;
        tagliato += carattere;
        i += carattere.size();
    }
    return tagliato;
}

QString AccorciaNome(const QString& nome, int larghezza)
{
    if (nome.size() <= larghezza)
        return nome;
    if (larghezza <= 0)
        return {};
    // "VIGNETO GRANDE 12" at width 10 keeps the tail " 12" and seven characters from the front:
    // "VIGNETO 12". A tail longer than the width keeps its last characters.
    const QString coda = nome.mid(std::max(InizioCoda(nome), nome.size() - larghezza));
    return nome.left(larghezza - coda.size()) + coda;
}

std::optional<QString> NomeCheEntra(const QString& nome, int larghezza,
                                    const std::function<bool(const QString&)>& inUso)
{
    if (nome.size() <= larghezza && !inUso(nome))
        return nome;
    // The tail is held to one less than the width, leaving room for a character of the front.
    const QString coda = nome.mid(std::max(InizioCoda(nome), nome.size() - larghezza + 1));
    for (int numero = 1; numero < 1000; ++numero) {
        // The first try has no mark and is just the shortened name. "FILA 12", already in use at
        // width 8, becomes "FIL~2 12".
        const QString segno = numero == 1 ? QString() : '~' + QString::number(numero);
        const qsizetype testa = std::min(nome.size() - coda.size(), larghezza - coda.size() - segno.size());
        // Higher numbers never have shorter marks, so once one does not fit there is no use in
        // going on.
        if (testa < 0)
            return std::nullopt;
        if (QString candidato = nome.left(testa) + segno + coda; !candidato.isEmpty() && !inUso(candidato))
            return candidato;
    }
    return std::nullopt;
}

void NomiCambiati::Esempi::Conta(const QString& prima, const QString& dopo)
{
    // A letter typed as its base and its accents, stored as the one letter, reads as it did.
    if (prima == dopo || prima.normalized(QString::NormalizationForm_C) == dopo)
        return;
    // Later changes raise the count but leave the first example in place.
    if (Numero++ == 0) {
        Prima = prima;
        Dopo = dopo;
    }
}

void NomiCambiati::Conta(const QString& prima, const QString& dopo)
{
    m_lettere.Conta(prima, dopo);
}

void NomiCambiati::ContaTaglio(const QString& intero, const QString& tagliato)
{
    m_tagli.Conta(intero, tagliato);
}

QString NomiCambiati::Adatta(const QString& testo, int larghezza, const PaginaCodici& pagina)
{
    const QString lettere = InPagina(testo, pagina);
    const QString tagliato = TagliaAlCampo(lettere, larghezza, pagina);
    // A text both adapted and cut is counted once, among the cuts, with its text as received for
    // the example.
    if (tagliato != lettere)
        ContaTaglio(testo, tagliato);
    else
        Conta(testo, lettere);
    return tagliato;
}

QString NomiCambiati::SuUnaRiga(const QString& testo)
{
    QString riga = testo;
    // One space for each control character, so the length stays the same and "\r\n" leaves two
    // spaces.
    for (QChar& carattere : riga)
        if (carattere.category() == QChar::Other_Control)
            carattere = u' ';
    m_righe.Conta(testo, riga);
    return riga;
}

QString NomiCambiati::AdattaSuUnaRiga(const QString& testo, int larghezza, const PaginaCodici& pagina)
{
    // The breaks go first and have a count of their own, so one text may appear in two parts of
    // the report.
    return Adatta(SuUnaRiga(testo), larghezza, pagina);
}

QString NomiCambiati::Resoconto() const
{
    // One line for each kind of change that occurred; empty when nothing changed.
    QStringList parti;
    if (m_lettere.Numero > 0)
        parti << TraduciFormato("%d nomi o testi sono stati cambiati perché il lavoro li possa tenere: le lettere che "
                                "l'archivio non ha hanno perso i segni o sono diventate _, i nomi troppo lunghi hanno "
                                "perso lettere prima del numero finale (per esempio %s è diventato %s)",
                                m_lettere.Numero, m_lettere.Prima, m_lettere.Dopo);
    if (m_tagli.Numero > 0)
        parti << TraduciFormato("%d testi erano più lunghi del loro campo e sono stati tagliati (per esempio %s è "
                                "stato memorizzato come %s)",
                                m_tagli.Numero, m_tagli.Prima, m_tagli.Dopo);
    // The example shows where each break was, which the message would otherwise show as a line of its own.
    const auto segnati = [](QString testo) {
        // The pair is replaced before its single characters, so that a "\r\n" shows as one arrow
        // and not two.
        return testo.replace(QString("\r\n"), QString(u'↵')).replace(u'\n', u'↵').replace(u'\r', u'↵');
    };
    if (m_righe.Numero > 0)
        parti << TraduciFormato("%d testi andavano a capo o avevano tabulazioni, che il campo di una riga tiene come "
                                "spazi (per esempio %s è stato memorizzato come %s)",
                                m_righe.Numero, segnati(m_righe.Prima), m_righe.Dopo);
    return parti.join(u'\n');
}

} // namespace korvine
