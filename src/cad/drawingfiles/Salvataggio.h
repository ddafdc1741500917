// Save, Save as and the automatic save. Each tells the user how it went.
#pragma once

#include "cad/core/Interfacce.h"
#include "cad/drawingfiles/ui/FinSalva.h"
#include "platform/File.h"

namespace korvine {

/// The decimals of whatever the program saves of its own accord, and those that Save as offers first: never fewer
/// than the coordinates read from the drawing's files need (`DecimaliLetti`), whatever the display shows.
int DecimaliSalvataggio();

/// The first name beside the file, as "rilievo_1.dxf", that no file has yet, nor one of the same name with any of
/// those extensions.
QString NomeLibero(const QString& file, const QStringList& altreEstensioni = {});

/// Whether writing the drawing over that file would lose what the drawing does not hold of it: since it was opened
/// from it and something was passed over, or since another program has changed the file after the drawing was last
/// read from it or written to it (`CambiatoSulDisco`).
bool PerderebbeDati(const QString& file);
/// Asks whether to leave such a file as it is, saying which of the two it is: Si, the default, keeps it; No writes
/// over it; Annulla does neither.
Risposta ChiediSeLasciareFile(const QString& file);
/// Notes the file that the drawing was just read from or written to whole, as it is on the disk now, or as it was
/// before the reading began.
void AnnotaFileComeLasciato(const QString& file);
void AnnotaFileComeLasciato(const QString& file, const std::optional<StatoSulDisco>& stato);
/// Whether that file is the one noted, and no longer as the program left it.
bool CambiatoSulDisco(const QString& file);

/// Whether the request writes only a part of the drawing (some entities, or entities without their header and tables):
/// such a file is never the drawing's, which keeps its name and stays to be saved.
bool SoloUnaParte(const OpzioniScritturaDXF& opzioni);
/// Whether the request would write only a part of the drawing over the drawing's own file.
bool ParteSulFileDelDisegno(const RichiestaSalvataggio& richiesta);
/// Asks, Enter answering No, whether to write that part over the drawing's own file, saying that it would hold only
/// that part and that the drawing would stay to be saved.
bool ConfermaParteSulFileDelDisegno(const RichiestaSalvataggio& richiesta);

/// Asks for a file when the drawing has none. The drawing stays changed (`DisegnoDaSalvare`) unless the whole of it
/// was saved, in a format that left nothing of it out (`EntitaTralasciateNelFormato`).
void SalvaDisegno();
void SalvaDisegnoConNome();

/// Writes a safety copy in the program folder. The drawing keeps its name and stays modified.
void SalvaAutomaticamente();

void RegistraComandiSalvataggio();

} // namespace korvine
