// Text entities, attributes and attribute definitions.
#pragma once

#include "cad/entities/Creazione.h"
#include "cad/entities/Pittore.h"
#include "geometry/Figure.h"

#include <optional>

namespace korvine {

struct Scritta {
    QString Testo; ///< Lines are separated by line feeds.
    int Stile = 0;
    Punto3D Punto = {}; ///< The start of the first baseline.
    double Altezza = 1;
    double Rotazione = 0;
    double FattoreLarghezza = 1;
};

struct DatiAttributo {
    TipoTesto Tipo = TipoTesto::Attributo;
    QString Etichetta = {};
    QString Richiesta = {};
    int Opzioni = 0;
};

/// The height of the last text made, in UCS units; 0 until there is one.
inline double UltimaAltezzaTesto = 0;
/// Sets `UltimaAltezzaTesto` from a text record, as making it does.
void RicordaAltezzaTesto(const InfoEntita& testo);

Scritta ScrittaDi(const InfoEntita& testo);
/// The text that is drawn as this row. The row's letters are those shown: a caret in them is stored as its code,
/// "^ ", so that it is not read as a code again.
Scritta ScrittaDi(const RigaTesto& riga, double quota);

/// A text that is in no list, to draw or measure.
InfoEntita RecordTesto(const Attributi& attributi, const Scritta& scritta);

int CreaEntitaTesto(const Attributi& attributi, const Scritta& scritta);
/// An `AttributoDiBlocco` continues the block reference that ends the list.
int CreaEntitaAttributo(const Attributi& attributi, const Scritta& scritta, const DatiAttributo& dati);

/// On the screen a text lower than this many pixels cannot be read, and a bar for each line takes the place of its
/// letters.
inline constexpr double PixelTestoLeggibile = 2;

/// In the colour that the pen has: as lines for a stroke font, as rows of text for a TrueType one.
void DisegnaTesto(Pittore& pittore, const InfoEntita& testo);

/// What `DisegnaTesto` makes of a text of one line where it is too low to read: the bar, drawn only while the square
/// of half side `Portata` around the bar's start is in view. `Altezza` is the text's height in world units.
struct BarraTesto {
    Segmento Barra;
    double Altezza = 0;
    double Portata = 0;
};
/// Nothing for a text of no line or of more than one, or whose bar does not start at its insertion point.
std::optional<BarraTesto> BarraDiTesto(const InfoEntita& testo);

Estensione EstensioneTesto(const InfoEntita& testo);

} // namespace korvine
