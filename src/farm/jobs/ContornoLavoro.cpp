#include "farm/jobs/ContornoLavoro.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QHash>

namespace korvine {

namespace {

constexpr double TolleranzaContorno = 0.01;

/// The segments that the outline is made of, with their ends looked up by name.
class Catena {
public:
    explicit Catena(std::span<const SegmentoLavoro> segmenti)
    {
        const auto primo = std::ranges::find(segmenti, TipoSegmento::Contorno, &SegmentoLavoro::Tipo);
        for (const SegmentoLavoro& segmento : segmenti) {
            if (primo != segmenti.end() &&
                (segmento.Tipo != primo->Tipo || ChiaveNome(segmento.CampoQuota) != ChiaveNome(primo->CampoQuota)))
                continue;
            m_perEstremo[ChiaveNome(segmento.A.Nome)].push_back(Lati.size());
            m_perEstremo[ChiaveNome(segmento.B.Nome)].push_back(Lati.size());
            Lati.push_back(&segmento);
        }
    }

    /// The next segment when it starts at that point, else the first other one that touches it.
    std::optional<std::size_t> Dopo(std::size_t lato, const QString& punto) const
    {
        if (lato + 1 < Lati.size() && ChiaveNome(Lati[lato + 1]->A.Nome) == punto)
            return lato + 1;
        for (const std::size_t altro : *m_perEstremo.find(punto))
            if (altro != lato)
                return altro;
        return std::nullopt;
    }

    std::vector<const SegmentoLavoro*> Lati;

private:
    QHash<QString, std::vector<std::size_t>> m_perEstremo;
};

MisureContorno Misura(const ContornoLavoro& contorno)
{
    const auto& [poligono, chiuso] = contorno;
    if (poligono.Vertici.empty())
        return {};
    return {poligono.CalcolaBaricentro(), poligono.CalcolaArea(), poligono.CalcolaPerimetro(), chiuso};
}

Punto2D PiuInAltoASinistra(Punto2D a, Punto2D b)
{
    return {std::min(a.X, b.X), std::max(a.Y, b.Y)};
}

} // namespace

ContornoLavoro ConcatenaSegmenti(std::span<const SegmentoLavoro> segmenti)
{
    const Catena catena(segmenti);
    ContornoLavoro contorno;
    if (catena.Lati.size() < 3)
        return contorno;
    const auto aggiungi = [&](const VerticeLavoro& vertice) {
        contorno.Poligono.AggiungiVertice(vertice.Posizione, vertice.Nome.toStdString());
    };

    const VerticeLavoro* uscita = &catena.Lati[0]->B;
    aggiungi(*uscita);
    std::size_t lato = 0;
    for (std::size_t passi = 0; passi < catena.Lati.size(); ++passi) {
        const QString punto = ChiaveNome(uscita->Nome);
        const auto prossimo = catena.Dopo(lato, punto);
        if (!prossimo)
            break;
        lato = *prossimo;
        const SegmentoLavoro& segmento = *catena.Lati[lato];
        const bool diritto = ChiaveNome(segmento.A.Nome) == punto;
        aggiungi(diritto ? segmento.A : segmento.B);
        uscita = diritto ? &segmento.B : &segmento.A;
        if (lato == 0) {
            contorno.Poligono.Normalizza(TolleranzaContorno);
            contorno.Chiuso = true;
            break;
        }
    }
    return contorno;
}

ContornoLavoro LeggiContornoLavoro(const QString& lavoro, FileDi tabella)
{
    return ConcatenaSegmenti(
        (tabella == FileDi::Linee ? LineeDelLavoro(lavoro) : ContorniDelLavoro(lavoro)).LeggiOAvvisa());
}

MisureContorno CalcolaContornoLavoro()
{
    return Misura(LeggiContornoLavoro());
}

void AggiornaSuperficiLavoro()
{
    // Segments that cannot be read must not wipe the stored measures.
    if (const auto segmenti = ContorniDelLavoro().Leggi(); RiuscitoOAvvisa(segmenti))
        RiuscitoOAvvisa(ScriviSuperficiLavoro(*segmenti));
}

Esito ScriviSuperficiLavoro(std::span<const SegmentoLavoro> segmenti, const QString& lavoro, const QString& cartella)
{
    const MisureContorno misure = Misura(ConcatenaSegmenti(segmenti));
    return ModificaSchedaLavoro(
        lavoro,
        [&](SchedaLavoro& scheda) {
            scheda.SuperficiePiana = TestoReale(misure.Area);
            scheda.SuperficieInclinata = "0";
            scheda.Perimetro = TestoReale(misure.Perimetro);
        },
        cartella);
}

bool EsistonoContorniLavoro()
{
    return !ContorniDelLavoro().LeggiOAvvisa().empty();
}

bool EsistonoLineeLavoro()
{
    // Asking writes nothing: a missing table reads as empty, and the first change makes it.
    return !LineeDelLavoro().LeggiOAvvisa().empty();
}

bool CreaContornoDaPunti(bool chiedi, ChiusuraContorno chiusura)
{
    if (chiedi && ContorniDelLavoro().Conta() > 0 &&
        MostraMessaggioDomanda(TraduciStringa("Continuando verranno eliminati i contorni esistenti\n"
                                              "Continuare con la creazione automatica dei contorni?")) != Risposta::Si)
        return false;
    if (chiusura != ChiusuraContorno::ComePrima)
        Lavoro.ContornoChiuso = chiusura == ChiusuraContorno::Chiuso;

    const auto punti = PuntiDelLavoro().Leggi();
    if (!RiuscitoOAvvisa(punti))
        return false;
    std::vector<VerticeLavoro> vertici;
    for (const PuntoLavoro& punto : *punti)
        if (punto.Gruppo == GruppoPunto::Rilevato)
            vertici.push_back({punto.Nome, punto.Posizione});
    if (Lavoro.ContornoChiuso && !vertici.empty())
        vertici.push_back(vertici.front());

    std::vector<SegmentoLavoro> lati;
    for (std::size_t i = 1; i < vertici.size(); ++i)
        lati.push_back({.A = vertici[i - 1], .B = vertici[i]});
    return RiuscitoOAvvisa(ContorniDelLavoro().Riscrivi(lati));
}

EstensionePunti EstensionePuntiLavoro()
{
    EstensionePunti estensione;
    auto& [minimo, massimo, numero] = estensione;
    for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa()) {
        const Punto3D p = punto.Posizione;
        if (numero++ == 0)
            minimo = massimo = p;
        minimo = {std::min(minimo.X, p.X), std::min(minimo.Y, p.Y), std::min(minimo.Z, p.Z)};
        massimo = {std::max(massimo.X, p.X), std::max(massimo.Y, p.Y), std::max(massimo.Z, p.Z)};
    }
    return estensione;
}

int MassimoNumeroPunto()
{
    int massimo = 0;
    for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
        massimo = std::max(massimo, ConvertiIntero(punto.Nome));
    return massimo;
}

Punto2D AngoloAltoSinistroPunti(std::span<const PuntoLavoro> punti, const QString& campoQuota, Punto2D angolo)
{
    const int numero = NumeroCampoQuota(campoQuota);
    for (const PuntoLavoro& punto : punti)
        if (QuotaNota(punto.Quota(numero)))
            angolo = PiuInAltoASinistra(angolo, punto.XY());
    return angolo;
}

Punto2D AngoloAltoSinistroTriangoli(std::span<const TriangoloLavoro> triangoli, const QString& campoQuota,
                                    Punto2D angolo)
{
    for (const TriangoloLavoro& triangolo : triangoli)
        if (ChiaveNome(triangolo.CampoQuota) == campoQuota)
            for (const VerticeLavoro& vertice : triangolo.Vertici)
                angolo = PiuInAltoASinistra(angolo, vertice.XY());
    return angolo;
}

} // namespace korvine
