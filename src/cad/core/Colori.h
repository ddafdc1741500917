// The palette of 256 colour indexes that drawing files and colour dialogs speak in.
#pragma once

#include "platform/Colore.h"

#include <QString>

#include <optional>

namespace korvine {

/// The palette's entry; black for an index outside 0..255.
Colore ColoreDaIndice(int indice);

/// The lowest index from 1 to 255 that has exactly this colour. Black has none.
std::optional<int> IndiceDaColore(Colore colore);

/// A DXF colour number for any colour: its palette entry, or else the one chosen by hue and paleness; 256 for "by
/// layer", 0 for "by block".
int IndiceColoreDXF(Colore colore);

/// The name of the indexes 1 to 7 in the user's language; the number of any other.
QString NomeIndiceColore(int indice);

/// The index, 1 to 7, that has this name in Italian or in a language that has phrases, ignoring case and outer blanks.
std::optional<int> IndiceNomeColore(const QString& nome);

/// Whether a typed text is the Italian `italiano` or one of its phrases, ignoring case and outer blanks.
bool DiceNome(const QString& testo, const char* italiano);

/// The index that a typed text means: a name, or a number from 0 to 256 with or without the word "Colore" in any
/// language.
std::optional<int> IndiceDaTesto(const QString& testo);

/// The channels as "r,g,b".
QString TestoRgb(Colore colore);

/// Reads "r,g,b": three whole numbers from 0 to 255.
std::optional<Colore> ColoreDaTestoRgb(const QString& testo);

} // namespace korvine
