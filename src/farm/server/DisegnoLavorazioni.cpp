/*
 * Turns the rows of a work list into flat 3D faces in a new drawing. DisegnaLavorazioni passes
 * each row to Disegnatore, which gathers strips in memory, and after the prototype is loaded
 * AggiungiFascia draws them one by one. Reading comes first so that a bad number throws while the
 * present drawing is still untouched. Disegnatore carries the last point, the polyline and the
 * pass from row to row, so the order of the rows matters.
 */
#include "farm/server/DisegnoLavorazioni.h"

#include "cad/core/Coordinate.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/entities/Aree.h"
#include "cad/snapselect/Zoom.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/server/Lavorazioni.h"
#include "geometry/Angoli.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr Colore VerdePassata = 0x008000;

// Distances from the centre line to each edge, seen in the direction of travel; left at zero, both
// edges fall on the line itself.
struct Larghezze {
    double Sinistra = 0;
    double Destra = 0;
};

double Reale(const QString& testo)
{
    // An empty field counts as 0; other text that can't be read as a measure throws.
    if (testo.trimmed().isEmpty())
        return 0;
    // Nothing larger than a drawing file holds: the work is drawn and saved.
    if (const std::optional<double> valore = LeggiMisura(testo))
        return *valore;
    throw Errore(TraduciFormato("'%.40s' non è un numero valido", testo.trimmed()));
}

struct Fascia {
    const char* Layer;
    Colore Tinta;
    Punto2D P1, P2;
    Larghezze Inizio, Fine;
};

/// One 3D face from p1 to p2, as wide at each end as its half-widths.
void AggiungiFascia(const Fascia& fascia)
{
    const auto [nome, colore, p1, p2, inizio, fine] = fascia;
    const double theta = CalcolaAngolo(p1, p2);
    const auto lato = [](Punto2D p, double angolo, double larghezza) {
        return Punto3D{p.X + larghezza * std::cos(angolo), p.Y + larghezza * std::sin(angolo), 0};
    };
    const double sinistra = theta + std::numbers::pi / 2;
    const double destra = theta - std::numbers::pi / 2;
    // The corners go round the outline so that the face does not cross itself. From (0,0) to
    // (10,0), with 2 on the left and 1 on the right at both ends, they are (10,-1), (10,2), (0,2),
    // (0,-1).
    const Punto3D vertici[] = {lato(p2, destra, fine.Destra), lato(p2, sinistra, fine.Sinistra),
                               lato(p1, sinistra, inizio.Sinistra), lato(p1, destra, inizio.Destra)};
    const int indice = AggiungiLayer({.Nome = nome, .ValoreColore = colore});
    CreaFaccia3D({.Layer = indice, .Tinta = colore}, {}, vertici);
}

/// Reads the whole list into strips before anything is drawn.
class Disegnatore {
public:
    std::vector<Fascia> Fasce;

    void Riga(const QString& riga)
    {
        const QString chiave = riga.section(u'=', 0, 0).trimmed();
        const auto campo = [&](int numero) { return EstraiCampo(riga, "|", numero); };
        if (chiave == u"PT") {
            Traccia(LeggiPuntoTraccia(riga));
            return;
        }
        // Any row other than PT ends the pass, so the next track point with a nonzero pass starts
        // afresh instead of being joined across the gap.
        m_passata = 0;
        if (chiave == u"LINE") {
            Segmento({Reale(campo(3)), Reale(campo(4))}, {Reale(campo(6)), Reale(campo(7))});
        } else if (chiave == u"POLYLINE") {
            const Punto2D punto{Reale(campo(3)), Reale(campo(4))};
            // A new number only sets the starting point; further rows with the same number draw
            // from the previous point to this one.
            if (const QString numero = campo(6); numero != m_polilinea)
                m_polilinea = numero;
            else
                Segmento(m_p1, punto);
            m_p1 = punto;
        } else if (chiave == u"POINT") {
            const Punto2D punto{Reale(campo(3)), Reale(campo(4))};
            Segmento(punto, punto);
        }
    }

private:
    void Segmento(Punto2D da, Punto2D a) { Fasce.push_back({"OUTLINE", Nero, da, a, {}, {}}); }

    void Traccia(const PuntoTraccia& punto)
    {
        const Punto2D qui{punto.X, punto.Y};
        const Larghezze larghezze{punto.Sinistra, punto.Destra};
        // The first point of a pass draws nothing: it changes the colour and keeps the position
        // and widths for the strip that the next point closes.
        if (punto.Passata != m_passata) {
            m_passata = punto.Passata;
            m_colore = m_colore == VerdePassata ? VariaColore(VerdePassata) : VerdePassata;
            m_inizio = larghezze;
        } else {
            Fasce.push_back({"PASS", m_colore, m_p1, qui, m_inizio, larghezze});
        }
        m_p1 = qui;
    }

    Punto2D m_p1;
    QString m_polilinea = "0";
    int m_passata = 0;
    // Starts on the shade, so the switch at the first pass gives plain green.
    Colore m_colore = VariaColore(VerdePassata);
    Larghezze m_inizio;
};

} // namespace

bool DisegnaLavorazioni(const QStringList& elenco)
{
    Disegnatore disegnatore;
    for (const QString& riga : elenco)
        disegnatore.Riga(riga);
    if (!CaricaPrototipo(ModoPrototipo::Avvio))
        return false;
    for (const Fascia& fascia : disegnatore.Fasce)
        AggiungiFascia(fascia);
    AggiornaVisibilitaEntita();
    AggiornaStatoOggetti();
    EseguiZoomEstensione({.Annullabile = false, .Tutto = true});
    return true;
}

} // namespace korvine
