/*
 * Turns job points into text lines in degrees and reads the returned lines back into points. The
 * constructor fills Righe in the order of Punti, and Rileggi relies on that pairing to find the
 * record behind each line. A line that matches none is converted back to the grid and takes its
 * texts from an original at the same place.
 */
#include "farm/prescription/ListaVisore.h"

#include "farm/prescription/Scambio.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Tentativi.h"

#include <QSet>

#include <map>

namespace korvine {
namespace {

constexpr double Millimetro = 0.001;

using PuntiPerEst = std::multimap<double, const PuntoLavoro*>;

// Rileggi composes the numbers it has read with this same function, so "45.5" and "45.500000000"
// still give equal lines.
QString ComponiRiga(int numero, Punto2D gradi, double quota)
{
    return Format("%d;%.9f;%.9f;%.3f", numero, gradi.Y, gradi.X, quota);
}

/// What the list does not carry comes from the first point that lay in the same place.
void EreditaTesti(PuntoLavoro& punto, const PuntiPerEst& originali)
{
    // The pointers all lead into Punti, so the lowest address is the earliest point in the list.
    const PuntoLavoro* primo = nullptr;
    const auto fine = originali.lower_bound(punto.Posizione.X + Millimetro);
    // For an east that is NaN, or too large for a millimetre to change, the start can lie beyond
    // fine, so the end is tested too.
    for (auto voce = originali.upper_bound(punto.Posizione.X - Millimetro); voce != fine && voce != originali.end();
         ++voce)
        if (std::abs(voce->second->Posizione.Y - punto.Posizione.Y) < Millimetro && (!primo || voce->second < primo))
            primo = voce->second;
    if (!primo)
        return;
    punto.Descrizione = primo->Descrizione;
    punto.Nota = primo->Nota;
    punto.Gruppo = primo->Gruppo;
}

} // namespace

ListaVisore::ListaVisore(std::vector<PuntoLavoro> punti, const FusoUTM& fuso) : Punti(std::move(punti)), Fuso(fuso)
{
    // Integer names are gathered before any line is written, so a spare number cannot clash with a
    // later name: "1", "A", "3", "B" go out as 1, 2, 3, 4.
    QSet<int> usati;
    for (const PuntoLavoro& punto : Punti)
        usati += ConvertiIntero(punto.Nome);
    int libero = 0;
    for (const PuntoLavoro& punto : Punti) {
        const std::optional<int> numero = LeggiIntero(punto.Nome);
        while (!numero && usati.contains(++libero)) {
        }
        Righe += ComponiRiga(numero.value_or(libero), ConvertiUTMInGradi(punto.XY(), Fuso),
                             QuotaNota(punto.Posizione.Z) ? punto.Posizione.Z : 0);
    }
}

Risultato<std::vector<PuntoLavoro>> ListaVisore::Rileggi(const QStringList& righe) const
{
    // Points can share a line; each match below extracts one record, so a further copy of that
    // line counts as a new point.
    std::multimap<QString, const PuntoLavoro*> perRiga;
    PuntiPerEst perEst;
    for (std::size_t i = 0; i < Punti.size(); ++i) {
        perRiga.emplace(Righe[qsizetype(i)], &Punti[i]);
        perEst.emplace(Punti[i].Posizione.X, &Punti[i]);
    }

    // The job's points went out from its grid, so a new one must join them there.
    GrigliaUTM griglia{.Zona = Fuso.Zona, .Sud = Fuso.Sud};
    std::vector<PuntoLavoro> punti;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const QStringList campi = DividiCampiDelimitati(righe[i], u';');
        const Punto2D gradi{LeggiReale(campi.value(2)).value_or(NAN), LeggiReale(campi.value(1)).value_or(NAN)};
        // A line without numbers is no point; one beyond the world, or with a number or a height that is none, is
        // refused with the list, never dropped nor taken as 0.
        if (std::isnan(gradi.X) && std::isnan(gradi.Y))
            continue;
        // A latitude or longitude was read, so the first field exists.
        const std::optional<int> numero = LeggiIntero(campi[0]);
        const std::optional<double> quota = LeggiQuota(campi.value(3));
        if (!numero || !quota) {
            const QString danneggiato = numero ? campi.value(3) : campi[0];
            return Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", int(i) + 1, danneggiato));
        }
        if (const auto [uguale, fine] = perRiga.equal_range(ComponiRiga(*numero, gradi, *quota)); uguale != fine) {
            punti.push_back(*perRiga.extract(uguale).mapped());
            continue;
        }
        Punto2D piano;
        if (const Esito esito = Tenta([&] { piano = ConvertiGradiInUTM(gradi, griglia); }); !esito)
            return Errore(esito.Motivo());
        // A moved point is named by its listed number, even if its original name was text.
        punti.push_back({.Nome = QString::number(*numero), .Posizione = ConQuota(piano, *quota)});
        EreditaTesti(punti.back(), perEst);
    }
    // An empty or blank list is valid and gives no points.
    if (punti.empty() && !righe.join(QString()).trimmed().isEmpty())
        return Errore("La lista dei punti restituita dalla mappa non è leggibile");
    return punti;
}

} // namespace korvine
