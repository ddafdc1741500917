/*
 * Dresses a drawing as a sheet: it reads the job's card and the settings, then adds totals, frame,
 * title block and coordinate grid as lines and texts. A small pen class holds the attributes of
 * one layer, and the drawing helpers work through it. The order matters: the totals enlarge the
 * extents, the field is those extents plus a margin, and the frame, title block and grid are
 * placed from the field. The new records, told by the list's length at the start, finally move
 * beneath the rest before the view is zoomed.
 */
#include "farm/jobs/plan/Foglio.h"

#include "cad/core/Database.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/Zoom.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/TestiPlanimetria.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr Colore ColoreReticolo = 0x808080;
constexpr double AltezzaEtichetteAutomatica = 1.8; // millimetres on paper
/// A grid with more steps than this along a side would fill the memory, and no sheet could show it.
constexpr int MassimoPassi = 500;

/// Lines and texts on one layer.
class PennaFoglio {
public:
    // Building a pen already adds its layer if missing, even when nothing is then drawn with it.
    PennaFoglio(const QString& layer, Colore colore) : m_attributi(AttributiPlanimetria(layer, colore)) {}

    void Linea(Punto2D da, Punto2D a) const { CreaEntitaLinea(m_attributi, ConQuota(da, 0), ConQuota(a, 0)); }
    void Testo(const QString& testo, Punto2D punto, double altezza, double rotazione = 0) const
    {
        CreaEntitaTesto(m_attributi,
                        {.Testo = testo, .Punto = ConQuota(punto, 0), .Altezza = altezza, .Rotazione = rotazione});
    }
    void Riquadro(const Rettangolo& riquadro) const
    {
        const auto [minimo, massimo] = riquadro;
        Linea(minimo, {minimo.X, massimo.Y});
        Linea({minimo.X, massimo.Y}, massimo);
        Linea(massimo, {massimo.X, minimo.Y});
        Linea({massimo.X, minimo.Y}, minimo);
    }

private:
    Attributi m_attributi;
};

/// Stacks the totals above the extents, which grow to hold them.
void ScriviTotali(const SchedaLavoro& scheda, double altezza, Rettangolo& estensioni)
{
    const PennaFoglio penna("TECH_DATA", Bianco);
    const auto scrivi = [&](const char* formato, const QString& misura, double unita, int decimali) {
        const double valore = LeggiReale(misura).value_or(0);
        // A measure that cannot be read counts as 0. A skipped total leaves no gap, because the
        // extents grow only after a text is written.
        if (altezza <= 0 || QuasiZero(valore))
            return;
        penna.Testo(TraduciFormato(formato, TestoDecimali(valore / unita, decimali)),
                    {estensioni.Min.X, estensioni.Max.Y}, altezza);
        // With Max.Y at 100 and a height of 5, three totals land at 100, 105 and 110 and leave
        // Max.Y at 115, so the last one written is the topmost.
        estensioni.Max.Y += altezza;
    };
    scrivi(Frase("Area totale: %s ha"), scheda.SuperficiePiana, 10000, 1);
    scrivi(Frase("Area lavorata: %s ha"), scheda.SuperficieLavorata, 10000, 1);
    scrivi(Frase("Perimetro: %s m"), scheda.Perimetro, 1, 0);
}

/// From the bottom up.
std::array<QStringList, 4> RigheCartiglio(const SchedaLavoro& scheda)
{
    const DatiTecnico& tecnico = scheda.Tecnico;
    return {QStringList{TraduciStringa("Firma:")},
            {TraduciFormato("Telefono: %s", tecnico.Telefono), TraduciFormato("Fax: %s", tecnico.Fax),
             TraduciFormato("E-mail: %s", tecnico.Email)},
            {TraduciFormato("Comune: %s", tecnico.Comune), TraduciFormato("Provincia: %s", tecnico.Provincia),
             TraduciFormato("Stato: %s", tecnico.Stato)},
            {TraduciFormato("Azienda: %s", CapitalizzaParole(scheda.Azienda)),
             TraduciFormato("Indirizzo: %s", tecnico.Indirizzo), TraduciFormato("Cap: %s", tecnico.Cap)}};
}

/// In the bottom right corner of the frame: four rows, each three times `corpo` high.
void DisegnaCartiglio(const SchedaLavoro& scheda, const Rettangolo& cornice, double corpo)
{
    const PennaFoglio penna("TECH_DATA", Bianco);
    // The three columns share two fifths of the frame: a width of 300 gives 40 each. With `corpo`
    // at 3 the rows are 9 high, and the box runs from 124.5 to 3 short of the frame's right side.
    const double colonna = 0.4 * cornice.Larghezza() / 3;
    const double riga = 3 * corpo;
    const double destra = cornice.Max.X - corpo;
    const Punto2D origine{destra - 3 * colonna - corpo / 2, cornice.Min.Y + corpo};

    penna.Riquadro({origine, {destra, origine.Y + 4 * riga}});
    for (int r = 1; r < 4; ++r)
        penna.Linea({origine.X, origine.Y + r * riga}, {destra, origine.Y + r * riga});
    const std::array<QStringList, 4> righe = RigheCartiglio(scheda);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < righe[r].size(); ++c) {
            const Punto2D cella = origine + Punto2D{c * colonna, r * riga};
            // The first cell's left edge is already a side of the box. The bottom row has a single
            // cell, so it stays undivided.
            if (c > 0)
                penna.Linea(cella, cella + Punto2D{0, riga});
            penna.Testo(righe[r][c], cella + Punto2D{corpo / 2, corpo}, corpo * std::numbers::sqrt2);
        }
    }
}

/// The multiples of `passo` strictly between the two values.
std::vector<double> Multipli(double passo, double da, double a)
{
    std::vector<double> multipli;
    // The start is rounded down, so it can lie almost a step before `da`; the extra step in the
    // loop makes up for that. With a step of 50 from 120 to 260 the candidates are 100, 150, 200
    // and 250, and 100 is dropped. Each value is a product, not a running sum, so rounding errors
    // do not pile up. The step must be above 0, which PassoReticolo ensures.
    const double primo = std::floor(da / passo);
    for (int i = 0; i <= (a - da) / passo + 1; ++i)
        if (const double valore = (primo + i) * passo; valore > da && valore < a)
            multipli.push_back(valore);
    return multipli;
}

void DisegnaTacche(const Rettangolo& campo, double passo, double altezza, bool conEtichette)
{
    const PennaFoglio penna("GRID_OUT", ColoreReticolo);
    for (const double x : Multipli(passo, campo.Min.X, campo.Max.X)) {
        // Centring takes each character as one text height wide: a label of six characters at
        // height 2 starts 6 to the left of its tick.
        const QString testo = TraduciFormato("E=%s", TestoReale(x));
        if (conEtichette)
            penna.Testo(testo, {x - double(testo.size()) * altezza / 2, campo.Min.Y - 1.5 * altezza}, altezza);
        // The ticks point into the field and are one text height long, while the labels stay
        // outside it.
        penna.Linea({x, campo.Min.Y}, {x, campo.Min.Y + altezza});
        penna.Linea({x, campo.Max.Y}, {x, campo.Max.Y - altezza});
    }
    for (const double y : Multipli(passo, campo.Min.Y, campo.Max.Y)) {
        // These labels are turned to read upwards along the left side, so the centring offset goes
        // on y instead of x.
        const QString testo = TraduciFormato("N=%s", TestoReale(y));
        if (conEtichette)
            penna.Testo(testo, {campo.Min.X - altezza / 2, y - double(testo.size() - 2) * altezza / 2}, altezza,
                        PiGreco / 2);
        penna.Linea({campo.Min.X, y}, {campo.Min.X + altezza, y});
        penna.Linea({campo.Max.X, y}, {campo.Max.X - altezza, y});
    }
}

/// Cut at the sides, where a cross that lies just outside leaves the tip of an arm.
void DisegnaCroci(const Rettangolo& campo, double passo)
{
    const PennaFoglio penna("GRID_CROSS", ColoreReticolo);
    const double braccio = passo / 10;
    // Widening by one arm lets in the nodes just outside. With a step of 100 the arm is 10: if the
    // field starts at x = 105, the node at 100 is kept and its horizontal arm is drawn from 105 to
    // 110. Its vertical arm would lie outside and is left out.
    const Rettangolo nodi = campo.Allargato(braccio);
    const std::vector<double> ordinate = Multipli(passo, nodi.Min.Y, nodi.Max.Y);
    for (const double x : Multipli(passo, nodi.Min.X, nodi.Max.X)) {
        for (const double y : ordinate) {
            if (y > campo.Min.Y && y < campo.Max.Y)
                penna.Linea({std::max(x - braccio, campo.Min.X), y}, {std::min(x + braccio, campo.Max.X), y});
            if (x > campo.Min.X && x < campo.Max.X)
                penna.Linea({x, std::max(y - braccio, campo.Min.Y)}, {x, std::min(y + braccio, campo.Max.Y)});
        }
    }
}

void DisegnaLineeReticolo(const Rettangolo& campo, double passo)
{
    const PennaFoglio penna("GRID_LINE", ColoreReticolo);
    for (const double x : Multipli(passo, campo.Min.X, campo.Max.X))
        penna.Linea({x, campo.Min.Y}, {x, campo.Max.Y});
    for (const double y : Multipli(passo, campo.Min.Y, campo.Max.Y))
        penna.Linea({campo.Min.X, y}, {campo.Max.X, y});
}

/// The step under that key, if there is one that can be drawn.
std::optional<double> PassoReticolo(const FileIni& ini, const char* chiave, const Rettangolo& campo)
{
    // Without the key the step is 0, which leaves out that part of the grid.
    const double passo = LeggiNelIntervallo(ini, SezioneFoglio, chiave, 0.0, Limiti::PassoReticolo);
    if (passo <= 0 || campo.Vuoto())
        return std::nullopt;
    // A field 1000 m long accepts a step of 2 m, which makes exactly 500 steps, but refuses 1 m
    // with a message. A step of 0 has already returned, so the division is valid.
    if (std::max(campo.Larghezza(), campo.Altezza()) / passo <= MassimoPassi)
        return passo;
    ScriviMessaggio(TraduciFormato("Passo di %s m troppo fitto per questo foglio: non disegnato", TestoReale(passo)));
    return std::nullopt;
}

void DisegnaReticolo(const FileIni& ini, const Rettangolo& campo, int scala)
{
    if (const std::optional<double> passo = PassoReticolo(ini, "EstPar", campo)) {
        // Below 0 stands for an automatic height, and 0 for no labels.
        const double altezza = LeggiNelIntervallo(ini, SezioneFoglio, "HTxPar", 0.0, Limiti::AltezzaTestiReticolo);
        // With a setting of 0 the ticks are still drawn, at the automatic length; only their
        // labels are left out.
        DisegnaTacche(campo, *passo, altezza > 0 ? altezza : MetriInScala(AltezzaEtichetteAutomatica, scala),
                      altezza != 0);
    }
    if (const std::optional<double> passo = PassoReticolo(ini, "CrocePar", campo))
        DisegnaCroci(campo, *passo);
    if (const std::optional<double> passo = PassoReticolo(ini, "LineaPar", campo))
        DisegnaLineeReticolo(campo, *passo);
}

/// Moves the single-record entities from `primo` on to the head of the list, the last one first.
void PortaSotto(int primo)
{
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    // With A and B in the list and 1, 2, 3 added after them, the reversal gives A B 3 2 1 and the
    // rotation 3 2 1 A B. An entity of several records would end up with its head behind the
    // others, so this suits lines and texts only.
    std::reverse(record.begin() + primo, record.end());
    std::rotate(record.begin(), record.begin() + primo, record.end());
}

} // namespace

void DisegnaSquadraturaFoglio(ModoFoglio modo, int scala, Rettangolo estensioni)
{
    if (!EsisteFile(FileLavoro(FileDi::Punti)) || !EsisteFile(FileArchivioLavori())) {
        MostraMessaggio(TraduciFormato("Attenzione: impossibile aprire il lavoro %s", Lavoro.LavoroCorrente));
        return;
    }
    const FileIni ini = IniProgramma();
    const SchedaLavoro scheda = LeggiSchedaLavoro().value_or(SchedaLavoro());
    // Must be read before the first entity is added: PortaSotto moves everything from this index
    // on.
    const int primo = Database.ListaEntita.Conta();

    const TestoInScala totali(CaricaParametriTesto(ini, TestoPlanimetria::InfoLavoro), scala);
    // A guidance job gets its totals in both modes, even with the setting off; ScriviTotali still
    // writes nothing at a height of 0 or less.
    if (TipoDaGuida(scheda.TipoImport) || (modo == ModoFoglio::Planimetria && totali.Abilita && totali.Altezza >= 0.01))
        ScriviTotali(scheda, totali.Altezza, estensioni);

    // Taken after the totals have enlarged the extents, so that the margin goes around them too.
    const Rettangolo campo =
        estensioni.Allargato(LeggiNelIntervallo(ini, SezioneFoglio, "DistBordo", 25.0, Limiti::DistanzaBordoFoglio));
    const bool conCartiglio = ini.LeggiBooleano(SezioneFoglio, "DatTec", true);
    const double corpo = LeggiNelIntervallo(ini, SezioneFoglio, "GrandezzaTestoTabella", 3.0, Limiti::AltezzaTesto);
    // The frame reaches down by the height of the title block's four rows, 36 for a `corpo` of 3.
    // The grid keeps to the field above.
    const Rettangolo cornice{campo.Min - Punto2D{0, conCartiglio ? 12 * corpo : 0}, campo.Max};
    if (ini.LeggiBooleano(SezioneFoglio, "Squad"))
        PennaFoglio("BORDER", Bianco).Riquadro(cornice);
    if (conCartiglio)
        DisegnaCartiglio(scheda, cornice, corpo);
    DisegnaReticolo(ini, campo, scala);

    PortaSotto(primo);
    EseguiZoomEstensione({.Annullabile = false, .Tutto = true});
}

} // namespace korvine
