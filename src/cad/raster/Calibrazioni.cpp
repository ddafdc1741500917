/*
 * Computes how a picture or drawing is laid on known points, and applies such a fit to the
 * drawing. One fit takes any number of points, at least two, and balances them about their
 * weighted centres; the other takes exactly three, each with its own role. Unusable points come
 * back as an `Errore` in the result.
 */
#include "cad/raster/Calibrazioni.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/entities/Trasformazione.h"

namespace korvine {
namespace {

Errore CalcoloImpossibile(bool ponderata)
{
    QString testo = TraduciStringa("Attenzione!! Impossibile effettuare il calcolo. Verificare che:\n- i punti noti "
                                   "siano almeno 2;\n- i punti noti non siano tutti paralleli agli assi N/E;")
                        .trimmed();
    if (ponderata)
        testo += '\n' + TraduciStringa("- che il peso attribuito ai punti sia esatto.");
    return Errore(testo);
}

Punto2D Girato(Punto2D vettore, double angolo)
{
    return TrasformaVettore(vettore, {.Rotazione = angolo});
}

} // namespace

Punto2D ApplicaRototraslazione(const Rototraslazione& moto, Punto2D punto)
{
    // Turn and scale come first, so `Origine` is where the point (0, 0) lands.
    return moto.Origine + Girato(punto, moto.Angolo) * moto.Scala;
}

Risultato<Rototraslazione> CalcolaRototraslazioneBaricentrica(std::span<const InfoImgPtCal> punti,
                                                              OpzioniRototraslazione opzioni)
{
    const auto peso = [&](const InfoImgPtCal& punto) { return opzioni.Ponderata ? punto.Peso : 1; };
    // Points of weight 0 do not count. The test also ensures that `punti[0]` exists below.
    if (std::ranges::count_if(punti, [&](const InfoImgPtCal& punto) { return peso(punto) != 0; }) < 2)
        return Errore("Attenzione: numero di punti insufficiente per l'elaborazione");

    double pesi = 0;
    Punto2D da;
    Punto2D a;
    for (const InfoImgPtCal& punto : punti) {
        pesi += peso(punto);
        // Summing offsets from the first point keeps digits that large map coordinates would lose.
        da = da + (punto.Immagine - punti[0].Immagine) * peso(punto);
        a = a + (punto.Reale - punti[0].Reale) * peso(punto);
    }
    da = punti[0].Immagine + da / pesi;
    a = punti[0].Reale + a / pesi;

    double inerzia = 0;
    Punto2D asse; // the image of the unit vector to the east
    for (const InfoImgPtCal& punto : punti) {
        const Punto2D u = punto.Immagine - da;
        const Punto2D v = punto.Reale - a;
        inerzia += peso(punto) * ProdottoScalare(u, u);
        // The sums give scale times cosine and sine: u = (1, 0) and v = (0, 2) add (0, 2), a
        // quarter turn at scale 2.
        asse = asse + Punto2D{ProdottoScalare(u, v), ProdottoVettoriale(u, v)} * peso(punto);
    }
    asse = asse / inerzia;
    // Coinciding picture points make the inertia 0 and the division not finite; coinciding real
    // points leave a zero vector, which has no direction.
    if (!Finito(asse) || asse == Punto2D{})
        return CalcoloImpossibile(opzioni.Ponderata);

    Rototraslazione moto{.Angolo = NormalizzaAngolo(std::atan2(asse.Y, asse.X)),
                         .Scala = opzioni.Conforme ? Lunghezza(asse) : 1,
                         .ScalaPotenziale = Lunghezza(asse)};
    // `Origine` is still zero here, so the call only turns and scales the centre; the difference
    // is the shift.
    moto.Origine = a - ApplicaRototraslazione(moto, da);
    return moto;
}

void RototraslaDisegno(const Rototraslazione& moto)
{
    const Trasformazione trasforma{.Posa = {ConQuota(moto.Origine, 0), {moto.Scala, moto.Scala, 1}, moto.Angolo}};
    std::vector<int> teste;
    // Indices are gathered first, so the loop that modifies entities does not walk the list
    // meanwhile.
    for (const Entita entita : EntitaDi(Database.ListaEntita))
        teste.push_back(entita.Indice());
    const Timbro timbro = NuovaOperazione(Comando::CalibrazioneVettoriale);
    RegistraOperazioneAnnulla(timbro);
    Avanzamento avanzamento(std::ssize(teste));
    for (std::size_t i = 0; i < teste.size(); ++i) {
        TrasformaEntita(ModificaEntita(timbro, teste[i]), trasforma);
        avanzamento.Raggiunto(i);
    }
    Database.DisegnoModificato = true;
}

Risultato<CalibrazioneParametri> CalcolaCalibrazioneParametri(const std::array<InfoImgPtCal, 3>& punti)
{
    const auto& [p1, p2, p3] = punti;
    if (p1.Reale == Punto2D{} && p3.Reale == Punto2D{})
        return Errore("Attenzione: tutti i valori sono uguali 0");
    const Punto2D base = p2.Immagine - p1.Immagine;
    const double rotazione = NormalizzaAngolo(std::atan2(base.Y, base.X));
    // Turned back so that the line from the first point to the second runs along X.
    const Punto2D inPixel = Girato(p3.Immagine - p1.Immagine, -rotazione);
    const Punto2D reale = p3.Reale - p1.Reale;
    if (QuasiZero(inPixel.X) || QuasiZero(inPixel.Y) || QuasiZero(reale.X) || QuasiZero(reale.Y))
        return Errore("Attenzione: P1 e P3 devono avere Est e Nord diversi, sull'immagine e nella realtà");
    // A picture offset of (100, 50) for a real one of (20, -10) gives 0.2 on both axes; signs are
    // dropped.
    const Punto2D scala{std::abs(reale.X / inPixel.X), std::abs(reale.Y / inPixel.Y)};
    const Punto2D origine = p1.Reale - Girato({p1.Immagine.X * scala.X, p1.Immagine.Y * scala.Y}, -rotazione);
    return CalibrazioneParametri{origine, scala, rotazione};
}

} // namespace korvine
