#include "farm/jobs/plan/PuntiPlanimetria.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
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
#include "platform/Testo.h"

#include <bit>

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

class DisegnatorePunti {
public:
    DisegnatorePunti(const OpzioniPuntiPlanimetria& opzioni, const std::vector<PuntoLavoro>& punti, const FileIni& ini)
        : m_opzioni(opzioni), m_punti(punti), m_nominati(punti.size()),
          m_compatti(ini.LeggiIntero(SezioneTestiPlanimetria, "Modo-Testi") != 0),
          m_nome{{CaricaParametriTesto(ini, TestoPlanimetria::Punto), opzioni.Scala}, {"NAMES", 0x0000FF}},
          m_quota{{CaricaParametriTesto(ini, TestoPlanimetria::Quota), opzioni.Scala}, {"ELEV", 0xFFFF00}},
          m_nota{{CaricaParametriTesto(ini, TestoPlanimetria::Nota), opzioni.Scala}, {"DESCR", 0x808000}}
    {
    }
    DisegnatorePunti(const DisegnatorePunti&) = delete; // it points into itself

    /// The points of height field `numero`, with their heights written on text row `riga`.
    void Disegna(int numero, int riga, Punto2D spostamento)
    {
        for (std::size_t i = 0; i < m_punti.size(); ++i) {
            const PuntoLavoro& punto = m_punti[i];
            const double quota = punto.Quota(numero);
            const bool nota = QuotaNota(quota);
            if (!nota && !m_opzioni.QuotaSconosciuta)
                continue;
            const Punto3D posizione = ConQuota(punto.XY() + spostamento, nota && !m_opzioni.QuotaZero ? quota : 0);
            CreaEntitaPunto(*LayerDi(punto), posizione);
            Ingombro.Includi(posizione.XY());

            if (m_opzioni.Affianca || !m_nominati[i])
                ScriviNome(punto, posizione);
            m_nominati[i] = true;
            if (nota)
                Scrivi(m_quota, TestoQuota(quota), posizione + Punto3D{0, riga * m_quota.Misure.Distanza, 0});
        }
    }

    Rettangolo Ingombro;

private:
    /// Neighbours share their heights, and the points of a layout all lie at 0: the text of the last one is kept.
    const QString& TestoQuota(double quota)
    {
        if (!m_ultimaQuota || std::bit_cast<std::uint64_t>(*m_ultimaQuota) != std::bit_cast<std::uint64_t>(quota)) {
            m_ultimaQuota = quota;
            m_testoUltimaQuota = TestoDecimali(quota, Impostazioni.DecimaliCoordinate);
        }
        return m_testoUltimaQuota;
    }

    LayerPlanimetria& LayerDi(const PuntoLavoro& punto)
    {
        if (punto.Gruppo != GruppoPunto::SestoAutomatico && punto.Gruppo != GruppoPunto::SestoManuale)
            return m_rilevati;
        // The points of a layout share a few descriptions, mostly in a row.
        if (!m_layerUltimaDescrizione || punto.Descrizione != m_ultimaDescrizione) {
            m_ultimaDescrizione = punto.Descrizione;
            m_layerUltimaDescrizione = &LayerDellaDescrizione(punto.Descrizione);
        }
        return *m_layerUltimaDescrizione;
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

    void ScriviNome(const PuntoLavoro& punto, const Punto3D& posizione)
    {
        const QString nome = TagliaSpazi(punto.Nome);
        const QString descrizione = m_nota.Misure.Visibile() ? TagliaSpazi(punto.Descrizione) : QString();
        Scrivi(m_nome, m_compatti && !descrizione.isEmpty() ? QString(nome + ", " + descrizione) : nome, posizione);
        if (!m_compatti && !descrizione.isEmpty())
            Scrivi(m_nota, descrizione, posizione);
    }

    void Scrivi(TestoDelPunto& tipo, const QString& testo, const Punto3D& posizione)
    {
        if (!tipo.Misure.Visibile())
            return;
        const double quota = m_opzioni.CampiQuota.size() == 1 ? posizione.Z : 0;
        CreaEntitaTesto(*tipo.Layer, {.Testo = testo,
                                      .Stile = Database.StileTestoCorrente,
                                      .Punto = ConQuota(posizione.XY() + tipo.Misure.Spostamento, quota),
                                      .Altezza = tipo.Misure.Altezza,
                                      .Rotazione = tipo.Misure.Rotazione});
    }

    const OpzioniPuntiPlanimetria& m_opzioni;
    const std::vector<PuntoLavoro>& m_punti;
    std::vector<bool> m_nominati;
    bool m_compatti;
    TestoDelPunto m_nome, m_quota, m_nota;

    LayerPlanimetria m_rilevati{"POINTS", 0xFF00FF};
    LayerPlanimetria m_pali{"POLES", 0xFF00FF};
    LayerPlanimetria m_piante{"TREE", 0x008000};
    LayerPlanimetria m_paliEPiante{"POLESTREE", 0xFF0000};
    QString m_palo = ConvertiMaiuscolo(TraduciStringa("PALO"));
    QString m_pianta = ConvertiMaiuscolo(TraduciStringa("PIANTA"));
    QString m_paloEPianta = m_palo + " + " + m_pianta;
    QString m_ultimaDescrizione;
    LayerPlanimetria* m_layerUltimaDescrizione = nullptr;
    std::optional<double> m_ultimaQuota;
    QString m_testoUltimaQuota;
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
