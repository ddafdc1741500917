// The inline codes of the texts that other programs write as MTEXT.
#pragma once

#include <QString>

namespace korvine {

/// Turns the escapes of letters that a file's code page lacks into those letters: `\U+XXXX`, a UTF-16 unit (two of
/// them, as a pair, for a letter beyond the first plane), `\U+000XXXXX`, a letter of any plane by its number, and
/// `\M+nXXXX`, two bytes of the Asian code page n (1 Japanese, 2 Traditional Chinese, 3 and 4 Korean, 5 Simplified
/// Chinese). An escape that gives no letter here (a lone half of a pair, a control character, a page not known)
/// stays as it stands, and is counted in `nonDecodificate`. Every reader of a DXF text and name goes through it.
QString DecodificaSequenzeDXF(const QString& testo, int* nonDecodificate = nullptr);

/// The text that an MTEXT shows, from the value of all its chunks joined: `\P` (and the column and dimension breaks
/// `\N`, `\X`) become line breaks, `\~` a blank, the escapes of `DecodificaSequenzeDXF` their letters, `\\`, `\{` and
/// `\}` their letters, a stacked fraction `\Sa^b;` reads "a/b" (after a blank where it follows a figure), and the other
/// formatting codes and the braces of their groups are dropped. A control character, written as a caret and a letter,
/// is a line break (^J) or a blank (^I), or is dropped; "^ ", the caret, stays as a text's record holds it. A backslash
/// or caret before anything else is kept as it stands.
QString DecodificaMTEXT(QStringView testo, int* nonDecodificate = nullptr);

} // namespace korvine
