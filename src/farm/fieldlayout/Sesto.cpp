/*
 * Computes where the posts and plants of a field stand, and draws, stores and recognises them
 * again in the job. CalcolaFileSesto makes row 0 through P1 and sweeps away from it on both sides;
 * GeneraPuntiFila cuts each row line with the outline and fills it, posts first, so that a plant
 * falling on a post can join it. Before a heavy computation, StimaDelSesto and AmmettiElementi
 * weigh the expected size against memory. RicostruisciSestoLavoro repeats the computation from
 * stored settings, and SegnaPuntiInLavoro then marks the points that the job still holds.
 */
#include "farm/fieldlayout/Sesto.h"

#include "cad/core/Messaggi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Punti.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/TrattiInterni.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/SestoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "platform/Conversioni.h"
#include "platform/Sistema.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace korvine {
namespace {

/// Layout points never fall on the reference points, which are surveyed job points.
constexpr double VicinoRiferimento = 0.002;
// Used twice: it sets the whole grid a millimetre back along the row, and it moves a point that is
// still too near P1 or P2 by this much in both X and Y.
constexpr double ScostamentoRiferimento = 0.001;
/// A post and a plant closer than this are one point.
constexpr double StessaPosizione = 0.002;
// Serves both as the window along the row in which PaloVicino looks for a post and as the greatest
// distance between a layout point and its job point.
constexpr double TolleranzaLavoro = 0.01;
// Spazza stops no earlier than this many rows without posts on each side, and StimaDelSesto counts
// the same margin, so the two must stay in step.
constexpr int FileVuoteAiMargini = 10;

/// The name of a numbered point, as QString::number spells it: a layout numbers its points by the hundred thousand,
/// and the general formatting would take longer than the rest of making each one.
QString NomeNumerico(int numero)
{
    // The longest int, -2147483648, takes 11 characters. to_chars writes no terminator, so the
    // length is passed on explicitly.
    std::array<char, 12> cifre{};
    const char* const fine = std::to_chars(cifre.data(), cifre.data() + cifre.size(), numero).ptr;
    return QString::fromLatin1(cifre.data(), fine - cifre.data());
}

/// Where the segment crosses the ring, in order from `inizio`: the ends of the stretches inside it.
std::vector<Punto2D> IncrociContorno(const CPolig& contorno, Punto2D inizio, Punto2D fine)
{
    std::vector<Punto2D> incroci;
    if (contorno.NumeroLati() < 3)
        return incroci;
    // Each stretch adds its start and its end, so the list has an even size and entries 2i and 2i
    // + 1 belong together. Drawing, counting and filling the rows rely on these pairs.
    for (const Segmento& tratto : TrattiInterni(contorno, {inizio, fine}))
        incroci.insert(incroci.end(), {tratto.Inizio, tratto.Fine});
    return incroci;
}

// Unit vectors: `u` runs along the rows from P1 to P2, `w` from P1 to P3. They need not be
// perpendicular, so an offset of 3 along `w` at 30 degrees to the rows puts them only 1.5 apart.
struct Geometria {
    Punto2D u;
    Punto2D w;
};

Geometria Direzioni(const CCreaSesto& sesto)
{
    return {Versore(CalcolaAngolo(sesto.PuntoOrigine, sesto.PuntoDirezione)),
            Versore(CalcolaAngolo(sesto.PuntoOrigine, sesto.PuntoLato))};
}

// Says whether a row is shifted by half a spacing. Row 0 counts as even, so it is shifted in
// Alternata2 and stays in place in Alternata1 and Esagonale.
bool Spostata(DisposizioneSesto layout, bool dispari)
{
    switch (layout) {
    case DisposizioneSesto::Alternata1:
    case DisposizioneSesto::Esagonale: return dispari;
    case DisposizioneSesto::Alternata2: return !dispari;
    default: return false;
    }
}

/// The first post of the row, in list order, within `StessaPosizione` of a plant at `posizione` `t` along the row.
RPuntoFila* PaloVicino(std::span<RPuntoFila> pali, double inizioPali, double t, Punto2D posizione)
{
    // The binary search needs the posts by increasing Progressiva, which holds because the post
    // pass adds them as `d` grows. It only narrows the candidates; the real distance decides,
    // since a point near P1 or P2 may have been moved aside.
    const auto daQui =
        std::lower_bound(pali.begin(), pali.end(), t - TolleranzaLavoro,
                         [&](const RPuntoFila& palo, double v) { return palo.Progressiva - inizioPali < v; });
    for (auto palo = daQui; palo != pali.end() && palo->Progressiva - inizioPali <= t + TolleranzaLavoro; ++palo)
        if (palo->Tipo == TipoPuntoFila::Palo && CalcolaDistanza(palo->Posizione, posizione) < StessaPosizione)
            return &*palo;
    return nullptr;
}

/// Places the posts, or the plants, of one row, and gives how many positions fell inside the outline.
int GeneraPuntiFila(const CCreaSesto& sesto, const Geometria& g, CFilaSesto& fila, bool pali, bool alterna)
{
    const double s = pali ? sesto.DistanzaPali : sesto.DistanzaPiante;
    // Written as a negation so that a NaN spacing is refused along with zero and negative ones.
    if (!(s > 0))
        return 0;
    const double r = Spostata(sesto.Layout, alterna) ? s / 2 : 0;
    const double h = !pali && sesto.AlternaPiante ? s / 2 : 0;
    // Half the length of the row line, 10000 spacings to each side of the base point. With s = 1
    // and no plant shift it is 10000.001, so the grid position d = 10000 lies 0.001 before the
    // base point. With AlternaPiante, `h` sets the plants back by half a spacing.
    const double l = 10000 * s + h + ScostamentoRiferimento;
    const Punto2D base = sesto.PuntoOrigine + g.w * fila.Offset;
    const Punto2D inizio = base - g.u * l;
    // Whichever pass runs first with a usable spacing finds the crossings, and the other reuses
    // them. A row outside the outline stays empty and is tried again.
    if (fila.Intersezioni.empty())
        fila.Intersezioni = IncrociContorno(sesto.Contorno, inizio, base + g.u * l);
    if (fila.Intersezioni.size() < 2)
        return 0;
    // The other pass may have found the crossings: measure them from this one's start.
    std::vector<double> distanze;
    for (const Punto2D incrocio : fila.Intersezioni)
        distanze.push_back(CalcolaDistanza(inizio, incrocio));
    const double dI = distanze.front();
    const double dL = distanze.back();
    // Starts on the grid about one step before the first crossing, and the loop skips what lies
    // outside. With s = 2 and dI = 19950.5, 9975.25 rounds to 9975 and d starts at 9974 * 2 =
    // 19948; 19950 is still outside and 19952 is the first point. DalBordo ignores the grid and
    // starts on the crossing itself.
    double d = sesto.Layout == DisposizioneSesto::DalBordo ? dI : (Arrotonda(dI / s) - 1) * s - r;
    const std::size_t numeroPali = fila.Punti.size();
    // The base point as the post pass measures it. A Progressiva counts from the start of its own
    // pass: with posts every 5 and plants every 1, the base lies at 50000.001 for posts and at
    // 10000.001 for plants. Subtracting each pass's own figure makes them comparable.
    const double inizioPali = 10000 * sesto.DistanzaPali + ScostamentoRiferimento;
    int conta = 0;
    for (std::size_t tratto = 0; d < dL; d += s) {
        // Moves on to the stretch that could hold `d`. With crossings at 10, 20, 30 and 40, d = 25
        // selects the pair 30-40 and is skipped by the next test as lying in the gap, while d = 32
        // is kept.
        while (tratto + 1 < distanze.size() && distanze[tratto + 1] < d)
            tratto += 2;
        if (tratto + 1 >= distanze.size() || distanze[tratto] > d)
            continue;
        Punto2D x = inizio + g.u * d;
        if (CalcolaDistanza(x, sesto.PuntoOrigine) < VicinoRiferimento ||
            CalcolaDistanza(x, sesto.PuntoDirezione) < VicinoRiferimento)
            x = x + Punto2D{ScostamentoRiferimento, ScostamentoRiferimento};
        // Counts positions, not new entries: a plant that joins a post is counted although nothing
        // is added to the row.
        ++conta;
        if (pali) {
            fila.Punti.push_back({.Posizione = x, .Progressiva = d, .Tipo = TipoPuntoFila::Palo});
            continue;
        }
        // The span covers the posts alone and is taken anew for each plant, because push_back may
        // move the vector's storage.
        if (RPuntoFila* palo = PaloVicino(std::span(fila.Punti).first(numeroPali), inizioPali, d - l, x))
            palo->Tipo = TipoPuntoFila::PaloPianta;
        else
            fila.Punti.push_back({.Posizione = x, .Progressiva = d, .Tipo = TipoPuntoFila::Pianta});
    }
    return conta;
}

/// Sweeps one way from row 0 until ten rows had no post and the row line has left the outline behind.
std::vector<CFilaSesto> Spazza(const CCreaSesto& sesto, const Geometria& g, double passo)
{
    // Progress is measured across the rows, not along `w`, because only that component brings a
    // row line closer to leaving the outline.
    const Punto2D normale{-g.u.Y, g.u.X};
    const Punto2D riferimento = sesto.Contorno.Vertici.empty() ? sesto.PuntoOrigine : sesto.Contorno.Vertici[0].XY();
    const double verso = passo * ProdottoScalare(g.w, normale) > 0 ? 1 : -1;
    // The farthest vertex in the direction of the sweep. Without vertices it stays at minus
    // infinity, so the sweep ends after its ten empty rows and the whole layout has 10 + 1 + 10
    // rows.
    double oltre = -std::numeric_limits<double>::infinity();
    for (const RPVertex& vertice : sesto.Contorno.Vertici)
        oltre = std::max(oltre, verso * ProdottoScalare(vertice.XY() - riferimento, normale));
    std::vector<CFilaSesto> file;
    double offset = 0;
    for (int k = 1, vuote = 0;; ++k) {
        offset += passo;
        CFilaSesto& fila = file.emplace_back(CFilaSesto{.Offset = offset, .Numero = passo > 0 ? k : -k});
        const bool dispari = k % 2 != 0;
        // Empty rows are added up over the whole sweep and never reset, so gaps inside the field
        // count too; the test on `oltre` keeps them from ending the sweep early. Without a post
        // spacing every row counts as empty and that test alone decides after the tenth.
        if (GeneraPuntiFila(sesto, g, fila, true, dispari) == 0)
            ++vuote;
        GeneraPuntiFila(sesto, g, fila, false, dispari);
        const Punto2D base = sesto.PuntoOrigine + g.w * offset;
        if (vuote >= FileVuoteAiMargini && verso * ProdottoScalare(base - riferimento, normale) > oltre)
            return file;
    }
}

/// Whether the job holds points of a layout, end posts apart.
bool EsistonoPuntiSestoAutomatici()
{
    // End posts share the group of the layout points and are told apart only by this translated
    // description.
    const QString testata = TraduciStringa("PALO TT");
    return std::ranges::any_of(PuntiDelLavoro().LeggiOAvvisa(), [&](const PuntoLavoro& punto) {
        return punto.Gruppo == GruppoPunto::SestoAutomatico && punto.Descrizione != testata;
    });
}

} // namespace

double CFilaSesto::Lunghezza() const
{
    return Intersezioni.size() < 2 ? 0 : CalcolaDistanza(Intersezioni.front(), Intersezioni.back());
}

bool CCreaSesto::Calcolabile() const
{
    // The negated comparison also refuses NaN, and the second test refuses an infinite spacing.
    if (!(std::abs(DistanzaFile) > TolleranzaGeometrica) || !std::isfinite(DistanzaFile))
        return false;
    if (CalcolaDistanza(PuntoOrigine, PuntoDirezione) < TolleranzaGeometrica)
        return false;
    const Geometria g = Direzioni(*this);
    // The cross product of two unit vectors is the sine of the angle between them. Near zero, each
    // offset would slide the row along itself, and Spazza would never get past the outline.
    return CalcolaDistanza(PuntoOrigine, PuntoLato) >= TolleranzaGeometrica &&
           std::abs(ProdottoVettoriale(g.u, g.w)) > 1e-9;
}

int CCreaSesto::NumeroPunti() const
{
    int numero = 0;
    for (const CFilaSesto& fila : Righe)
        numero += static_cast<int>(fila.Punti.size());
    return numero;
}

bool CalcolaFileSesto(CCreaSesto& sesto)
{
    // Cleared before the check, so that a refused layout does not keep the rows of an earlier
    // computation.
    sesto.Righe.clear();
    if (!sesto.Calcolabile())
        return false;
    const Geometria g = Direzioni(sesto);
    CFilaSesto zero;
    // Posts must come before plants, here and in Spazza, because a plant can only join a post that
    // is already in the row.
    GeneraPuntiFila(sesto, g, zero, true, false);
    GeneraPuntiFila(sesto, g, zero, false, false);
    std::vector<CFilaSesto> indietro = Spazza(sesto, g, -sesto.DistanzaFile);
    std::vector<CFilaSesto> avanti = Spazza(sesto, g, sesto.DistanzaFile);
    sesto.Righe.reserve(indietro.size() + 1 + avanti.size());
    // The backward sweep lists its rows outwards from P1. Reversing it gives one sequence across
    // the field, such as -2, -1, 0, 1, 2.
    std::move(indietro.rbegin(), indietro.rend(), std::back_inserter(sesto.Righe));
    sesto.Righe.push_back(std::move(zero));
    std::move(avanti.begin(), avanti.end(), std::back_inserter(sesto.Righe));
    return true;
}

CPolig ContornoSestoLavoro()
{
    ContornoLavoro contorno = LeggiContornoLavoro(Lavoro.LavoroCorrente, FileDi::Linee);
    // Two vertices or fewer enclose nothing, so the other file is tried. Its result is taken as it
    // is, even if empty.
    if (contorno.Poligono.Vertici.size() <= 2)
        contorno = LeggiContornoLavoro(Lavoro.LavoroCorrente, FileDi::Contorni);
    return std::move(contorno.Poligono);
}

bool CalcolaSesto(CCreaSesto& sesto, bool disegna)
{
    sesto.Contorno = ContornoSestoLavoro();
    if (!CalcolaFileSesto(sesto))
        return false;
    if (disegna)
        DisegnaSesto(sesto);
    return true;
}

void DisegnaSesto(const CCreaSesto& sesto)
{
    const Attributi linee = AttributiPlanimetria("PP_LINE", ColoreRgb(192, 192, 192));
    const Attributi pali = AttributiPlanimetria("PP_POLE", Nero);
    const Attributi piante = AttributiPlanimetria("PP_PLNT", ColoreRgb(0, 128, 0));
    const Attributi entrambi = AttributiPlanimetria("PP_POPL", ColoreRgb(0, 0, 255));
    for (const CFilaSesto& fila : sesto.Righe) {
        // Crossings are taken two at a time, so four of them draw 0-1 and 2-3 and leave the gap
        // outside the outline blank.
        for (std::size_t i = 0; i + 1 < fila.Intersezioni.size(); i += 2)
            CreaEntitaLinea(linee, ConQuota(fila.Intersezioni[i], 0), ConQuota(fila.Intersezioni[i + 1], 0));
        for (const RPuntoFila& punto : fila.Punti)
            CreaEntitaPunto(punto.Tipo == TipoPuntoFila::Palo     ? pali
                            : punto.Tipo == TipoPuntoFila::Pianta ? piante
                                                                  : entrambi,
                            ConQuota(punto.Posizione, 0));
    }
}

QString DescrizionePuntoSesto(TipoPuntoFila tipo)
{
    switch (tipo) {
    case TipoPuntoFila::Palo: return TraduciStringa("PALO");
    case TipoPuntoFila::Pianta: return TraduciStringa("PIANTA");
    default: return TraduciStringa("PALO") + " + " + TraduciStringa("PIANTA");
    }
}

// Reads the stored points first and gives up if that fails, since both the numbering and
// `precedenti` depend on them. The settings are written through the callback given to
// SalvaSestoLavoro, together with the points they belong to.
Esito SalvaPuntiSesto(const CCreaSesto& sesto, const ImpostazioniSesto& impostazioni)
{
    const Risultato<std::vector<PuntoLavoro>> esistenti = PuntiDelLavoro().Leggi();
    if (!esistenti)
        return Errore(esistenti.Motivo());
    // Numbered after the points that stay.
    int numero = 0;
    bool precedenti = false;
    for (const PuntoLavoro& punto : *esistenti) {
        // Names of the layout's own group are ignored for the numbering, and so are names that
        // start with a letter. If 7, 12 and A30 stay, the first new point is 13.
        if (punto.Gruppo == GruppoPunto::SestoAutomatico)
            precedenti = true;
        else if (!punto.Nome.isEmpty() && !punto.Nome.front().isLetter())
            numero = std::max(numero, ConvertiIntero(punto.Nome));
    }
    std::vector<PuntoLavoro> nuovi;
    nuovi.reserve(sesto.NumeroPunti());
    // Indexed by the value of TipoPuntoFila, so the order must follow the enum. The texts are
    // translated once here instead of once per point.
    const QString descrizioni[] = {DescrizionePuntoSesto(TipoPuntoFila::Palo),
                                   DescrizionePuntoSesto(TipoPuntoFila::Pianta),
                                   DescrizionePuntoSesto(TipoPuntoFila::PaloPianta)};
    for (const CFilaSesto& fila : sesto.Righe)
        for (const RPuntoFila& punto : fila.Punti)
            nuovi.push_back({.Nome = NomeNumerico(++numero),
                             .Descrizione = descrizioni[static_cast<int>(punto.Tipo)],
                             .Posizione = ConQuota(punto.Posizione, 0),
                             .Gruppo = GruppoPunto::SestoAutomatico});
    return SalvaSestoLavoro(nuovi, precedenti, [&](FileIni& ini, const QString& sezione) {
        ScriviImpostazioniSesto(ini, sezione, impostazioni);
    });
}

// Hashes the layout points into square cells, so that each job point is compared with a few
// neighbours and not with the whole layout. Marks are added and never cleared: a second call on
// the same layout would find its points taken and count the job points as unmatched.
CorrispondenzaSesto SegnaPuntiInLavoro(CCreaSesto& sesto)
{
    constexpr double lato = 0.05;
    // floor rather than a plain cast, which would merge the cells on both sides of zero into one.
    const auto cella = [](double c) { return static_cast<qint64>(std::floor(c / lato)); };
    // Different cells may share a key. That only adds candidates, which the distance test then
    // drops.
    const auto chiave = [](qint64 x, qint64 y) {
        return static_cast<quint64>(x) * 0x9E3779B97F4A7C15 + static_cast<quint64>(y);
    };
    std::vector<RPuntoFila*> ordine;
    std::vector<Punto2D> posizioni;
    std::unordered_multimap<quint64, int> celle;
    for (CFilaSesto& fila : sesto.Righe) {
        for (RPuntoFila& punto : fila.Punti) {
            const Punto2D p{ArrotondaDecimali(punto.Posizione.X, 3), ArrotondaDecimali(punto.Posizione.Y, 3)};
            celle.emplace(chiave(cella(p.X), cella(p.Y)), static_cast<int>(ordine.size()));
            // Pointers into the rows, valid because no row or point is added or removed while they
            // are in use. The position in this list is also the rank by which the first match is
            // chosen.
            ordine.push_back(&punto);
            posizioni.push_back(p);
        }
    }
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi();
    if (!punti)
        return {};
    const QString testata = TraduciStringa("PALO TT");
    Attesa attesa(TraduciStringa("Elaborazione..."), static_cast<int>(punti->size()));
    CorrispondenzaSesto trovati;
    for (const PuntoLavoro& record : *punti) {
        attesa.Raggiunto(record.Record + 1);
        if (record.Gruppo != GruppoPunto::SestoAutomatico)
            continue;
        std::optional<int> primo;
        const Punto2D r = record.XY();
        // The tolerance of 0.01 is smaller than the cell of 0.05, so the search spans at most two
        // cells on each axis, four in all.
        for (qint64 x = cella(r.X - TolleranzaLavoro); x <= cella(r.X + TolleranzaLavoro); ++x) {
            for (qint64 y = cella(r.Y - TolleranzaLavoro); y <= cella(r.Y + TolleranzaLavoro); ++y) {
                const auto [da, a] = celle.equal_range(chiave(x, y));
                for (auto voce = da; voce != a; ++voce)
                    if (!ordine[voce->second]->InLavoro &&
                        CalcolaDistanza(posizioni[voce->second], r) < TolleranzaLavoro)
                        primo = std::min(primo.value_or(voce->second), voce->second);
            }
        }
        if (primo) {
            ordine[*primo]->InLavoro = true;
            ++trovati.Segnati;
        } else if (record.Descrizione != testata) {
            ++trovati.Spaiati;
        }
    }
    return trovati;
}

EsitoSesto RicostruisciSestoLavoro(CCreaSesto& sesto, bool disegna, bool perpendicolare)
{
    std::optional<ImpostazioniSesto> impostazioni = LeggiImpostazioniSestoLavoro();
    if (!impostazioni) {
        // Stored before a job kept its layout's settings: the program's may be those that made it, or another job's.
        const ImpostazioniSesto programma = LeggiImpostazioniSesto();
        // Tried unturned, even when a turned layout is wanted, because the comparison is with the
        // points stored in the job.
        CCreaSesto prova = SestoDaImpostazioni(programma, false);
        prova.Contorno = ContornoSestoLavoro();
        if (!EsistonoPuntiSestoAutomatici() || !prova.Calcolabile())
            return EsitoSesto::Nessuno;
        if (!SestoEntroLimiti(prova, false) || !SenzaEsaurireMemoria([&] { CalcolaFileSesto(prova); }))
            return EsitoSesto::Fermato;
        const CorrispondenzaSesto trovati = SegnaPuntiInLavoro(prova);
        // One unmatched point is enough to reject the settings. No match at all rejects them too,
        // which covers a job whose points could not be read.
        if (trovati.Spaiati > 0 || trovati.Segnati == 0) {
            MostraMessaggio(TraduciStringa(
                "I punti del sesto d'impianto di questo lavoro non corrispondono alle impostazioni attuali, e il "
                "lavoro non ha le proprie.\nEseguire di nuovo il sesto d'impianto."));
            return EsitoSesto::Fermato;
        }
        RiuscitoOAvvisa(ScriviSestoLavoro(
            [&](FileIni& ini, const QString& sezione) { ScriviImpostazioniSesto(ini, sezione, programma); }));
        // The trial is already computed and marked, so it can be handed over as it is. A turned or
        // drawn layout goes on below and is computed again.
        if (!perpendicolare && !disegna) {
            sesto = std::move(prova);
            return EsitoSesto::Fatto;
        }
        impostazioni = programma;
    }
    sesto = SestoDaImpostazioni(*impostazioni, perpendicolare);
    sesto.Contorno = ContornoSestoLavoro();
    if (!sesto.Calcolabile())
        return EsitoSesto::Nessuno;
    // The estimate comes first, and the short circuit keeps a layout that is too large from being
    // computed at all.
    if (!SestoEntroLimiti(sesto, false) || !SenzaEsaurireMemoria([&] { CalcolaFileSesto(sesto); }))
        return EsitoSesto::Fermato;
    if (disegna)
        DisegnaSesto(sesto);
    return SegnaPuntiInLavoro(sesto).Segnati > 0 ? EsitoSesto::Fatto : EsitoSesto::Nessuno;
}

// Takes the number of rows from the outline's width across them and their total length from area
// over row distance. A square of 100 by 100 with rows 2.5 apart gives 40 + 21 = 61 rows and 10000
// / 2.5 = 4000 of length. An outline with fewer than three sides gives zeros.
StimaSesto StimaDelSesto(const CCreaSesto& sesto)
{
    if (!sesto.Calcolabile() || sesto.Contorno.NumeroLati() < 3)
        return {};
    const Geometria g = Direzioni(sesto);
    const Punto2D normale{-g.u.Y, g.u.X};
    double minimo = std::numeric_limits<double>::infinity();
    double massimo = -minimo;
    for (const RPVertex& vertice : sesto.Contorno.Vertici) {
        const double d = ProdottoScalare(vertice.XY() - sesto.PuntoOrigine, normale);
        minimo = std::min(minimo, d);
        massimo = std::max(massimo, d);
    }
    // Rows lie this far apart, whatever the angle between the directions.
    const double passo = std::abs(sesto.DistanzaFile * ProdottoVettoriale(g.u, g.w));
    const double lunghezza = sesto.Contorno.CalcolaArea() / passo; // of all rows together
    StimaSesto stima{.File = (massimo - minimo) / passo + 2 * FileVuoteAiMargini + 1};
    for (const double s : {sesto.DistanzaPali, sesto.DistanzaPiante})
        if (s > 0)
            stima.Punti += lunghezza / s;
    // Where one spacing is a multiple of the other, the sparser points fall on the denser ones.
    const double minore = std::min(sesto.DistanzaPali, sesto.DistanzaPiante);
    const double rapporto = std::max(sesto.DistanzaPali, sesto.DistanzaPiante) / minore;
    // With posts every 5 and plants every 1 on 4000 of length, the sum would be 800 + 4000, but
    // each post falls on a plant and 4000 is kept. The shift of AlternaPiante breaks this overlap,
    // so the sum stands there.
    if (minore > 0 && !sesto.AlternaPiante && std::abs(rapporto - std::round(rapporto)) < 1e-6)
        stima.Punti = lunghezza / minore;
    return stima;
}

bool SestoEntroLimiti(const CCreaSesto& sesto, bool annuncia)
{
    constexpr double ByteFila = 256;
    const StimaSesto stima = StimaDelSesto(sesto);
    // Rows are weighed as points: 256 / 2048 makes each row an eighth of a point, so 800 rows add
    // 100. This matters where a tiny row distance makes many rows with few points.
    return AmmettiElementi(stima.Punti + stima.File * ByteFila / BytePuntoSesto, BytePuntoSesto,
                           annuncia ? Frase("Il sesto d'impianto avra' circa %s punti") : nullptr,
                           Frase("Il sesto d'impianto avrebbe circa %s punti, oltre i %s che la memoria di questo "
                                 "computer puo' tenere.\nControllare le distanze."),
                           PianteSenzaDomandaSu(sesto.Contorno.CalcolaArea()));
}

double PianteSenzaDomandaSu(double area)
{
    // A field of 1000 square metres gives 5000 and is raised to 10000, one of 50000 gives 250000,
    // and one of 1000000 is held at 1000000.
    return std::clamp(std::abs(area) * PianteAlMetroQuadroSenzaDomanda, ElementiSenzaDomanda, PianteSenzaDomanda);
}

// Only std::bad_alloc is caught; other exceptions pass through. The computation may have left its
// result half filled, so after false that result must not be used.
bool SenzaEsaurireMemoria(const std::function<void()>& calcolo)
{
    try {
        calcolo();
        return true;
    } catch (const std::bad_alloc&) {
        MostraMessaggio(TraduciStringa("Memoria insufficiente: l'operazione e' stata interrotta e il lavoro e' "
                                       "rimasto com'era."));
        return false;
    }
}

bool AmmettiElementi(double stimati, double byteCiascuno, const char* annuncio, const char* rifiuto,
                     double senzaDomanda)
{
    // Half the available memory over the cost of one element: 8 GiB at 2048 bytes each allows
    // 2097152.
    const double massimo = std::floor(MemoriaDisponibile() / 2.0 / byteCiascuno);
    // A slip of 1e-300 would otherwise put hundreds of digits in the message, beyond the edge of the screen.
    const auto numero = [](double n) {
        return std::isfinite(n) && n < 1e12 ? QString::number(std::ceil(n), 'f', 0) : QString::number(n, 'g', 3);
    };
    // The negated form also refuses a NaN estimate, which would pass a plain greater-than test.
    if (!(stimati <= massimo)) {
        MostraMessaggio(TraduciFormato(rifiuto, numero(stimati), numero(massimo)));
        return false;
    }
    // Without an announcement there is no question either, so a rebuild of a stored layout either
    // goes on silently or is refused.
    if (!annuncio)
        return true;
    const QString quanti = TraduciFormato(annuncio, numero(stimati));
    if (stimati > senzaDomanda &&
        MostraDomandaCauta(quanti + ".\n" +
                           TraduciStringa("Sono molti piu' di quanti se ne intendono di solito: "
                                          "controllare le distanze.\nContinuare?")) != Risposta::Si)
        return false;
    ScriviMessaggio(quanti);
    return true;
}

} // namespace korvine
