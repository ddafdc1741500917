/*
 * Loads and saves the editor's documents, telling the format from the bytes and not from the
 * file's name. The format that `CaricaDocumento` returns can be given back to `SalvaDocumento`, so
 * that a file keeps its encoding.
 */
#include "cad/dialogs/FileDocumento.h"

#include "cad/dialogs/Rtf.h"
#include "platform/Codifica.h"
#include "platform/File.h"

#include <QTextDocument>

namespace korvine {

namespace {
constexpr const char* MarcaUtf8 = "\xEF\xBB\xBF";
}

Risultato<FormatoDocumento> CaricaDocumento(const QString& percorso, QTextDocument& documento)
{
    using enum FormatoDocumento;
    const auto contenuto = LeggiFile(percorso);
    if (!contenuto)
        return Errore(contenuto.Motivo());
    if (!RiconosciRtf(*contenuto)) {
        documento.setPlainText(DecodificaTesto(*contenuto));
        if (HaMarcaUtf16(*contenuto))
            return Utf16;
        if (contenuto->startsWith(MarcaUtf8))
            return Utf8;
        return TestoInUtf8(*contenuto) ? Utf8SenzaMarca : Ansi;
    }
    documento.clear();
    LeggiRtf(*contenuto, documento);
    // Without this the user could undo the loading itself. The plain branch needs no such call, as
    // `setPlainText` resets the history.
    documento.clearUndoRedoStacks();
    return Rtf;
}

Esito SalvaDocumento(const QString& percorso, const QTextDocument& documento, FormatoDocumento formato)
{
    if (formato == FormatoDocumento::Rtf)
        return ScriviFile(percorso, ScriviRtf(documento));
    // The raw text keeps its non-breaking blanks.
    QString testo = documento.toRawText();
    testo.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return SalvaTestoSemplice(percorso, testo, formato);
}

Esito SalvaTestoSemplice(const QString& percorso, QString testo, FormatoDocumento formato)
{
    // Reduces all pairs to LF first; otherwise an existing CR LF would end up as CR CR LF.
    testo.replace("\r\n", "\n").replace("\n", "\r\n");
    if (formato == FormatoDocumento::Utf8)
        return ScriviFile(percorso, QByteArray(MarcaUtf8 + testo.toUtf8()));
    if (formato == FormatoDocumento::Utf8SenzaMarca)
        return ScriviFile(percorso, testo.toUtf8());
    // Reached by `Ansi` and `Utf16`, and by `Rtf` if a caller passes it.
    const bool ansi = formato == FormatoDocumento::Ansi && RappresentabileInAnsi(testo);
    return ScriviFile(percorso, ansi ? InAnsi(testo) : InUtf16(testo));
}

} // namespace korvine
