#include "farm/jobs/plan/PuntiPlanimetria.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Testi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Passate.h"
#include "farm/jobs/plan/TestiPlanimetria.h"
#include "platform/Conversioni.h"
#include "platform/Squadra.h"
#include "platform/Testo.h"

#include <bit>
#include <ranges>

namespace korvine {
namespace {

/// A layer that joins the drawing when the first entity is put on it.
class LayerPlanimetria {
public:
    LayerPlanimetria(const char* nome, Colore colore) : m_nome(nome), m_colore(colore) {}

    const Attributi& operator*()
    {
        if (!m_attributi)
            m_attributi = AttributiPlanimetria(m_nome, m_colore);
        return *m_attributi;
    }

private:
    const char* m_nome;
    Colore m_colore;
    std::optional<Attributi> m_attributi;
};

/// The layer of a table's outline.
LayerPlanimetria LayerDelContorno(FileDi tabella)
{
    if (tabella == FileDi::Linee)
        return {"P_LIMITS", 0x0000FF};
    return {"OUTLINE", ImpostazioniLavori.ColoreContorni};
}

struct TestoDelPunto {
    TestoInScala Misure;
    LayerPlanimetria Layer;
};

/// Points from this many on are made on a team, in pieces of `PuntiPerPezzo`.
constexpr std::size_t PuntiPerSquadra = 16384;
constexpr int PuntiPerPezzo = 4096;

/// What a walk over the points remembers of the last one, for its neighbours.
struct MemoriaPunti {
    QString UltimaDescrizione;
    LayerPlanimetria* LayerUltimaDescrizione = nullptr;
    std::optional<double> UltimaQuota;
    QString TestoUltimaQuota;
};

/// Makes each entity at once, as the drawing's own.
struct CreazioneDiretta {
    static constexpr bool Crea = true;

    void Punto(LayerPlanimetria& layer, const Punto3D& posizione)
    {
        CreaEntitaPunto(*layer, posizione);
        Ingombro.Includi(posizione.XY());
    }
    void Testo(LayerPlanimetria& layer, const Scritta& scritta) { CreaEntitaTesto(*layer, scritta); }

    Rettangolo& Ingombro;
};

/// Makes nothing: it counts the records of a piece, and the layers that it uses, in the order of their first use.
struct ConteggioRecord {
    static constexpr bool Crea = false;

    void Punto(LayerPlanimetria& layer, const Punto3D& posizione)
    {
        Testo(layer);
        Ingombro.Includi(posizione.XY());
    }
    void Testo(LayerPlanimetria& layer)
    {
        if (std::ranges::find(Layer, &layer) == Layer.end())
            Layer.push_back(&layer);
        ++Record;
    }

    int Record = 0;
    std::vector<LayerPlanimetria*> Layer;
    Rettangolo Ingombro;
};

/// Makes each record in its place in the room left at the end of the list, once every layer that it uses exists.
struct CreazioneInPosto {
    static constexpr bool Crea = true;

    void Punto(LayerPlanimetria& layer, const Punto3D& posizione) { Posa(RecordPunto(*layer, posizione)); }
    void Testo(LayerPlanimetria& layer, const Scritta& scritta) { Posa(RecordTesto(*layer, scritta)); }

    void Posa(InfoEntita&& record)
    {
        record.Identificativo = Posti.PrimoHandle + Prossimo;
        Posti.Record[Prossimo++] = std::move(record);
    }

    const PostiTeste& Posti;
    int Prossimo;
};

class DisegnatorePunti {
public:
    DisegnatorePunti(const OpzioniPuntiPlanimetria& opzioni, const std::vector<PuntoLavoro>& punti, const FileIni& ini)
        : m_opzioni(opzioni), m_punti(punti), m_nominati(punti.size()),
          m_compatti(LeggiNelIntervallo(ini, SezioneTestiPlanimetria, "Modo-Testi", 0, Limiti::Scelta) != 0),
          m_nome{{CaricaParametriTesto(ini, TestoPlanimetria::Punto), opzioni.Scala}, {"NAMES", 0x0000FF}},
          m_quota{{CaricaParametriTesto(ini, TestoPlanimetria::Quota), opzioni.Scala}, {"ELEV", 0xFFFF00}},
          m_nota{{CaricaParametriTesto(ini, TestoPlanimetria::Nota), opzioni.Scala}, {"DESCR", 0x808000}}
    {
    }
    DisegnatorePunti(const DisegnatorePunti&) = delete; // it points into itself

    /// The points of height field `numero`, with their heights written on text row `riga`.
    void Disegna(int numero, int riga, Punto2D spostamento)
    {
        const int quanti = static_cast<int>(m_punti.size());
        if (m_punti.size() < PuntiPerSquadra || !EstensioniSospese::Attive()) {
            MemoriaPunti memoria;
            CreazioneDiretta diretta{Ingombro};
            for (int i = 0; i < quanti; ++i)
                DisegnaPunto(i, numero, riga, spostamento, diretta, memoria);
            return;
        }

        // The pieces are counted on the team first. Then, in order, what a first use changes (the layers) and where
        // each piece's records begin; then the pieces are made on the team, each into its own room, so that the list
        // is the one that making them in order leaves.
        std::vector<ConteggioRecord> conteggi((quanti + PuntiPerPezzo - 1) / PuntiPerPezzo);
        EseguiAPezzi(quanti, PuntiPerPezzo, [&](int da, int a) {
            MemoriaPunti memoria;
            for (int i = da; i < a; ++i)
                DisegnaPunto(i, numero, riga, spostamento, conteggi[da / PuntiPerPezzo], memoria);
        });
        std::vector<int> inizi;
        int record = 0;
        for (const ConteggioRecord& conteggio : conteggi) {
            inizi.push_back(std::exchange(record, record + conteggio.Record));
            for (LayerPlanimetria* layer : conteggio.Layer)
                **layer; // joins the drawing here, at its first use
            if (!conteggio.Ingombro.Vuoto())
                Ingombro.Includi(conteggio.Ingombro);
        }
        if (record == 0)
            return;
        const PostiTeste posti = AggiungiPostiTeste(record);
        try {
            EseguiAPezzi(quanti, PuntiPerPezzo, [&](int da, int a) {
                MemoriaPunti memoriaPezzo;
                CreazioneInPosto inPosto{posti, inizi[da / PuntiPerPezzo]};
                for (int i = da; i < a; ++i)
                    DisegnaPunto(i, numero, riga, spostamento, inPosto, memoriaPezzo);
            });
        } catch (...) {
            RitiraPostiTeste(posti);
            throw;
        }
        const auto ultimo =
            std::ranges::find(posti.Record | std::views::reverse, Genere::Testo, &InfoEntita::TipoEntita);
        if (ultimo != posti.Record.rend())
            RicordaAltezzaTesto(*ultimo);
    }

    Rettangolo Ingombro;

private:
    template <class Uscita>
    void DisegnaPunto(int i, int numero, int riga, Punto2D spostamento, Uscita& uscita, MemoriaPunti& memoria)
    {
        const PuntoLavoro& punto = m_punti[i];
        const double quota = punto.Quota(numero);
        const bool nota = QuotaNota(quota);
        if (!nota && !m_opzioni.QuotaSconosciuta)
            return;
        const Punto3D posizione = ConQuota(punto.XY() + spostamento, nota && !m_opzioni.QuotaZero ? quota : 0);
        uscita.Punto(LayerDi(punto, memoria), posizione);

        if (m_opzioni.Affianca || !m_nominati[i])
            ScriviNome(punto, posizione, uscita);
        if constexpr (Uscita::Crea)
            m_nominati[i] = true;
        if (nota)
            Scrivi(
                m_quota, [&]() -> const QString& { return TestoQuota(quota, memoria); },
                posizione + Punto3D{0, riga * m_quota.Misure.Distanza, 0}, uscita);
    }

    /// Neighbours share their heights, and the points of a layout all lie at 0: the text of the last one is kept.
    const QString& TestoQuota(double quota, MemoriaPunti& memoria) const
    {
        if (!memoria.UltimaQuota ||
            std::bit_cast<std::uint64_t>(*memoria.UltimaQuota) != std::bit_cast<std::uint64_t>(quota)) {
            memoria.UltimaQuota = quota;
            memoria.TestoUltimaQuota = TestoDecimali(quota, Impostazioni.DecimaliCoordinate);
        }
        return memoria.TestoUltimaQuota;
    }

    LayerPlanimetria& LayerDi(const PuntoLavoro& punto, MemoriaPunti& memoria)
    {
        if (punto.Gruppo != GruppoPunto::SestoAutomatico && punto.Gruppo != GruppoPunto::SestoManuale)
            return m_rilevati;
        // The points of a layout share a few descriptions, mostly in a row.
        if (!memoria.LayerUltimaDescrizione || punto.Descrizione != memoria.UltimaDescrizione) {
            memoria.UltimaDescrizione = punto.Descrizione;
            memoria.LayerUltimaDescrizione = &LayerDellaDescrizione(punto.Descrizione);
        }
        return *memoria.LayerUltimaDescrizione;
    }

    LayerPlanimetria& LayerDellaDescrizione(const QString& testo)
    {
        const QString descrizione = ConvertiMaiuscolo(TagliaSpazi(testo));
        if (descrizione == u"POLE + TREE" || descrizione == m_paloEPianta)
            return m_paliEPiante;
        if (descrizione == u"TREE" || descrizione == m_pianta)
            return m_piante;
        if (descrizione == u"POLE" || descrizione == m_palo)
            return m_pali;
        return m_rilevati;
    }

    template <class Uscita>
    void ScriviNome(const PuntoLavoro& punto, const Punto3D& posizione, Uscita& uscita)
    {
        const QString descrizione = m_nota.Misure.Visibile() ? TagliaSpazi(punto.Descrizione) : QString();
        const bool insieme = m_compatti && !descrizione.isEmpty();
        Scrivi(
            m_nome,
            [&] { return insieme ? QString(TagliaSpazi(punto.Nome) + ", " + descrizione) : TagliaSpazi(punto.Nome); },
            posizione, uscita);
        if (!m_compatti && !descrizione.isEmpty())
            Scrivi(
                m_nota, [&]() -> const QString& { return descrizione; }, posizione, uscita);
    }

    /// `testo` gives the text, asked only of an output that makes it.
    template <class Uscita, class Testo>
    void Scrivi(TestoDelPunto& tipo, const Testo& testo, const Punto3D& posizione, Uscita& uscita)
    {
        if (!tipo.Misure.Visibile())
            return;
        if constexpr (Uscita::Crea) {
            const double quota = m_opzioni.CampiQuota.size() == 1 ? posizione.Z : 0;
            uscita.Testo(tipo.Layer, {.Testo = testo(),
                                      .Stile = Database.StileTestoCorrente,
                                      .Punto = ConQuota(posizione.XY() + tipo.Misure.Spostamento, quota),
                                      .Altezza = tipo.Misure.Altezza,
                                      .Rotazione = tipo.Misure.Rotazione});
        } else {
            uscita.Testo(tipo.Layer);
        }
    }

    const OpzioniPuntiPlanimetria& m_opzioni;
    const std::vector<PuntoLavoro>& m_punti;
    /// Bytes, not bits, so that the pieces of a team each write their own.
    std::vector<char> m_nominati;
    bool m_compatti;
    TestoDelPunto m_nome, m_quota, m_nota;

    LayerPlanimetria m_rilevati{"POINTS", 0xFF00FF};
    LayerPlanimetria m_pali{"POLES", 0xFF00FF};
    LayerPlanimetria m_piante{"TREE", 0x008000};
    LayerPlanimetria m_paliEPiante{"POLESTREE", 0xFF0000};
    QString m_palo = ConvertiMaiuscolo(TraduciStringa("PALO"));
    QString m_pianta = ConvertiMaiuscolo(TraduciStringa("PIANTA"));
    QString m_paloEPianta = m_palo + " + " + m_pianta;
};

/// Around the points that have a height in field `numero`.
Rettangolo IngombroQuotati(const std::vector<PuntoLavoro>& punti, int numero)
{
    Rettangolo ingombro;
    for (const PuntoLavoro& punto : punti)
        if (QuotaNota(punto.Quota(numero)))
            ingombro.Includi(punto.XY());
    return ingombro;
}

/// `limiti` are those of the planting layout, else the segments are the job's contours and constraints.
void DisegnaSegmenti(std::span<const SegmentoLavoro> segmenti, bool limiti)
{
    LayerPlanimetria contorno = LayerDelContorno(limiti ? FileDi::Linee : FileDi::Contorni);
    LayerPlanimetria vincoli("BROKENLINE", ImpostazioniLavori.ColoreVincoli);
    for (const SegmentoLavoro& segmento : segmenti)
        CreaEntitaLinea(limiti || segmento.Tipo == TipoSegmento::Contorno ? *contorno : *vincoli, segmento.A.Posizione,
                        segmento.B.Posizione);
}

void DisegnaAnello(std::span<const SegmentoLavoro> segmenti, bool limiti)
{
    std::vector<Punto3D> anello;
    for (const RPVertex& vertice : ConcatenaSegmenti(segmenti).Poligono.Vertici)
        anello.push_back(vertice.Punto);
    if (anello.size() >= 2)
        CreaPolilinea(*LayerDelContorno(limiti ? FileDi::Linee : FileDi::Contorni), anello);
}

void DisegnaLinee(const OpzioniPuntiPlanimetria& opzioni, const TabellePlanimetria& tabelle)
{
    if (opzioni.ContorniVincoli) {
        DisegnaSegmenti(tabelle.Contorni, false);
        DisegnaSegmenti(tabelle.Limiti, true);
    }
    if (opzioni.ContornoLimiti) {
        DisegnaAnello(tabelle.Contorni, false);
        DisegnaAnello(tabelle.Limiti, true);
    }
}

} // namespace

Risultato<TabellePlanimetria> LeggiTabellePlanimetria(Risultato<std::vector<PuntoLavoro>>* riletti)
{
    auto punti = riletti ? std::move(*riletti) : PuntiDelLavoro().Leggi();
    if (!punti)
        return Errore(punti.Motivo());
    auto contorni = ContorniDelLavoro().Leggi();
    if (!contorni)
        return Errore(contorni.Motivo());
    auto limiti = LineeDelLavoro().Leggi();
    if (!limiti)
        return Errore(limiti.Motivo());
    return TabellePlanimetria{std::move(*punti), std::move(*contorni), std::move(*limiti)};
}

std::optional<Punto2D> DisegnaPuntiPlanimetria(const OpzioniPuntiPlanimetria& opzioni)
{
    const Risultato<TabellePlanimetria> tabelle = LeggiTabellePlanimetria();
    if (!RiuscitoOAvvisa(tabelle))
        return std::nullopt;
    return DisegnaPuntiPlanimetria(opzioni, *tabelle);
}

std::optional<Punto2D> DisegnaPuntiPlanimetria(const OpzioniPuntiPlanimetria& opzioni,
                                               const TabellePlanimetria& tabelle)
{
    if (LavoroDaGuida()) {
        DisegnaPassateLavoro(Lavoro.LavoroCorrente);
        return std::nullopt;
    }

    const std::vector<PuntoLavoro>& punti = tabelle.Punti;
    DisegnatorePunti disegnatore(opzioni, punti, IniProgramma());
    int riga = 0;
    for (const QString& campo : opzioni.CampiQuota) {
        const int numero = NumeroCampoQuota(campo);
        const Rettangolo quotati = IngombroQuotati(punti, numero);
        if (quotati.Vuoto())
            continue;
        const Punto2D angolo{quotati.Min.X, quotati.Max.Y};
        if (opzioni.DisegnaPunti)
            disegnatore.Disegna(numero, riga, opzioni.Affianca.value_or(angolo) - angolo);
        if (riga++ == 0)
            DisegnaLinee(opzioni, tabelle);
    }
    if (disegnatore.Ingombro.Vuoto())
        return std::nullopt;
    return Punto2D{disegnatore.Ingombro.Max.X, disegnatore.Ingombro.Min.Y};
}

} // namespace korvine
