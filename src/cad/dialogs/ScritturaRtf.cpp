/*
 * Writes a document as Rich Text Format. The body is built first, because walking its fragments is
 * what collects the fonts and colours; the head with both tables is then put before it. Each
 * fragment becomes a group of its own, so its formatting ends at the brace.
 */
#include "cad/dialogs/Rtf.h"

#include <QTextBlock>
#include <QTextDocument>

namespace korvine {

namespace {

constexpr int RientroPunto = 360; ///< in twips

QByteArray Parola(const char* nome, qint64 valore)
{
    return '\\' + QByteArray(nome) + QByteArray::number(valore);
}

QByteArray TestoProtetto(const QString& testo)
{
    QByteArray protetto;
    for (const QChar c : testo) {
        if (c == u'\\' || c == u'{' || c == u'}')
            protetto.append('\\').append(c.toLatin1());
        else if (c == u'\t')
            protetto += "\\tab ";
        else if (c == QChar::LineSeparator)
            protetto += "\\line ";
        else if (c >= u' ' && c <= u'~')
            protetto += c.toLatin1();
        else
            protetto += Parola("u", static_cast<qint16>(c.unicode())) + '?';
    }
    return protetto;
}

// Entries are only appended, so an index already written into the body stays right.
template <class T>
qsizetype PostoInTabella(QList<T>& tabella, const T& voce)
{
    if (!tabella.contains(voce))
        tabella << voce;
    return tabella.indexOf(voce);
}

// A bullet hangs to the left of its text: a list paragraph with a 24-pixel margin and no indent
// gets `\fi-360` and `\li720`. `LettoreRtf` adds the two and finds 24 pixels again.
QByteArray InizioParagrafo(const QTextBlock& paragrafo)
{
    const QTextBlockFormat formato = paragrafo.blockFormat();
    const int sporgenza = paragrafo.textList() ? RientroPunto : 0;
    QByteArray inizio = "\\pard";
    if (paragrafo.textList())
        inizio += R"({\pntext\bullet\tab}{\*\pn\pnlvlblt{\pntxtb\bullet}})";
    if (formato.alignment().testFlag(Qt::AlignHCenter))
        inizio += "\\qc";
    else if (formato.alignment().testFlag(Qt::AlignRight))
        inizio += "\\qr";
    else if (formato.alignment().testFlag(Qt::AlignJustify))
        inizio += "\\qj";
    return inizio + Parola("fi", qRound(formato.textIndent() * TwipPerPixel) - sporgenza) +
           Parola("li", qRound(formato.leftMargin() * TwipPerPixel) + sporgenza) +
           Parola("ri", qRound(formato.rightMargin() * TwipPerPixel));
}

} // namespace

QByteArray ScriviRtf(const QTextDocument& documento)
{
    // The default font goes in first, which makes it number 0, the one that `\deff0` names.
    QStringList fonti{documento.defaultFont().family()};
    QList<QColor> colori;
    QByteArray corpo;
    for (QTextBlock paragrafo = documento.begin(); paragrafo.isValid(); paragrafo = paragrafo.next()) {
        corpo += InizioParagrafo(paragrafo);
        for (auto tratto = paragrafo.begin(); !tratto.atEnd(); ++tratto) {
            const QTextCharFormat formato = tratto.fragment().charFormat();
            const QFont fonte = formato.font().resolve(documento.defaultFont());
            // Sizes are in half points, so 12 is written as 24. Colour numbers are one higher than
            // the index, because the table opens with an empty entry. The space ends the last
            // control word, or text that starts with a digit would be read as its number.
            corpo += '{' + Parola("f", PostoInTabella(fonti, fonte.family())) +
                     Parola("fs", qRound(2 * fonte.pointSizeF())) +
                     Parola("cf", PostoInTabella(colori, formato.foreground().color()) + 1) +
                     (fonte.bold() ? "\\b" : "") + (fonte.italic() ? "\\i" : "") + (fonte.underline() ? "\\ul" : "") +
                     (fonte.strikeOut() ? "\\strike" : "") + ' ' + TestoProtetto(tratto.fragment().text()) + '}';
        }
        corpo += "\\par\r\n";
    }

    QByteArray testa = R"({\rtf1\ansi\ansicpg1252\deff0\uc1{\fonttbl)";
    for (qsizetype i = 0; i < fonti.size(); ++i)
        testa += '{' + Parola("f", i) + "\\fnil " + TestoProtetto(fonti[i]) + ";}";
    testa += "}{\\colortbl;";
    for (const QColor& colore : colori)
        testa += Parola("red", colore.red()) + Parola("green", colore.green()) + Parola("blue", colore.blue()) + ';';
    return testa + "}\r\n" + corpo + "}\r\n";
}

} // namespace korvine
