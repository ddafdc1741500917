// The inline codes of the texts that other programs write as MTEXT.
#pragma once

#include <QString>

namespace korvine {

/// The text that an MTEXT shows, from the value of all its chunks joined: `\P` (and the column and dimension breaks
/// `\N`, `\X`) become line breaks, `\~` a blank, `\U+XXXX` its letter, `\\`, `\{` and `\}` their letters, a stacked
/// fraction `\Sa^b;` reads "a/b" (after a blank where it follows a figure), and the other formatting codes and the
/// braces of their groups are dropped. A control character, written as a caret and a letter, is a line break (^J) or
/// a blank (^I), or is dropped; "^ ", the caret, stays as a text's record holds it. A backslash or caret before
/// anything else is kept as it stands.
QString DecodificaMTEXT(QStringView testo);

} // namespace korvine
