#include "farm/fieldlayout/PaliTestata.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Punti.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "farm/fieldlayout/TrattiInterni.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ScritturaPunti.h"
#include "geometry/Intersezioni.h"
#include "platform/Conversioni.h"

#include <unordered_map>

namespace korvine {
namespace {

constexpr double StessoEstremo = 0.001;

bool LatoDiTestata(const Segmento& lato, std::span<const Segmento> linee)
{
    if (linee.empty())
        return true;
    const auto vicini = [](Punto2D a, Punto2D b) { return CalcolaDistanza(a, b) <= StessoEstremo; };
    return std::any_of(linee.begin(), linee.end(), [&](const Segmento& linea) {
        return (vicini(linea.Inizio, lato.Inizio) && vicini(linea.Fine, lato.Fine)) ||
               (vicini(linea.Inizio, lato.Fine) && vicini(linea.Fine, lato.Inizio));
    });
}

/// Within 45 degrees of the row: no end post there when the transversal ones are wanted.
bool QuasiParallelo(double angoloFila, const Segmento& lato)
{
    return std::abs(std::tan(angoloFila - CalcolaAngolo(lato.Inizio, lato.Fine))) <= 1;
}

/// Crossings closer than this are one, met by the two sides of a corner.
constexpr double StessoIncrocio = 1e-6;

/// Whether a row's crossings are far enough apart to give its direction; a row that touches a corner is not.
bool HaDirezione(const CFilaSesto& fila)
{
    return fila.Intersezioni.size() >= 2 &&
           CalcolaDistanza(fila.Intersezioni.front(), fila.Intersezioni.back()) > StessoIncrocio;
}

struct IncrocioLato {
    std::size_t Lato;
    Punto2D Punto;
    bool Tocca = false; ///< The row only touches the outline at a corner here.
};

/// Where the row line meets the head sides, in the sides' order; a corner on the line counts once, and is marked
/// when the line only touches it there.
std::vector<IncrocioLato> IncrociLati(const Retta& retta, const std::vector<Segmento>& lati,
                                      std::span<const Segmento> linee)
{
    const auto lato = [&](const Segmento& s, Punto2D x) {
        const Punto2D altro = CalcolaDistanza(s.Inizio, x) > CalcolaDistanza(s.Fine, x) ? s.Inizio : s.Fine;
        return ProdottoVettoriale(retta.Direzione, altro - x);
    };
    std::vector<IncrocioLato> incroci;
    for (std::size_t j = 0; j < lati.size(); ++j) {
        if (!LatoDiTestata(lati[j], linee))
            continue;
        const std::optional<Punto2D> x = IntersecaRettaSegmento(retta, lati[j]);
        if (!x)
            continue;
        const auto stesso = std::find_if(incroci.begin(), incroci.end(), [&](const IncrocioLato& prima) {
            return CalcolaDistanza(prima.Punto, *x) <= StessoIncrocio;
        });
        if (stesso == incroci.end())
            incroci.push_back({j, *x});
        else
            stesso->Tocca = lato(lati[stesso->Lato], *x) * lato(lati[j], *x) > 0;
    }
    return incroci;
}

/// Whether the whole of `tirante` lies inside the field or along its edge: prolonged across a notch, a side of the
/// limits would anchor its post to the far bank, over ground that is no part of the field.
bool DentroIlCampo(const CPolig& campo, const Segmento& tirante)
{
    const std::vector<Segmento> dentro = TrattiInterni(campo, tirante);
    return dentro.size() == 1 && CalcolaDistanza(dentro[0].Inizio, tirante.Inizio) <= StessoIncrocio &&
           CalcolaDistanza(dentro[0].Fine, tirante.Fine) <= StessoIncrocio;
}

QString TestoPaloTestata()
{
    return TraduciStringa("PALO TT");
}

} // namespace

void CalcolaPaliTestata(CCreaSesto& sesto, const CCreaSesto& righe, const ContorniTestata& contorni,
                        std::span<const Segmento> linee, bool perpendicolare, bool trasversali, int& gruppo)
{
    const QString tipo = perpendicolare ? "Perp" : "Para";
    const auto conDue = std::find_if(righe.Righe.begin(), righe.Righe.end(), HaDirezione);
    if (conDue == righe.Righe.end())
        return;
    const double riferimento = CalcolaAngolo(conDue->Intersezioni.front(), conDue->Intersezioni.back());
    const std::vector<Segmento> latiContorno = contorni.Contorno.Lati();
    const std::vector<Segmento> latiLimiti = contorni.Limiti.Lati();
    for (const CFilaSesto& fila : righe.Righe) {
        if (fila.Intersezioni.empty())
            continue;
        const double angolo =
            HaDirezione(fila) ? CalcolaAngolo(fila.Intersezioni.front(), fila.Intersezioni.back()) : riferimento;
        const Retta retta = Retta::PerAngolo(fila.Intersezioni.front(), angolo);
        // A row that only touches a corner has no length there to end: no post, and no head line of no length.
        std::vector<Punto2D> estremi;
        for (const IncrocioLato& incrocio : IncrociLati(retta, latiContorno, linee)) {
            if (incrocio.Tocca)
                continue;
            if (!trasversali || !QuasiParallelo(angolo, latiContorno[incrocio.Lato]))
                sesto.PaliTestata.push_back({gruppo, static_cast<int>(incrocio.Lato + 1), incrocio.Punto, false, tipo});
            estremi.push_back(incrocio.Punto);
        }
        // The head lines join the ends in turn along the row, as its stretches run: in the outline's order the ends
        // of a row across a concave field would pair across the gap.
        std::ranges::stable_sort(estremi, {},
                                 [&](Punto2D x) { return ProdottoScalare(x - retta.Origine, retta.Direzione); });
        for (std::size_t i = 0; i + 1 < estremi.size(); i += 2)
            sesto.FileTestata.push_back({gruppo, estremi[i], estremi[i + 1], tipo});
        for (const IncrocioLato& incrocio : IncrociLati(retta, latiLimiti, linee))
            if (!incrocio.Tocca && (!trasversali || !QuasiParallelo(angolo, latiLimiti[incrocio.Lato])))
                sesto.PaliTestata.push_back({gruppo, static_cast<int>(incrocio.Lato + 1), incrocio.Punto, true, tipo});
        ++gruppo;
    }
}

void CalcolaTiranti(CCreaSesto& sesto, const ContorniTestata& contorni, int& gruppo)
{
    const std::vector<Segmento> latiContorno = contorni.Contorno.Lati();
    const std::vector<Segmento> latiLimiti = contorni.Limiti.Lati();
    const std::vector<RPaloTestataTiranti> pali = sesto.PaliTestata;
    for (std::size_t j = 0; j < latiLimiti.size(); ++j) {
        const int numero = static_cast<int>(j + 1);
        if (std::none_of(pali.begin(), pali.end(),
                         [&](const RPaloTestataTiranti& palo) { return palo.SuLimite && palo.Lato == numero; }))
            continue;
        const Segmento& lato = latiLimiti[j];
        // A contour corner on the side's line is met by both its sides: one tie rod there.
        std::vector<Punto2D> raggiunti;
        for (std::size_t k = 0; k < latiContorno.size(); ++k) {
            const std::optional<Punto2D> x = IntersecaRettaSegmento(lato.Sostegno(), latiContorno[k]);
            if (!x || std::any_of(raggiunti.begin(), raggiunti.end(),
                                  [&](Punto2D prima) { return CalcolaDistanza(prima, *x) <= StessoIncrocio; }))
                continue;
            raggiunti.push_back(*x);
            const Segmento tirante{lato.Inizio, *x};
            bool libero = true;
            for (std::size_t m = 0; m < latiLimiti.size() && libero; ++m) {
                if (m == j)
                    continue;
                const Segmento& altro = latiLimiti[m];
                const double l = CalcolaDistanza(altro.Inizio, altro.Fine);
                if (l <= 2 * StessoEstremo)
                    continue;
                const Punto2D v = altro.Vettore() / l * StessoEstremo;
                libero = !IntersecaSegmenti(tirante, {altro.Inizio + v, altro.Fine - v});
            }
            const Punto2D vicino =
                CalcolaDistanza(lato.Fine, *x) < CalcolaDistanza(lato.Inizio, *x) ? lato.Fine : lato.Inizio;
            if (!libero || !DentroIlCampo(contorni.Contorno, {vicino, *x}))
                continue;
            sesto.PaliTestata.push_back({gruppo, static_cast<int>(k + 1), *x, false, "Test"});
            sesto.FileTestata.push_back({gruppo, vicino, *x, "Test"});
        }
        ++gruppo;
    }
}

std::span<const Segmento> LineeTestataLavoro()
{
    if (LavoroLineeTestata != Lavoro.LavoroCorrente)
        return {};
    return LineeTestata;
}

EsitoSesto CalcolaPaliTestataTiranti(CCreaSesto& sesto, bool disegna, const ImpostazioniTestata& testata)
{
    const bool trasversali = testata.Trasversali;
    const ContorniTestata contorni{LeggiContornoLavoro(Lavoro.LavoroCorrente, FileDi::Contorni).Poligono,
                                   LeggiContornoLavoro(Lavoro.LavoroCorrente, FileDi::Linee).Poligono};
    int gruppo = 0;
    for (const bool perpendicolare : {false, true}) {
        if (perpendicolare && !trasversali)
            break;
        // The rows of the job's layout, whether or not its points are still in the job.
        CCreaSesto righe;
        if (const EsitoSesto esito = RicostruisciSestoLavoro(righe, false, perpendicolare);
            esito == EsitoSesto::Fermato || righe.Righe.empty())
            return esito == EsitoSesto::Fermato ? esito : EsitoSesto::Nessuno;
        CalcolaPaliTestata(sesto, righe, contorni, testata.Linee, perpendicolare, trasversali, gruppo);
    }
    if (trasversali)
        CalcolaTiranti(sesto, contorni, gruppo);
    if (disegna)
        DisegnaPaliTestata(sesto);
    return EsitoSesto::Fatto;
}

void DisegnaPaliTestata(const CCreaSesto& sesto)
{
    const Attributi linee = AttributiPlanimetria("PP_LINE", ColoreRgb(192, 192, 192));
    const Attributi pali = AttributiPlanimetria("PP_POLE", Nero);
    for (const RFilaTestataTiranti& linea : sesto.FileTestata)
        CreaEntitaLinea(linee, ConQuota(linea.Da, 0), ConQuota(linea.A, 0));
    for (const RPaloTestataTiranti& palo : sesto.PaliTestata)
        CreaEntitaPunto(pali, ConQuota(palo.Posizione, 0));
}

Esito SalvaPaliTestataTiranti(const CCreaSesto& sesto, double distanzaMinima)
{
    const QString palo = TraduciStringa("PALO");
    const bool elimina = distanzaMinima > TolleranzaGeometrica;
    const double lato = elimina ? distanzaMinima : 1;
    const auto cella = [lato](double c) { return static_cast<qint64>(std::floor(c / lato)); };
    const auto chiave = [](qint64 x, qint64 y) {
        return static_cast<quint64>(x) * 0x9E3779B97F4A7C15 + static_cast<quint64>(y);
    };
    std::unordered_multimap<quint64, Punto2D> celle;
    for (const RPaloTestataTiranti& testata : sesto.PaliTestata)
        celle.emplace(chiave(cella(testata.Posizione.X), cella(testata.Posizione.Y)), testata.Posizione);
    const auto vicinoATestata = [&](Punto2D p) {
        for (qint64 x = cella(p.X) - 1; x <= cella(p.X) + 1; ++x)
            for (qint64 y = cella(p.Y) - 1; y <= cella(p.Y) + 1; ++y) {
                const auto [da, a] = celle.equal_range(chiave(x, y));
                for (auto voce = da; voce != a; ++voce)
                    if (CalcolaDistanza(voce->second, p) < distanzaMinima)
                        return true;
            }
        return false;
    };
    // The old end posts go in the same change that stores the new ones, so that a failure keeps them.
    const QString testata = TestoPaloTestata();
    return PuntiDelLavoro().Modifica([&](std::vector<PuntoLavoro>& punti) {
        std::erase_if(punti, [&](const PuntoLavoro& p) { return p.Descrizione == testata; });
        int numero = 0;
        for (const PuntoLavoro& punto : punti)
            numero = std::max(numero, LeggiIntero(punto.Nome).value_or(0));
        if (elimina)
            std::erase_if(punti, [&](const PuntoLavoro& p) { return p.Descrizione == palo && vicinoATestata(p.XY()); });
        for (const RPaloTestataTiranti& testata : sesto.PaliTestata)
            punti.push_back({.Nome = QString::number(++numero),
                             .Descrizione = TestoPaloTestata(),
                             .Posizione = ConQuota(testata.Posizione, 0),
                             .Gruppo = GruppoPunto::SestoAutomatico});
    });
}

bool EsistonoPaliTestataTiranti()
{
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi();
    const QString testo = TestoPaloTestata();
    return punti && std::any_of(punti->begin(), punti->end(),
                                [&](const PuntoLavoro& punto) { return punto.Descrizione == testo; });
}

Esito EliminaPaliTestataTiranti()
{
    const QString testo = TestoPaloTestata();
    const Risultato<int> eliminati =
        PuntiDelLavoro().EliminaSe([&](const PuntoLavoro& punto) { return punto.Descrizione == testo; });
    return eliminati ? Esito() : Errore(eliminati.Motivo());
}

namespace {

/// The end posts of the job's layout, or false once the user has been told why there are none.
bool PaliDelSesto(CCreaSesto& sesto, const ImpostazioniTestata& testata)
{
    const EsitoSesto esito = CalcolaPaliTestataTiranti(sesto, true, testata);
    if (esito == EsitoSesto::Nessuno)
        MostraMessaggio(TraduciStringa("Nessun Sesto di impianto e' stato creato!"));
    return esito == EsitoSesto::Fatto;
}

} // namespace

void CreaPaliTestataTiranti()
{
    RicordaModificheUtente();
    CCreaSesto sesto;
    const ImpostazioniTestata testata = ImpostazioniTestataCorrenti();
    if (PaliDelSesto(sesto, testata) &&
        MostraMessaggioDomanda(TraduciStringa("Salvare il progetto?")) == Risposta::Si) {
        const QString distanza = LeggiImpostazioniSesto().DelPaliDistInf;
        // The job keeps what made its end posts, in the same change, so that its reports count them after another
        // job's were made otherwise.
        const Esito esito = TuttoONiente({FileLavoro(FileDi::Punti), FileLavoro(FileDi::Info)}, [&]() -> Esito {
            if (Esito salvati = SalvaPaliTestataTiranti(sesto, LeggiMisura(distanza).value_or(0)); !salvati)
                return salvati;
            FileIni ini = IniLavoro();
            return ini.Raggruppa([&] { ScriviImpostazioniTestataLavoro(ini, distanza, testata); });
        });
        if (esito)
            EsportaReportSesto(nullptr);
        else
            MostraErrore(esito.Motivo());
    }
    DisegnaPlanimetriaDopoComando();
}

void DisegnaPaliTestataTiranti()
{
    CCreaSesto sesto;
    PaliDelSesto(sesto, ImpostazioniTestataLavoro());
}

void CancellaPaliTestataTiranti()
{
    if (!EsistonoPaliTestataTiranti())
        return;
    if (MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i punti di testata tiranti?")) == Risposta::No)
        return;
    RicordaModificheUtente();
    if (const Esito esito = EliminaPaliTestataTiranti(); !esito)
        MostraErrore(esito.Motivo());
    RinumeraPuntiLavoro();
    DisegnaPlanimetriaDopoComando();
}

} // namespace korvine
