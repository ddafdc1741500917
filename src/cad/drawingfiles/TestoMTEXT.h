// The inline codes of the texts that other programs write as MTEXT.
#pragma once

#include <QString>

namespace korvine {

/// The text that an MTEXT shows, from the value of all its chunks joined: `\P` (and the column and dimension breaks
/// `\N`, `\X`) and the file's line feed `^J` become line breaks, `\~` and the file's tab `^I` a blank, `\U+XXXX` its
/// letter, `\\`, `\{` and `\}` their letters, a stacked fraction `\Sa^b;` reads "a/b" (after a blank where it follows a
/// figure), and the other formatting codes and the braces of their groups are dropped. A backslash before anything else
/// is kept as it stands.
QString DecodificaMTEXT(QStringView testo);

} // namespace korvine
