/*
 * Reads Rich Text Format byte by byte and builds the document through a text cursor. Braces push
 * and pop a stack of groups that hold the formats and the destination, control words mostly change
 * the top group, and characters go to the pending text, a font's name or the colour table by that
 * destination. Pending text has one format, the one in force while it was read, so it must be
 * inserted before a format or a group changes. A paragraph is opened late, when text or a
 * paragraph mark needs it.
 */
#include "cad/dialogs/Rtf.h"
#include "platform/Codifica.h"

#include <QSet>
#include <QTextCursor>
#include <QTextList>

namespace korvine {

namespace {

enum class Destinazione { Testo, Fonti, Colori, Ignorata };

/// What a group inherits from the one around it, and gives back when it closes.
struct Gruppo {
    Destinazione Meta = Destinazione::Testo;
    QTextCharFormat Carattere;
    QTextBlockFormat Paragrafo;
    int Sostituti = 1; ///< the characters after a Unicode one that stand in for it
};

// ASCII letters alone, since control words are made of nothing else.
bool Lettera(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

class LettoreRtf {
public:
    LettoreRtf(QByteArrayView contenuto, QTextDocument& documento) : m_resto(contenuto), m_cursore(&documento) {}

    void Leggi()
    {
        // One edit block makes the whole reading a single undo step of the document.
        m_cursore.beginEditBlock();
        while (!m_resto.isEmpty()) {
            const char c = Prendi();
            if (c == '\\')
                LeggiControllo();
            else if (c == '{' || c == '}')
                CambiaGruppo(c == '{');
            else if (c != '\r' && c != '\n' && c != '\0')
                Aggiungi(CarattereAnsi(c));
        }
        // Input that ends without its closing brace can still have text pending here.
        Scarica();
        m_cursore.endEditBlock();
    }

private:
    Gruppo& Attuale() { return m_gruppi.back(); }
    char Prossimo() const { return m_resto.isEmpty() ? '\0' : m_resto.front(); }

    // At the end of the input gives '\0' and takes nothing, which also ends the loops that look
    // for letters or digits.
    char Prendi()
    {
        const char c = Prossimo();
        m_resto = m_resto.sliced(m_resto.isEmpty() ? 0 : 1);
        return c;
    }

    // The count can come from the file, so it is clamped: a negative one takes nothing, and one
    // too large takes what is left.
    QByteArray PrendiAlPiu(qsizetype quanti)
    {
        const QByteArrayView presi = m_resto.first(std::clamp<qsizetype>(quanti, 0, m_resto.size()));
        m_resto = m_resto.sliced(presi.size());
        return presi.toByteArray();
    }

    void CambiaGruppo(bool apre)
    {
        Scarica();
        m_daSaltare = 0;
        if (apre)
            m_gruppi.push_back(Attuale());
        else if (m_gruppi.size() > 1)
            m_gruppi.pop_back();
    }

    // Reads what follows a backslash. From `\fs24 x` it takes the word "fs", the number 24 and the
    // one space that ends them; a second space would be text. A minus sign counts only before the
    // first digit.
    void LeggiControllo()
    {
        if (!Lettera(Prossimo()))
            return LeggiSimbolo(Prendi());
        QByteArray parola, numero;
        while (Lettera(Prossimo()))
            parola += Prendi();
        while ((Prossimo() >= '0' && Prossimo() <= '9') || (numero.isEmpty() && Prossimo() == '-'))
            numero += Prendi();
        if (Prossimo() == ' ')
            Prendi();
        // A word without a number counts as 1, so `\b` turns bold on and `\b0` turns it off.
        // Digits that overflow an int give 0.
        Esegui(parola, numero.isEmpty() ? 1 : numero.toInt());
    }

    void LeggiSimbolo(char simbolo)
    {
        switch (simbolo) {
        // `\'41` gives 0x41, the letter A. Characters that do not parse as hexadecimal give 0.
        case '\'': return Aggiungi(CarattereAnsi(PrendiAlPiu(2).toInt(nullptr, 16)));
        // Groups opened inside this one inherit the destination, so their text is dropped as well.
        case '*': Attuale().Meta = Destinazione::Ignorata; return;
        case '~': return Aggiungi(QChar::Nbsp);
        case '_': return Aggiungi(u'-');
        case '\r':
        // With CR LF after the backslash, the CR closes the paragraph and `Leggi` drops the LF, so
        // it closes only once.
        case '\n': return ChiudiParagrafo();
        case '\\':
        case '{':
        case '}': return Aggiungi(QLatin1Char(simbolo));
        }
    }

    void Esegui(const QByteArray& parola, int valore)
    {
        static const QHash<QByteArray, QChar> speciali{
            {"tab", u'\t'},     {"cell", u'\t'},  {"line", QChar::LineSeparator},
            {"bullet", u'•'},   {"endash", u'–'}, {"emdash", u'—'},
            {"lquote", u'‘'},   {"rquote", u'’'}, {"ldblquote", u'“'},
            {"rdblquote", u'”'}};
        if (speciali.contains(parola))
            return Aggiungi(speciali[parola]);
        if (parola == "u") {
            m_daSaltare = 0;
            Aggiungi(QChar(static_cast<char16_t>(valore)));
            m_daSaltare = Attuale().Sostituti;
            return;
        }
        // The words below may change the format, so the text read so far goes in first. Bytes
        // after `\bin` are raw and must be jumped over, or a brace among them would be taken for a
        // group. `\pnlvlblt` is obeyed in any destination, because it can stand in an ignored `\*`
        // group.
        Scarica();
        if (parola == "uc")
            Attuale().Sostituti = valore;
        else if (parola == "bin")
            PrendiAlPiu(valore);
        else if (parola == "par" || parola == "row" || parola == "page")
            ChiudiParagrafo();
        else if (parola == "pnlvlblt")
            m_puntato = true;
        else if (Attuale().Meta == Destinazione::Testo)
            EseguiNelTesto(parola, valore);
        else
            EseguiNelleTabelle(parola, valore);
    }

    // Also reached from ignored groups. In the font table `\f2` makes the characters that follow
    // add to the name of font 2; colour components gather until a semicolon ends the entry.
    void EseguiNelleTabelle(const QByteArray& parola, int valore)
    {
        const int componente = std::clamp(valore, 0, 255);
        if (parola == "f" && Attuale().Meta == Destinazione::Fonti)
            m_fonteInLettura = valore;
        else if (parola == "red")
            m_coloreInLettura.setRed(componente);
        else if (parola == "green")
            m_coloreInLettura.setGreen(componente);
        else if (parola == "blue")
            m_coloreInLettura.setBlue(componente);
    }

    void EseguiNelTesto(const QByteArray& parola, int valore)
    {
        // Groups whose content is not body text. `pntext` holds a bullet already written out as
        // text, which would show beside the one that the list draws.
        static const QSet<QByteArray> ignorate{"stylesheet", "info",    "pict",    "object",  "header",
                                               "headerl",    "headerr", "headerf", "footer",  "footerl",
                                               "footerr",    "footerf", "pntext",  "footnote"};
        if (parola == "fonttbl")
            Attuale().Meta = Destinazione::Fonti;
        else if (parola == "colortbl")
            Attuale().Meta = Destinazione::Colori;
        else if (ignorate.contains(parola))
            Attuale().Meta = Destinazione::Ignorata;
        FormattaCarattere(parola, valore);
        FormattaParagrafo(parola, valore);
    }

    // Changes only the current group, so its closing brace brings the old format back. `\fs`
    // counts half points: 24 gives 12, and the clamp keeps sizes between 1 and 1000. An unknown
    // font number leaves the family alone, an unknown colour number gives black.
    void FormattaCarattere(const QByteArray& parola, int valore)
    {
        QTextCharFormat& formato = Attuale().Carattere;
        if (parola == "plain")
            formato = {};
        else if (parola == "b")
            formato.setFontWeight(valore ? QFont::Bold : QFont::Normal);
        else if (parola == "i")
            formato.setFontItalic(valore);
        else if (parola == "ul" || parola == "ulnone")
            formato.setFontUnderline(valore && parola == "ul");
        else if (parola == "strike")
            formato.setFontStrikeOut(valore);
        else if (parola == "fs")
            formato.setFontPointSize(std::clamp(valore, 2, 2000) / 2.0);
        else if (parola == "f" && m_fonti.contains(valore))
            formato.setFontFamilies({m_fonti[valore].section(';', 0, 0).trimmed()});
        else if (parola == "cf")
            formato.setForeground(m_colori.value(valore, Qt::black));
    }

    void FormattaParagrafo(const QByteArray& parola, int valore)
    {
        static const QHash<QByteArray, Qt::Alignment> allineamenti{
            {"ql", Qt::AlignLeft}, {"qc", Qt::AlignHCenter}, {"qr", Qt::AlignRight}, {"qj", Qt::AlignJustify}};
        QTextBlockFormat& formato = Attuale().Paragrafo;
        // 720 twips, half an inch, give 720 / 15 = 48 pixels. The clamp limits the result to 2000
        // pixels either way.
        const double pixel = std::clamp(valore, -30'000, 30'000) / TwipPerPixel;
        if (parola == "pard") {
            formato = {};
            m_puntato = false;
        } else if (allineamenti.contains(parola))
            formato.setAlignment(allineamenti[parola]);
        else if (parola == "fi")
            formato.setTextIndent(pixel);
        else if (parola == "li")
            formato.setLeftMargin(pixel);
        else if (parola == "ri")
            formato.setRightMargin(pixel);
    }

    // All characters pass here, and a pending skip is served before the destination is looked at.
    // In the colour table only the semicolon matters: the empty entry that usually opens the table
    // becomes black at index 0, where `\cf0` finds it.
    void Aggiungi(QChar carattere)
    {
        if (m_daSaltare > 0)
            --m_daSaltare;
        else if (Attuale().Meta == Destinazione::Testo)
            m_testo += carattere;
        else if (Attuale().Meta == Destinazione::Fonti)
            m_fonti[m_fonteInLettura] += carattere;
        else if (Attuale().Meta == Destinazione::Colori && carattere == u';')
            m_colori << std::exchange(m_coloreInLettura, Qt::black);
    }

    /// A paragraph is opened only when something goes into it, so that the mark which ends the last adds no line.
    void ApriParagrafo()
    {
        if (std::exchange(m_paragrafoChiuso, false))
            m_cursore.insertBlock({}, Attuale().Carattere);
        // A block just inserted is in no list, so a list here means that this paragraph was
        // already set up; a later run of text must not start another.
        if (m_cursore.currentList())
            return;
        m_cursore.setBlockFormat(Attuale().Paragrafo);
        if (m_puntato) {
            // A list makes room for its bullet by itself.
            QTextBlockFormat formato = Attuale().Paragrafo;
            // With `\fi-360\li720` the indent is -24 pixels and the margin 48, which leaves 24 for
            // the list.
            formato.setLeftMargin(std::max(0.0, formato.leftMargin() + formato.textIndent()));
            formato.setTextIndent(0);
            m_cursore.setBlockFormat(formato);
            m_cursore.createList(QTextListFormat::ListDisc);
        }
    }

    // Returns on empty text before `ApriParagrafo`, so a format change alone opens no paragraph.
    void Scarica()
    {
        if (m_testo.isEmpty())
            return;
        ApriParagrafo();
        m_cursore.insertText(std::exchange(m_testo, {}), Attuale().Carattere);
    }

    // Opens the paragraph even when it has no text, so that two marks in a row leave an empty
    // line. Marks inside tables and ignored groups do nothing.
    void ChiudiParagrafo()
    {
        if (Attuale().Meta != Destinazione::Testo)
            return;
        Scarica();
        ApriParagrafo();
        m_paragrafoChiuso = true;
    }

    QByteArrayView m_resto;
    QTextCursor m_cursore;
    // One group from the start, so that `Attuale` works before the first brace.
    std::vector<Gruppo> m_gruppi{1};
    QString m_testo; ///< read, and not yet inserted
    QHash<int, QString> m_fonti;
    QList<QColor> m_colori;
    int m_fonteInLettura = 0;
    QColor m_coloreInLettura = Qt::black;
    int m_daSaltare = 0;
    bool m_paragrafoChiuso = false;
    // Kept outside `Gruppo`, since the group that holds `\pnlvlblt` may close before the
    // paragraph's text comes. `\pard` clears it.
    bool m_puntato = false;
};

} // namespace

void LeggiRtf(QByteArrayView contenuto, QTextDocument& documento)
{
    LettoreRtf(contenuto, documento).Leggi();
}

} // namespace korvine
