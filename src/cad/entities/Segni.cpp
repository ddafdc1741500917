/*
 * Turns world points into pixels and lays small marks over a canvas. The two rectangular aids lend
 * the canvas a pen for one outline, while the plus and the UCS axes go through a `PittoreTela`.
 * The grip and the plus keep a fixed pixel size; the axes are measured in UCS units.
 */
#include "cad/entities/Segni.h"

#include "cad/core/Database.h"
#include "cad/core/Interfacce.h"
#include "cad/core/Ucs.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Punti.h"

#include <utility>

namespace korvine {
namespace {

constexpr double DimensioneSegno = 3;   ///< Pixels.
constexpr double LunghezzaAssiUcs = 10; ///< Units of the UCS.
constexpr double AltezzaNomeAsse = 13;  ///< Pixels.

QPoint PixelDi(Punto2D punto)
{
    return {MondoASchermoX(punto.X), MondoASchermoY(punto.Y)};
}

/// An outline with a pen of its own.
void DisegnaRiquadro(Tela& tela, const StatoPenna& penna, QPoint angolo, QPoint opposto)
{
    const StatoPenna precedente = std::exchange(tela.Penna, penna);
    tela.Riquadro(angolo, opposto);
    tela.Penna = precedente;
}

/// `punto` is the top left corner of the text.
void ScriviTestoRuotato(Tela& tela, double rotazione, QPointF punto, const QString& testo)
{
    const Carattere carattere{.Altezza = AltezzaNomeAsse};
    // The text's own downward direction, with y growing down the screen: (0, 1) at rotation 0, (1,
    // 0) at a quarter turn. Going one ascent along it leads from the corner to the baseline.
    const QPointF giu(std::sin(rotazione), std::cos(rotazione));
    tela.Testo(punto + giu * tela.MisuraTesto(testo, carattere).Ascesa, testo, carattere, rotazione);
}

} // namespace

void DisegnaPuntoControllo(Tela& tela, Punto2D punto)
{
    if (!FinestraVisibile().Contiene(punto))
        return;
    const QPoint centro = PixelDi(punto);
    const Colore colore = Impostazioni.ColorePuntoControllo;
    QPoint semilato(4, 4);
    // Nested outlines with half sides 4, 3, 2 and 1, lighter towards the centre: a channel of 0x80
    // gives 0x80, 0x80, 0xBF, 0xFF.
    for (const Colore tinta : {colore & 0xE0E0E0, colore, colore | 0x3F3F3F, colore | 0x7F7F7F}) {
        DisegnaRiquadro(tela, {.Tinta = tinta}, centro - semilato, centro + semilato);
        semilato -= {1, 1};
    }
}

void SegnaPunto(Punto2D punto)
{
    if (!Utente.Vista)
        return;
    PittoreTela pittore(Utente.Vista->TelaDisegno());
    pittore.ImpostaColorePenna(Database.ColoreCorrente, Database.LayerAttivo);
    pittore.Simbolo(punto, SimboloPiu, DimensioneSegno);
}

void DisegnaRettangoloSelezione(Tela& tela, Punto2D ancora, Punto2D puntatore, ModoRettangolo modo)
{
    const QPoint da = PixelDi(ancora);
    const QPoint a = PixelDi(puntatore);
    // Compared in pixels, so a drag straight up or down, with equal x, counts as crossing too.
    const bool interseca = modo == ModoRettangolo::Selezione && a.x() <= da.x();
    DisegnaRiquadro(
        tela, {.Stile = interseca ? StilePenna::Punteggiato : StilePenna::Continuo, .Modo = ModoPenna::Inverti}, da, a);
}

void DisegnaIconaUcs(Tela& tela)
{
    if (!Impostazioni.UcsAttivo)
        return;
    PittoreTela pittore(tela);
    // The complement of the background, so that the axes and their names stand out on a dark or a
    // light one.
    pittore.Tinta = tela.ColoreTesto = Impostazioni.ColoreSfondo ^ Bianco;
    const auto disegnaAsse = [&](Punto2D direzione, const QString& nome) {
        const Punto2D fine = ConvertiUcs(VersoUcs::AMondo, direzione * LunghezzaAssiUcs);
        pittore.Linea(Impostazioni.UcsParametri.Origine.XY(), fine);
        ScriviTestoRuotato(tela, RotazioneUcs(), pittore.SullaTela(fine), nome);
    };
    disegnaAsse({1, 0}, "x");
    disegnaAsse({0, 1}, "y");
}

} // namespace korvine
