// Whether a pick, a window or a crossing window takes a figure. Several tests are approximate on purpose.
#pragma once

#include "cad/core/Entita.h"
#include "geometry/Ellisse.h"

#include <array>

namespace korvine {

enum class ModoSelezione {
    Punto = 1,
    Finestra = 2, ///< Takes what lies wholly inside, edges included.
    Incrocio = 3, ///< Also takes what meets an edge.
};

/// What the user aims at, in the world.
struct Mira {
    ModoSelezione Modo = ModoSelezione::Punto;
    Rettangolo Zona; ///< That of a pick is its one point.
    double Tolleranza = 0;

    static constexpr Mira SulPunto(Punto2D punto, double apertura)
    {
        return {ModoSelezione::Punto, {punto, punto}, apertura};
    }
    /// A window when it is dragged to the right, a crossing when to the left.
    static constexpr Mira DaAngoli(Punto2D primo, Punto2D secondo)
    {
        return {primo.X > secondo.X ? ModoSelezione::Incrocio : ModoSelezione::Finestra,
                Rettangolo::DaAngoli(primo, secondo)};
    }

    constexpr bool Puntuale() const { return Modo == ModoSelezione::Punto; }
    constexpr Punto2D Punto() const { return Zona.Min; }
};

/// The size of the point symbol in world units, at the present zoom.
double MisuraSimboloPunto();

/// The bare point, whatever the point style.
bool VerificaSimboloPuntino(Punto2D punto, const Mira& mira);
/// The symbol of the drawing's point style.
bool VerificaSelezionePunto(Punto2D punto, const Mira& mira);

bool VerificaSelezioneLinea(const Segmento& linea, const Mira& mira);
bool VerificaSelezioneCerchio(const Cerchio& cerchio, const Mira& mira);
/// A window tests five points of an arc or an ellipse.
bool VerificaSelezioneArco(const Arco& arco, const Mira& mira);
bool VerificaSelezioneEllisse(const Ellisse& ellisse, const Mira& mira);

/// The corners, in order, of the rough box by which a text's first line is picked.
std::array<Punto2D, 4> RiquadroSelezioneTesto(const InfoEntita& testo);
/// By its insertion point and, while `OsnapTesto` is on, by its box.
bool VerificaSelezioneTesto(const InfoEntita& testo, const Mira& mira);

/// A window ignores bulges.
bool VerificaSelezionePolilinea(const Entita& polilinea, const Mira& mira);
/// A pick hits the inside, and only while `OsnapTratteggio` is on; a crossing must hold a boundary point.
bool VerificaSelezioneTratteggio(const Entita& figura, const Mira& mira);
/// An area or a 3D face: as a hatch, or by its border.
bool VerificaSelezioneArea(const Entita& area, const Mira& mira);
/// Whether any member is hit. A reference without members is its insertion point to a window, and nothing to a pick.
bool VerificaSelezioneBlocco(const InfoEntita& riferimento, const Mira& mira);

/// The test of the entity's kind. That of a block reference looks at neither its point nor its attributes.
bool VerificaSelezione(const Entita& entita, const Mira& mira);

} // namespace korvine
