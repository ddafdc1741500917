/*
 * Turns the recorded positions of a job into filled faces. Consecutive positions become straight
 * pieces with an offset to either side, each piece becomes a quadrilateral, and wedges fill the
 * bends between them. The job's mode chooses the path: either the operator's marks are drawn and
 * then the passes, or the records before the first pass become an outline swath and the rest
 * passes. Marks are drawn from the full record list, which is then stripped of them so that they
 * do not bend the track.
 */
#include "farm/jobs/plan/Passate.h"

#include "cad/core/Messaggi.h"
#include "cad/entities/Aree.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "geometry/Figure.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

using Traccia = std::span<const PuntoLavoro>;

constexpr Colore ColoreBalle = 0x0000FF;
constexpr double MezzoLatoBalla = 2;

/// Makes solid faces of one colour on one layer.
class PennelloFacce {
public:
    PennelloFacce(const QString& layer, Colore colore) : m_lati(AttributiPlanimetria(layer, colore)), m_testa(m_lati)
    {
        // The head carries the colour itself, since a layer that already exists may have another.
        // The sides keep the plain attributes of the layer.
        m_testa.Tinta = colore;
        m_testa.TipoLinea = LineaContinua;
    }

    void Faccia(std::initializer_list<Punto2D> elenco) const
    {
        const std::span vertici(elenco);
        const int testa =
            CreaTestaEntita(Genere::Faccia3D, m_testa, {.Modello = RiempimentoSolido, .Tinta = m_testa.Tinta});
        // One record for each side, the last going back to the first vertex: three vertices give
        // the sides 0-1, 1-2 and 2-0.
        for (std::size_t i = 0; i < vertici.size(); ++i)
            CreaVerticeEntita(Genere::Faccia3D, m_lati, ConQuota(vertici[i], 0),
                              ConQuota(vertici[(i + 1) % vertici.size()], 0));
        AggiornaEstensione(testa);
    }

private:
    // Must stay declared before `m_testa`, which the constructor initialises as a copy of it.
    Attributi m_lati;
    Attributi m_testa;
};

/// How far the implement reaches on either side of the track.
struct Larghezze {
    double Destra = 0;
    double Sinistra = 0;
};

/// A straight piece of a swath.
struct TrattoFascia {
    Segmento Asse;
    Punto2D ADestra;
    Punto2D ASinistra;
};

/// A piece from each position to the next; a machine that stood still has no direction, and makes none.
std::vector<TrattoFascia> TrattiFascia(Traccia traccia, Larghezze larghezze, bool chiusa)
{
    std::vector<TrattoFascia> tratti;
    // Four positions make three pieces when open; when closed, a fourth runs from the last
    // position to the first. Starting at 1 also makes an empty track end at once.
    for (std::size_t i = 1; i < traccia.size() + (chiusa ? 1 : 0); ++i) {
        const Segmento asse{traccia[i - 1].XY(), traccia[i % traccia.size()].XY()};
        // Also keeps the division by the length below from dividing by zero.
        if (Coincidono(asse.Inizio, asse.Fine))
            continue;
        const Punto2D normale = Perpendicolare(asse.Vettore()) / Lunghezza(asse.Vettore());
        tratti.push_back({asse, -normale * larghezze.Destra, normale * larghezze.Sinistra});
    }
    return tratti;
}

/// The wedges that fill a bend.
void DisegnaGiunto(const PennelloFacce& pennello, const TrattoFascia& prima, const TrattoFascia& dopo)
{
    // Both sides are treated alike: on the outer one the wedge closes the gap, on the inner one it
    // falls over the swath. Offsets that coincide, as on a straight run or a side of width 0, need
    // none.
    const Punto2D perno = dopo.Asse.Inizio;
    for (const auto lato : {&TrattoFascia::ADestra, &TrattoFascia::ASinistra})
        if (!Coincidono(prima.*lato, dopo.*lato))
            pennello.Faccia({perno + prima.*lato, perno, perno + dopo.*lato});
}

void DisegnaFascia(const std::vector<TrattoFascia>& tratti, const QString& layer, Colore colore, bool chiusa)
{
    // Returns before the brush is built, because that alone would add the layer.
    if (tratti.empty())
        return;
    const PennelloFacce pennello(layer, colore);
    for (std::size_t i = 0; i < tratti.size(); ++i) {
        if (i > 0)
            DisegnaGiunto(pennello, tratti[i - 1], tratti[i]);
        const auto& [asse, aDestra, aSinistra] = tratti[i];
        // With both widths at 0 the face collapses onto the axis and shows as a line.
        pennello.Faccia({asse.Inizio + aDestra, asse.Fine + aDestra, asse.Fine + aSinistra, asse.Inizio + aSinistra});
    }
    if (chiusa)
        DisegnaGiunto(pennello, tratti.back(), tratti.front());
}

QString NomePassata(const PuntoLavoro& punto)
{
    return punto.Passata.isEmpty() ? QStringLiteral("PASS") : punto.Passata;
}

/// Each pass on the layer of its name, in the two colours by turns.
void DisegnaPassate(Traccia traccia, Larghezze larghezze, Colore colore, Colore alternato)
{
    // A pass is a run of neighbouring records with the same name, ignoring case: A A B A gives
    // three swaths, the last in the first one's colour. The search starts on a record that matches
    // itself, so each round advances.
    for (auto inizio = traccia.begin(); inizio != traccia.end(); std::swap(colore, alternato)) {
        const QString nome = NomePassata(*inizio);
        const auto fine = std::find_if(inizio, traccia.end(), [&](const PuntoLavoro& punto) {
            return !UgualiSenzaCaso(NomePassata(punto), nome);
        });
        DisegnaFascia(TrattiFascia({inizio, fine}, larghezze, false), nome, colore, false);
        inizio = fine;
    }
}

bool AvvisoRotopressa(const PuntoLavoro& punto)
{
    return punto.Descrizione == u"ROTOPRESSA_WARN";
}

bool FuoriTraccia(const PuntoLavoro& punto)
{
    const QStringView sigla = QStringView(punto.Passata).left(4);
    return sigla == u"LINE" || sigla == u"POLI" || sigla == u"PNT0" || sigla == u"TEXT" || AvvisoRotopressa(punto);
}

/// The reference line, the polygons, the reference points and the bales.
void DisegnaSegni(Traccia record)
{
    // A face folded onto itself: it shows as a line, or as a point when both ends are the same.
    const auto segna = [](Punto2D da, Punto2D a) { PennelloFacce("OUTLINE", Nero).Faccia({da, a, a, da}); };
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i - 1].Passata == u"LINE0" && record[i].Passata == u"LINE1")
            segna(record[i - 1].XY(), record[i].XY());
    // Five characters tell one polygon from the next, so the last vertex of one is not joined to
    // the first of another.
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].Passata.startsWith(u"POLI") && record[i].Passata.left(5) == record[i - 1].Passata.left(5))
            segna(record[i - 1].XY(), record[i].XY());
    for (const PuntoLavoro& punto : record)
        if (punto.Passata == u"PNT0")
            segna(punto.XY(), punto.XY());
    for (const PuntoLavoro& punto : record | std::views::filter(AvvisoRotopressa)) {
        // The offsets are the corners of a square of side 4 around the position: a bale at (10,
        // 10) spans 8 to 12 on both axes.
        const Punto2D diagonale{MezzoLatoBalla, MezzoLatoBalla};
        PennelloFacce("BALLE", ColoreBalle)
            .Faccia({punto.XY() + diagonale, punto.XY() + Perpendicolare(diagonale), punto.XY() - diagonale,
                     punto.XY() - Perpendicolare(diagonale)});
    }
}

/// A width that is no number is said on the command line, and the pass is drawn as its track alone.
double Larghezza(const SchedaLavoro& scheda, const QString& testo)
{
    if (const std::optional<double> larghezza = MisuraArchivio(testo))
        return *larghezza;
    ScriviMessaggio(TraduciFormato("Lavoro %s: '%s' non è un numero valido", scheda.Nome, testo));
    return 0;
}

} // namespace

void DisegnaPassateLavoro(const QString& lavoro)
{
    const SchedaLavoro scheda = LeggiSchedaLavoro(lavoro).value_or(SchedaLavoro());
    const Colore base = scheda.ColorePlanimetria.value_or(ColoreLavoroPredefinito);
    const Larghezze larghezze{Larghezza(scheda, scheda.Destra), Larghezza(scheda, scheda.Sinistra)};
    const bool primaIlContorno = scheda.Modalita == u"Mod0";

    std::vector<PuntoLavoro> traccia = PuntiDelLavoro(lavoro).LeggiOAvvisa();
    // Has to come before the erasure below, which removes the very records that it draws.
    if (!primaIlContorno)
        DisegnaSegni(traccia);
    std::erase_if(traccia, FuoriTraccia);
    if (!primaIlContorno)
        return DisegnaPassate(traccia, larghezze, base, VariaColore(base));

    // The test reads the recorded name, not NomePassata, so unnamed records before the first pass
    // belong to the outline.
    const auto passate =
        std::ranges::find_if(traccia, [](const PuntoLavoro& punto) { return punto.Passata.startsWith(u"PASS"); });
    // With no pass recorded, the whole track is outline and is left open.
    const bool chiuso = passate != traccia.end();
    const Larghezze delContorno{Larghezza(scheda, scheda.DestraContorno), Larghezza(scheda, scheda.SinistraContorno)};
    DisegnaFascia(TrattiFascia({traccia.begin(), passate}, delContorno, chiuso), "OUTLINE", base, chiuso);
    // The colours are swapped here, so that the first pass stands out from the outline drawn in
    // the base colour.
    DisegnaPassate({passate, traccia.end()}, larghezze, VariaColore(base), base);
}

} // namespace korvine
