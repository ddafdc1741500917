// The forms of polylines, hatches, areas and 3D faces, which walk their vertices or sides.
#include "cad/core/Database.h"
#include "cad/core/Interfacce.h"
#include "cad/core/PoligonoDaEntita.h"
#include "cad/dialogs/properties/Misure.h"
#include "cad/dialogs/properties/ui/FinInfo.h"
#include "cad/widgets/ElenchiDisegno.h"

namespace korvine {
namespace {

// Takes the first list by value so that it can be extended and returned, which lets a form append
// its own rows to a shared set.
Elementi operator+(Elementi prime, const Elementi& altre)
{
    prime.insert(prime.end(), altre.begin(), altre.end());
    return prime;
}

/// The fill of a head, as the form's boxes hold it. Each box writes the head as it changes.
class CampiRiempimento {
public:
    // The handlers made by Righe keep a pointer to this object, so it must stay in place for as
    // long as the form can call them.
    explicit CampiRiempimento(InfoEntita& testa) : m_testa(testa) {}

    Elementi Righe(FinInfo& f, bool conNessuno)
    {
        const auto scrivi = [this] {
            // A single field of the head holds all three choices: no fill, solid fill or the index
            // of a pattern. No fill is tested first and wins over solid.
            m_testa.ValoreTipoLinea = m_nessuno ? RiempimentoNessuno : m_pieno ? RiempimentoSolido : m_modello;
        };
        Elementi spunte{f.Spunta("TrattPieno", "Pieno", m_pieno).AlCambio([=, this] {
            // Cleared before writing, because with both flags set the write would store no fill
            // although solid was just ticked.
            m_nessuno = false;
            scrivi();
        })};
        // The hatch form leaves this box out; the form of areas and 3D faces has it.
        if (conNessuno)
            spunte.push_back(f.Spunta("TrattNessuno", "Nessuno", m_nessuno).AlCambio([=, this] {
                m_pieno = false;
                scrivi();
            }));
        // Bound to m_scala and not to the head, whose field holds -1 while the scale is automatic.
        const Grandezza scala{[this] { return m_scala; },
                              [this](double valore) { m_testa.RaggioAltezza = m_scala = valore; }};
        return {
            f.Tendina("Tratteggio", "Stile tratteggio:", m_modello, NomiDi(Database.ListaModelliTratteggio))
                .AlCambio(scrivi)
                .AttivoSe([this] { return !m_nessuno && !m_pieno; }),
            f.InLinea(spunte),
            f.Numero("Scala", "Fattore ingran.:", Positiva(scala)).AttivoSe([this] { return !m_automatica; }),
            f.Spunta("ScalaAuto", "Automatico", m_automatica).AlCambio([this] {
                // The typed scale survives the switch: with 2.5, ticking stores -1 and unticking
                // stores 2.5 again.
                m_testa.RaggioAltezza = m_automatica ? -1 : m_scala;
            }),
            f.Numero("Rotazione", "Rotazione:", DirezioneUcs(m_testa.Angolo1)),
            f.Numero("SpostX", "Spostamento x:", LunghezzaUcs(m_testa.P1.X, Asse::Est)),
            f.Numero("SpostY", "Spostamento y:", LunghezzaUcs(m_testa.P1.Y, Asse::Nord)),
        };
    }

private:
    // Members are initialised in this order. The reference must come first because the others read
    // the head, and m_automatica must come before m_scala, which tests it.
    InfoEntita& m_testa;
    // A negative fill code is not a list position, so the list then starts on pattern 0.
    int m_modello = std::max(m_testa.Riempimento(), 0);
    bool m_nessuno = m_testa.Riempimento() == RiempimentoNessuno;
    bool m_pieno = m_testa.Riempimento() == RiempimentoSolido;
    bool m_automatica = m_testa.RaggioAltezza == -1;
    // A head that opens on automatic has no scale of its own to show, so 1 stands ready for when
    // the box is unticked.
    double m_scala = m_automatica ? 1 : m_testa.RaggioAltezza;
};

} // namespace

Prosegui MostraInfoPolilinea(Bozza& bozza, Turno turno)
{
    bool arrotondata = bozza.Testa().Curva();
    FinInfo f("FinInfoPolilinea", "Polilinea", bozza, turno);
    const MisureContorno misure = MisuraPolilinea(bozza.Seguito());
    // Makes the handler that offers to copy one head field to all vertices. The member pointer
    // lets the layer and the linetype share it.
    const auto aTutti = [&](int InfoEntita::*campo, const QString& titolo, const QString& domanda) {
        // The arguments are copied because the handler runs long after aTutti has returned; the
        // form and the draft are still there, so references do for them.
        return [&, campo, titolo, domanda] {
            // Any answer but yes leaves the vertices alone, while the head keeps its new value.
            if (Utente.Dialoghi->Mostra({titolo, domanda, IconaMessaggio::Domanda, Pulsanti::SiNo}) != Risposta::Si)
                return;
            // The vertex on show is a copy outside the draft. If it were not changed too, the next
            // step of the walk would put its old value back over the one written below.
            f.Percorso.*campo = f.Testa.*campo;
            for (InfoEntita& vertice : bozza.Percorribili())
                vertice.*campo = f.Testa.*campo;
        };
    };
    return f.Mostra({
        f.GruppoPercorso("Gruppo1", "Vertice",
                         f.Coordinate(f.Percorso.P1) +
                             Elementi{
                                 f.Numero("Curvatura", "Curvatura:", Semplice(f.Percorso.RaggioAltezza)),
                                 f.SceltaLayer("LayerVert", f.Percorso.IndiceLayer),
                                 f.SceltaTipoLinea("TipoLineaVert", f.Percorso.ValoreTipoLinea),
                                 f.SceltaColore("ColoreVert", "Colore:", f.Percorso.ValoreColore),
                             }),
        f.Pila({
            f.Generali({
                f.SceltaLayer("Layer", f.Testa.IndiceLayer)
                    .AlCambio(aTutti(&InfoEntita::IndiceLayer, TraduciDizionario("Layer"),
                                     TraduciDizionario("Cambiare il layer a tutti i vertici?"))),
                f.SceltaTipoLinea("Tipolinea", f.Testa.ValoreTipoLinea)
                    .AlCambio(aTutti(&InfoEntita::ValoreTipoLinea, TraduciDizionario("Tipolinea"),
                                     TraduciDizionario("Cambiare il tipolinea a tutti i vertici?"))),
                f.SceltaColore("Colore", "Colore:", f.Testa.ValoreColore),
                f.InLinea({f.Spunta("Chiusa", "Chiusa", bozza.Chiusa),
                           f.Spunta("Arrotondata", "Arrotondata", arrotondata).AlCambio([&] {
                               // The flag is kept as a number, 1 or 0, in a field that
                               // MostraInfoArea uses for the border linetype.
                               f.Testa.FattoreLarghezza = arrotondata;
                           })}),
            }),
            f.Riquadro("Misure", "Misure",
                       {
                           f.Misura("Area", "Area:", [=] { return misure.Area; }),
                           f.Misura("Lungh2D", "Lunghezza 2D:", [=] { return misure.Lunghezza2D; }),
                           f.Misura("Lungh3D", "Lunghezza 3D:", [=] { return misure.Lunghezza3D; }),
                       }),
        }),
    });
}

// Each side stores both its ends, hence two points per step. An edit changes just the side on
// show; the form does not carry it over to the side that shares the corner.
Prosegui MostraInfoTratteggio(Bozza& bozza, Turno turno)
{
    // Declared before the form so that it is destroyed after it, since the form's handlers point
    // to it.
    CampiRiempimento riempimento(bozza.Testa());
    FinInfo f("FinInfoTratteggio", "Tratteggio", bozza, turno);
    return f.Mostra({
        f.GruppoPercorso("Gruppo1", "Lato",
                         {
                             f.Numero("Est1", "Est 1° punto:", Coordinata(f.Percorso.P1, Asse::Est)),
                             f.Numero("Nord1", "Nord 1° punto:", Coordinata(f.Percorso.P1, Asse::Nord)),
                             f.Numero("Quota1", "Quota 1° punto:", Coordinata(f.Percorso.P1, Asse::Quota)),
                             f.Numero("Est2", "Est 2° punto:", Coordinata(f.Percorso.P2, Asse::Est)),
                             f.Numero("Nord2", "Nord 2° punto:", Coordinata(f.Percorso.P2, Asse::Nord)),
                             f.Numero("Quota2", "Quota 2° punto:", Coordinata(f.Percorso.P2, Asse::Quota)),
                         }),
        f.Riquadro("Riempimento", "Tratteggio:", riempimento.Righe(f, false)),
        f.Generali(false),
    });
}

// Serves both areas and 3D faces. The kind in the head picks the titles and decides whether vertex
// colours and the island rows are visible.
Prosegui MostraInfoArea(Bozza& bozza, Turno turno)
{
    const bool area = bozza.Testa().TipoEntita == Genere::Area;
    const auto soloArea = [area] { return area; };
    CampiRiempimento riempimento(bozza.Testa());
    // The border linetype and fill colour are edited in local copies, which the fields change by
    // reference and which go back to the head after closing.
    int tipoLinea = bozza.Testa().TipoLineaBordo();
    Colore tinta = bozza.Testa().ColoreRiempimento();
    // MisuraLati closes the contour, so the 2D length is the whole perimeter: a square with sides
    // of 10 gives 40, and an area of 100.
    const MisureContorno misure = MisuraLati(bozza.Seguito());
    const CPolig poligono = CaricaDaEntita({bozza.Record, 0});
    // Taken from the polygon with its islands, unlike the total above, and made positive whatever
    // the sign of the computed area.
    const double netta = std::abs(poligono.CalcolaArea(ConIsole::Si));

    FinInfo f("FinInfoArea", area ? "Area" : "Faccia 3D", bozza, turno);
    const Prosegui scelta = f.Mostra({
        f.Pila({
            f.GruppoPercorso(
                "Gruppo2", "Vertice",
                f.Coordinate(f.Percorso.P1) +
                    Elementi{f.SceltaColore("ColoreVert", "Colore:", f.Percorso.ValoreColore).VisibileSe(soloArea)}),
            f.Riquadro("Misure", "Misure",
                       {
                           f.Misura("Area", area ? "Area totale" : "Area:", [=] { return misure.Area; }),
                           f.Misura("Perimetro", "Perimetro:", [=] { return misure.Lunghezza2D; }),
                           f.Calcolato("LbInfoIsole", "Isole:", [&] { return QString::number(poligono.Isole.size()); })
                               .VisibileSe(soloArea),
                           f.Misura("LbAreaIsole", "Area con isole:", [=] { return netta; }).VisibileSe(soloArea),
                       }),
        }),
        f.Riquadro("Gruppo1", "Tratteggio:",
                   riempimento.Righe(f, true) +
                       Elementi{f.SceltaColore("ColoreTrattButton", "Colore tratteggio:", tinta)}),
        f.Generali({f.SceltaLayer("Layer", f.Testa.IndiceLayer), f.SceltaTipoLinea("TipoLinea", tipoLinea),
                    f.SceltaColore("ColoreBordoButton", "Colore bordo:", f.Testa.ValoreColore)}),
    });
    // In these heads ValoreTipoLinea already holds the fill, so the border linetype goes in
    // FattoreLarghezza.
    f.Testa.FattoreLarghezza = tipoLinea;
    // Angolo2 carries the fill colour here and not an angle, because ValoreColore is taken by the
    // border. Both write-backs happen however the form was closed, in line with the other fields,
    // which are written even when it is dismissed.
    f.Testa.Angolo2 = tinta;
    return scelta;
}

} // namespace korvine
