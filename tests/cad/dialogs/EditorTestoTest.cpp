/*
 * Exercises the text editor's file handling: rich text is read, written and read again, plain text
 * must keep its bytes, and large files may go to an outside editor. The format returned on loading
 * has to be handed back on saving, since it carries the encoding. The outside editor is a small
 * script that records its arguments.
 */
#include "cad/dialogs/EditorTesto.h"

#include "cad/core/Programma.h"
#include "cad/dialogs/FileDocumento.h"
#include "cad/dialogs/Rtf.h"
#include "platform/Codifica.h"
#include "support/ProvaDisegno.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

namespace korvine {
namespace {

using EditorTesto = ProvaDisegno;

// Font sizes are in half points, so 28 means 14. The colour table starts with an empty entry,
// which makes cf1 red. The question mark after u20013 is a fallback to be skipped, and the groups
// for panose, generator and title must leave no text.
const QByteArray Campione = R"({\rtf1\ansi{\fonttbl{\f0\fnil Arial;}{\f1{\*\panose 0207}Courier New;}}
{\colortbl;\red255\green0\blue0;}{\*\generator Altro;}{\info{\title Via}}
\pard\qc\f1\fs28 Citt\'e0 {\b\i\ul\cf1 \u20013?}\{\\\}\par
\pard{\pntext\'b7\tab}{\*\pn\pnlvlblt}\fi-360\li360 voce\par
\pard\fi300\li600\ri150 fine\par})";

void ControllaCampione(const QTextDocument& documento)
{
    ASSERT_EQ(documento.toPlainText(), "Città 中{\\}\nvoce\nfine");
    const QTextBlock primo = documento.begin();
    EXPECT_EQ(primo.blockFormat().alignment(), Qt::AlignHCenter);
    const QTextCharFormat marcato = primo.textFormats().value(1).format;
    EXPECT_TRUE(marcato.font().bold() && marcato.fontItalic() && marcato.fontUnderline());
    EXPECT_EQ(marcato.foreground().color(), Qt::red);
    EXPECT_EQ(marcato.font().family(), "Courier New");
    EXPECT_EQ(marcato.fontPointSize(), 14);
    EXPECT_FALSE(primo.textFormats().value(2).format.font().bold());
    EXPECT_TRUE(primo.next().textList());
    EXPECT_FALSE(documento.lastBlock().textList());
    const QTextBlockFormat ultimo = documento.lastBlock().blockFormat();
    // Indents are in twentieths of a point and come out as pixels at 96 per inch, 15 to a pixel:
    // 300, 600 and 150 give 20, 40 and 10.
    EXPECT_EQ(std::tuple(ultimo.textIndent(), ultimo.leftMargin(), ultimo.rightMargin()), std::tuple(20, 40, 10));
}

TEST_F(EditorTesto, RichTextSurvivesBeingReadAndWritten)
{
    QTextDocument letto, riletto;
    LeggiRtf(Campione, letto);
    ControllaCampione(letto);
    LeggiRtf(ScriviRtf(letto), riletto);
    ControllaCampione(riletto);
    // Every shorter prefix, the empty one included, must be read without failing, even when groups
    // stay open.
    for (qsizetype lunghezza = 0; lunghezza < Campione.size(); ++lunghezza) {
        QTextDocument troncato;
        LeggiRtf(Campione.first(lunghezza), troncato);
        EXPECT_LE(troncato.blockCount(), 3);
    }
}

TEST_F(EditorTesto, PlainTextKeepsItsBytes)
{
    // In turn: single-byte text with a no-break space, UTF-8 with a mark, UTF-8 without one, and
    // UTF-16.
    for (const QByteArray& contenuto : {QByteArray("a\xA0\xE0\tb\r\n\r\nc"), QByteArray("\xEF\xBB\xBF\xC3\xA0\r\n"),
                                        QByteArray("\xE4\xB8\xAD\r\n"), InUtf16("中\r\n")}) {
        QTextDocument documento;
        const QString file = cartella.Scrivi("a.txt", contenuto);
        const auto formato = CaricaDocumento(file, documento);
        ASSERT_TRUE(SalvaDocumento(file, documento, *formato));
        EXPECT_EQ(cartella.Leggi("a.txt"), contenuto);
    }
    ASSERT_TRUE(SalvaTestoSemplice(cartella.Percorso("b.txt"), "中"));
    EXPECT_EQ(DecodificaTesto(cartella.Leggi("b.txt")), "中");
}

TEST_F(EditorTesto, ALargeFileMayGoToTheOutsideEditorAsOneArgument)
{
    // The blank, semicolon and dollar sign would split or change the name if it passed through a
    // shell.
    const QString file = cartella.Scrivi("a b;$(c).txt", QByteArray(1'000'001, 'x'));
    const QString editor = cartella.Scrivi("mio editor", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.visto\"\n");
    QFile::setPermissions(editor, QFile::ReadOwner | QFile::ExeOwner);
    IniCAD().ScriviTesto("Editor", "AltroEdit", editor);
    utente.Risposte = {Risposta::Si};
    ApriEditorTesto(file);
    // The editor runs on its own, so its record is awaited for up to 500 x 10 ms.
    for (int attese = 0; attese < 500 && QFile(editor + ".visto").size() == 0; ++attese)
        QThread::msleep(10);
    EXPECT_EQ(cartella.Leggi("mio editor.visto"), file.toUtf8() + '|');

    IniCAD().ScriviTesto("Editor", "AltroEdit", "editor-assente -n");
    IniCAD().ScriviIntero("Editor", "Tipo", 1);
    ApriEditorTesto({});
    EXPECT_EQ(utente.Finestre.last(), "File non trovato: editor-assente -n");
}

} // namespace
} // namespace korvine
