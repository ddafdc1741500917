// The user's personal list of technicians, kept in Personal.ini.
#pragma once

#include "farm/jobs/RecordLavoro.h"
#include "platform/Esito.h"

#include <QStringList>

namespace korvine {

/// In the order of an entry.
inline constexpr std::array CampiTecnico{&DatiTecnico::Nominativo, &DatiTecnico::Indirizzo, &DatiTecnico::Cap,
                                         &DatiTecnico::Comune,     &DatiTecnico::Provincia, &DatiTecnico::Stato,
                                         &DatiTecnico::Telefono,   &DatiTecnico::Fax,       &DatiTecnico::Email};

QStringList NomiTecnici();

/// What a typed text with a comma stands for: the entry named before the comma, or the "§" fields of the text itself.
std::optional<DatiTecnico> CompletaTecnico(const QString& testo);

/// Replaces the entry of the same name, or adds one.
Esito SalvaTecnico(const DatiTecnico& tecnico);

} // namespace korvine
