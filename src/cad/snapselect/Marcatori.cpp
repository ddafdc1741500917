/*
 * Draws markers of a fixed pixel size around a world point, whatever the zoom. A short-lived
 * Marcatore converts the point to the screen once and sets up the canvas; the shapes are then
 * given as pixel offsets from that centre. The snap marker picks its shape by kind and gets back
 * the name to write beside it.
 */
#include "cad/snapselect/Marcatori.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"
#include "platform/Tela.h"

namespace korvine {
namespace {

/// Draws around a point, in pixels from it with rows downwards.
class Marcatore {
public:
    // Sets the pen and text colour of the canvas itself and does not put the old ones back, so
    // what is drawn there afterwards inherits them.
    Marcatore(Tela& tela, Punto2D punto) : m_tela(tela), m_centro(MondoASchermoX(punto.X), MondoASchermoY(punto.Y))
    {
        tela.Penna = {.Tinta = Impostazioni.ColoreContrassegno, .Spessore = 2};
        tela.ColoreTesto = Impostazioni.ColoreContrassegno;
    }

    // Needs at least one point, since the loop starts at the second. A closed shape must repeat
    // its first point at the end.
    void Spezzata(std::initializer_list<QPoint> punti) const
    {
        for (const QPoint* punto = punti.begin() + 1; punto != punti.end(); ++punto)
            m_tela.Linea(m_centro + punto[-1], m_centro + *punto);
    }
    void Quadrato(int s) const { Spezzata({{-s, -s}, {s, -s}, {s, s}, {-s, s}, {-s, -s}}); }
    void Cerchio(int raggio) const { m_tela.Ellisse(m_centro, raggio, raggio); }
    void Diagonali(int s) const
    {
        Spezzata({{-s, -s}, {s, s}});
        Spezzata({{s, -s}, {-s, s}});
    }
    void Scrivi(QPoint base, const QString& testo) const { m_tela.Testo(m_centro + base, testo, {.Altezza = 13}, 0); }

private:
    Tela& m_tela;
    QPointF m_centro;
};

/// Gives the name of the kind.
const char* DisegnaForma(const Marcatore& marcatore, TipoMarcatoreOsnap tipo, int h)
{
    using enum TipoMarcatoreOsnap;
    // Rounds down: with h = 5 the bar of the letter A for texts sits 2 pixels below the centre.
    const int q = h / 2;
    switch (tipo) {
    case Nodo:
        marcatore.Cerchio(h);
        marcatore.Diagonali(h);
        return Frase("Nodo");
    case Fine: marcatore.Quadrato(h); return Frase("Fine");
    case Medio: marcatore.Spezzata({{0, -h}, {h, h}, {-h, h}, {0, -h}}); return Frase("Medio");
    case Centro: marcatore.Cerchio(h); return Frase("Centro");
    case Intersezione: marcatore.Diagonali(h); return Frase("Intersezione");
    case Perpendicolare:
        // A corner at the lower left, then a small square inside it that marks the right angle.
        marcatore.Spezzata({{-h, -h}, {-h, h}, {h, h}});
        marcatore.Spezzata({{-h, 0}, {0, 0}, {0, h}});
        return Frase("Perpendicolare");
    case Vicino: marcatore.Spezzata({{-h, -h}, {h, -h}, {-h, h}, {h, h}, {-h, -h}}); return Frase("Vicino");
    case Testo:
        marcatore.Spezzata({{-h, h}, {0, -h}, {h, h}});
        marcatore.Spezzata({{-q, q}, {q, q}});
        return Frase("Testo");
    }
    return "";
}

} // namespace

void DisegnaMarcatoreOsnap(Tela& tela, const PuntoOsnap& osnap)
{
    const Marcatore marcatore(tela, osnap.Punto.XY());
    const int h = Impostazioni.DimensioneContrassegno / 2;
    const char* nome = DisegnaForma(marcatore, osnap.Tipo, h);
    // The name comes back untranslated and is translated here. Its offset grows with the marker,
    // so the text stays below and to the right of the shape.
    if (Impostazioni.DescrizioneContrassegno)
        marcatore.Scrivi({h + 6, h + 16}, "Osnap: " + TraduciStringa(nome));
}

void DisegnaMarcatoreCursore(Tela& tela, Punto2D nodo)
{
    const Marcatore marcatore(tela, nodo);
    const int h = Impostazioni.DimensioneContrassegno / 2;
    marcatore.Quadrato(h / 2);
    marcatore.Spezzata({{0, -h}, {0, h}});
    marcatore.Spezzata({{-h, 0}, {h, 0}});
}

} // namespace korvine
