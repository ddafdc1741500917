// The product's name, its web site and its licence agreement.
#pragma once

#include <QString>

namespace korvine {

inline constexpr const char* NomeProdotto = "Korvine PC";

QString IndirizzoWeb();
void ApriSitoWeb();

/// Shows the agreement's file in the current language, which is first written when it is missing.
void MostraContrattoLicenza();

} // namespace korvine
