// What the commands that send files to the maker share.
#pragma once

#include <QString>

#include <optional>

namespace korvine {

/// The mail address of the technical support.
QString IndirizzoAssistenza();

/// The file of the current drawing as it was last saved; nothing, after a message, when there is none.
std::optional<QString> DisegnoDaSpedire();

} // namespace korvine
