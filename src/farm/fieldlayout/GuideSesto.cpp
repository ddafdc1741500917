#include "farm/fieldlayout/GuideSesto.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/Linee.h"
#include "cad/snapselect/Selezione.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/Sesto.h"
#include "farm/fieldlayout/TrattiInterni.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"

namespace korvine {
namespace {

/// How far beyond the picked line the guide lines start and end.
constexpr double Prolunga = 10000;
/// What a guide line costs in the drawing, its display and its file.
constexpr double ByteLineaGuida = 512;

/// Takes away the entities from the record `primo` on.
void EliminaEntitaDa(int primo)
{
    std::vector<InfoEntita>& record = Database.ListaEntita.ModificaTutto();
    record.erase(record.begin() + primo, record.end());
    AggiornaStatoOggetti();
}

struct LineaDisegno {
    Segmento Tratto;
    bool SuiLimiti = false;
};

std::vector<LineaDisegno> LineeDelDisegno(int layerLimiti)
{
    std::vector<LineaDisegno> linee;
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        if (entita->TipoEntita == Genere::Linea)
            linee.push_back({{entita->P1.XY(), entita->P2.XY()}, entita->IndiceLayer == layerLimiti});
    return linee;
}

bool Dentro(const Rettangolo& riquadro, Punto2D punto)
{
    return riquadro.Min.X < punto.X && punto.X < riquadro.Max.X && riquadro.Min.Y < punto.Y && punto.Y < riquadro.Max.Y;
}

/// In list order of the pairs: the first line, then the second.
std::vector<Punto2D> Incroci(const std::vector<LineaDisegno>& linee)
{
    std::vector<Segmento> tratti;
    for (const LineaDisegno& linea : linee)
        tratti.push_back(linea.Tratto);
    const IndiceLati indice(tratti);
    std::vector<Punto2D> incroci;
    std::vector<std::size_t> vicine;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        if (linee[i].SuiLimiti)
            continue;
        vicine.clear();
        indice.Cerca(tratti[i].Ingombro(), [&](std::size_t j) {
            if (j > i && !linee[j].SuiLimiti)
                vicine.push_back(j);
        });
        std::ranges::sort(vicine);
        for (const std::size_t j : vicine)
            if (const std::optional<Punto2D> punto = IntersecaSegmenti(tratti[i], tratti[j]))
                incroci.push_back(*punto);
    }
    return incroci;
}

/// The limits when there are any, or else the outline.
CPolig PoligonoDiTaglio()
{
    return LeggiContornoLavoro(Lavoro.LavoroCorrente, EsistonoLineeLavoro() ? FileDi::Linee : FileDi::Contorni)
        .Poligono;
}

} // namespace

Rettangolo CalcolaEstensionePuntiLavoro()
{
    const EstensionePunti estensione = EstensionePuntiLavoro();
    if (estensione.Numero == 0)
        return {{0, 0}, {0, 0}};
    return Rettangolo::DaAngoli(estensione.Minimo.XY(), estensione.Massimo.XY());
}

Risultato<int> CreaPuntiMultipli(bool intersezioni, bool fineLinea, const Rettangolo& riquadro)
{
    const int layer = LayerPiano();
    const std::vector<LineaDisegno> linee = LineeDelDisegno(LayerLimiti());
    std::vector<Punto2D> posti;
    if (intersezioni)
        posti = Incroci(linee);
    if (fineLinea)
        for (const LineaDisegno& linea : linee)
            posti.insert(posti.end(), {linea.Tratto.Inizio, linea.Tratto.Fine});

    Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(layer, NuovaOperazione(Comando::PuntiMultipli));
    if (!aggiunta)
        return Errore(aggiunta.Motivo());
    for (const Punto2D& posto : posti)
        if (Dentro(riquadro, posto))
            aggiunta->Aggiungi(ConQuota(posto, 0), {}, "+");
    if (Esito salvati = aggiunta->Salva(); !salvati)
        return Errore(salvati.Motivo());
    ScriviMessaggio(TraduciFormato("Creati %s nuovi punti", aggiunta->Creati()));
    return aggiunta->Creati();
}

int CreaLineeGuida(const Segmento& linea, double distanza, VersoGuide verso)
{
    double angolo = CalcolaAngolo(linea.Inizio, linea.Fine);
    Punto2D fine = linea.Fine;
    if (verso == VersoGuide::Ortogonali) {
        angolo += PiGreco / 2;
        fine = linea.Inizio + Versore(angolo) * CalcolaDistanza(linea.Inizio, linea.Fine);
    }
    const Punto2D direzione = Versore(angolo);
    const Segmento base{linea.Inizio - direzione * Prolunga, fine + direzione * Prolunga};

    // One operation, so that Undo takes back a whole set that a slip in the spacing made.
    const Timbro operazione =
        NuovaOperazione(verso == VersoGuide::Parallele ? Comando::OffsetMultiplo : Comando::OrtogonaliMultiple);
    Attributi attributi = AttributiPlanimetria(LayerPianoSesto, ColoreRgb(128, 128, 128));
    attributi.Operazione = operazione;
    const CPolig poligono = PoligonoDiTaglio();
    const int primo = Database.ListaEntita.Conta();
    int create = 0;
    const auto traccia = [&](const Segmento& guida) {
        for (const Segmento& tratto : TrattiInterni(poligono, guida)) {
            if (CalcolaDistanza(tratto.Inizio, tratto.Fine) > TolleranzaGeometrica) {
                if (create == 0)
                    RegistraOperazioneAnnulla(operazione);
                CreaEntitaLinea(attributi, ConQuota(tratto.Inizio, 0), ConQuota(tratto.Fine, 0));
                ++create;
            }
        }
    };
    if (poligono.Vertici.size() > 2) {
        // Each family goes on until it has passed the farthest vertex on its side.
        const std::array normali{Perpendicolare(direzione), -Perpendicolare(direzione)};
        std::array<double, 2> oltre{};
        for (std::size_t i = 0; i < normali.size(); ++i)
            for (const RPVertex& vertice : poligono.Vertici)
                oltre[i] = std::max(oltre[i], ProdottoScalare(vertice.XY() - base.Inizio, normali[i]));
        // What is made is one line for each piece of a guide inside the field, and a concave field cuts a guide into
        // several: each piece crosses the outline twice, and each side is crossed by the guides that its breadth
        // across them spans.
        double attraversate = 0;
        for (std::size_t i = 0; i < poligono.Vertici.size(); ++i) {
            const Punto2D lato = poligono.Vertici[(i + 1) % poligono.Vertici.size()].XY() - poligono.Vertici[i].XY();
            attraversate += std::abs(ProdottoScalare(lato, normali[0]));
        }
        const double guide = 1 + std::max(oltre[0] + oltre[1] + 2 * TolleranzaGeometrica, attraversate / 2) / distanza;
        if (!AmmettiElementi(guide, ByteLineaGuida, Frase("Le linee guida saranno circa %s"),
                             Frase("Le linee guida sarebbero circa %s, oltre le %s che la memoria di questo computer "
                                   "puo' tenere.\nControllare la distanza.")))
            return 0;
        const bool riuscito = SenzaEsaurireMemoria([&] {
            traccia({base.Inizio + Punto2D{0.01, 0}, base.Fine});
            for (std::size_t i = 0; i < normali.size(); ++i)
                for (int passo = 1; passo * distanza <= oltre[i] + TolleranzaGeometrica; ++passo)
                    traccia(
                        {base.Inizio + normali[i] * (passo * distanza), base.Fine + normali[i] * (passo * distanza)});
        });
        if (!riuscito) {
            EliminaEntitaDa(primo);
            return 0;
        }
    }
    // Lines that only the drawing holds: closing asks to save them.
    Database.DisegnoModificato |= create > 0;
    AggiornaVisibilitaEntita();
    DeselezionaTutto();
    ScriviMessaggio(TraduciFormato("Create %s nuove linee", create));
    return create;
}

Esito CreaPuntiDaAB(const Segmento& ab, double distanza)
{
    const int layer = LayerPiano();
    const double lunghezza = CalcolaDistanza(ab.Inizio, ab.Fine);
    const Punto2D direzione = Versore(CalcolaAngolo(ab.Inizio, ab.Fine));
    if (!AmmettiElementi(std::ceil(lunghezza / distanza) + 1, BytePuntoSesto, Frase("I punti da A-B saranno circa %s"),
                         Frase("I punti da A-B sarebbero circa %s, oltre i %s che la memoria di questo computer puo' "
                               "tenere.\nControllare la distanza.")))
        return {};
    // One operation for the points and the line, so that Undo takes back a whole row that a slip in the spacing made.
    const Timbro operazione = NuovaOperazione(Comando::PuntiDaAB);
    Esito salvati;
    const bool riuscito = SenzaEsaurireMemoria([&] {
        Risultato<AggiuntaPuntiSesto> aggiunta = AggiuntaPuntiSesto::Apri(layer, operazione);
        if (!aggiunta) {
            salvati = aggiunta;
            return;
        }
        // Each place from its own multiple, so that rounding never adds a point beyond B.
        for (int passo = 0;; ++passo) {
            const double percorso = passo * distanza;
            aggiunta->Aggiungi(ConQuota(ab.Inizio + direzione * percorso, 0), {}, "+");
            if (percorso >= lunghezza - TolleranzaGeometrica)
                break;
        }
        salvati = aggiunta->Salva();
    });
    if (!riuscito || !salvati)
        return salvati;
    RegistraOperazioneAnnulla(operazione);
    CreaEntitaLinea({.Layer = layer,
                     .Tinta = ColoreRgb(128, 128, 128),
                     .StatoLayer = Database.ListaLayer[layer].Stato,
                     .Operazione = operazione},
                    ConQuota(ab.Inizio, 0), ConQuota(ab.Fine, 0));
    return {};
}

} // namespace korvine
