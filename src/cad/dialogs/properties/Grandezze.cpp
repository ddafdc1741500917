/*
 * Each function here binds one stored double, or one quantity derived from a record, to a pair of
 * lambdas that read it and write it in the user's terms. The lambdas refer to the record and keep
 * no copy, so a read reflects any edit made to the record through another field. Testo formats
 * what Leggi returns; Interpreta only parses and checks, and leaves it to the caller to pass the
 * number to Scrivi. The ellipse functions measure through EllisseInUcs and store a changed axis
 * through ImpostaAsse.
 */
#include "cad/dialogs/properties/Grandezze.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Ucs.h"
#include "cad/dialogs/properties/Misure.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

double AUtente(double angolo)
{
    return ConvertiAngolo(ConversioneAngolo::AUtente, angolo, Impostazioni.Angoli);
}

double DaUtente(double valore)
{
    return ConvertiAngolo(ConversioneAngolo::DaUtente, valore, Impostazioni.Angoli);
}

// Returns a reference into the point, so the same selection serves to read a coordinate and to
// assign it.
double& Componente(Punto3D& punto, Asse asse)
{
    return asse == Asse::Est ? punto.X : asse == Asse::Nord ? punto.Y : punto.Z;
}

/// Stores a major axis that is given in the UCS.
void ImpostaAsse(InfoEntita& ellisse, Punto2D asse)
{
    // Subtracting the converted origin cancels the shift of the UCS origin, so the axis is
    // converted as a vector and not as a point.
    const Punto2D mondo = ConvertiUcs(VersoUcs::AMondo, asse) - ConvertiUcs(VersoUcs::AMondo, Punto2D{});
    ellisse.P2 = ConQuota(mondo, ellisse.P1.Z);
}

Grandezza AngoloPolare(const InfoEntita& ellisse, double& parametro, double arretramento)
{
    // The setback is a by-value parameter and must be copied; the two references stay valid after
    // the return because they name parts of the caller's record.
    return {[&, arretramento] {
                const double polare = NormalizzaAngolo(AngoloPolareDaParametro(parametro, ellisse.RaggioAltezza));
                return AUtente(polare - arretramento);
            },
            [&](double valore) {
                parametro = NormalizzaAngolo(ParametroDaAngoloPolare(DaUtente(valore), ellisse.RaggioAltezza));
            },
            true};
}

} // namespace

QString Grandezza::Testo() const
{
    return TestoDecimali(Leggi(), Angolare ? Impostazioni.DecimaliAngoli : Impostazioni.DecimaliCoordinate);
}

std::optional<double> Grandezza::Interpreta(const QString& testo) const
{
    const std::optional<double> valore = LeggiMisura(testo);
    // Without an Ammesso any parsed number passes. In a field made by Positiva a typed 0 parses
    // but still yields nothing.
    return valore && Ammesso && !Ammesso(*valore) ? std::nullopt : valore;
}

Grandezza Semplice(double& valore)
{
    return {[&valore] { return valore; }, [&valore](double nuovo) { valore = nuovo; }};
}

Grandezza Positiva(Grandezza grandezza)
{
    // Zero is refused too, which RaggioMaggiore relies on because it divides by the new radius.
    grandezza.Ammesso = [](double valore) { return valore > 0; };
    return grandezza;
}

Grandezza Coordinata(Punto3D& punto, Asse asse)
{
    return {[&punto, asse] {
                Punto3D ucs = InUcs(punto);
                return Componente(ucs, asse);
            },
            [&punto, asse](double valore) {
                Punto3D ucs = InUcs(punto);
                Componente(ucs, asse) = valore;
                const Punto3D mondo = ConvertiUcs(VersoUcs::AMondo, ucs);
                // Only the edited part is taken from the converted point. The rest keeps its
                // stored value instead of one that went to the UCS and back with rounding.
                punto = asse == Asse::Quota ? ConQuota(punto.XY(), mondo.Z) : ConQuota(mondo.XY(), punto.Z);
            }};
}

Grandezza LunghezzaUcs(double& lunghezza, Asse asse)
{
    const auto converti = asse == Asse::Est ? ConvertiUcsLunghezzaX : ConvertiUcsLunghezzaY;
    return {[&lunghezza, converti] { return converti(VersoUcs::DaMondo, lunghezza); },
            [&lunghezza, converti](double valore) { lunghezza = converti(VersoUcs::AMondo, valore); }};
}

Grandezza DirezioneUcs(double& angolo)
{
    return {
        [&angolo] { return AUtente(ConvertiUcsAngolo(VersoUcs::DaMondo, NormalizzaAngolo(angolo))); },
        [&angolo](double valore) { angolo = NormalizzaAngolo(ConvertiUcsAngolo(VersoUcs::AMondo, DaUtente(valore))); },
        true};
}

Grandezza RotazioneRelativa(double& angolo)
{
    // Subtracting the user's reading of 0 makes this a turn and not a direction. In an unrotated
    // UCS, if AUtente(0) is 90, a stored 0 shows 90 - 90 = 0.
    return {[&angolo] { return AUtente(ConvertiUcsAngolo(VersoUcs::DaMondo, angolo)) - AUtente(0); },
            [&angolo](double valore) { angolo = ConvertiUcsAngolo(VersoUcs::AMondo, DaUtente(valore)) - DaUtente(0); },
            true};
}

Grandezza RotazioneAssi(InfoEntita& ellisse)
{
    return {
        [&] { return AUtente(CalcolaAngolo({}, EllisseInUcs(ellisse).Asse)); },
        [&](double valore) { ImpostaAsse(ellisse, Versore(DaUtente(valore)) * Lunghezza(EllisseInUcs(ellisse).Asse)); },
        true};
}

Grandezza RaggioMaggiore(InfoEntita& ellisse)
{
    return Positiva({[&] { return Lunghezza(EllisseInUcs(ellisse).Asse); },
                     [&](double raggio) {
                         const Punto2D asse = EllisseInUcs(ellisse).Asse;
                         // RaggioAltezza is the ratio of minor to major radius, so it shrinks as
                         // the major grows: major 10, ratio 0.5, new major 20 gives 0.25, and the
                         // minor stays 5. An axis of no length has no old radius to scale from, so
                         // its ratio is left alone.
                         if (!QuasiZero(asse))
                             ellisse.RaggioAltezza *= Lunghezza(asse) / raggio;
                         ImpostaAsse(ellisse, Versore(CalcolaAngolo({}, asse)) * raggio);
                     }});
}

Grandezza RaggioMinore(InfoEntita& ellisse)
{
    return Positiva({[&] { return Lunghezza(EllisseInUcs(ellisse).AsseMinore()); },
                     [&](double raggio) {
                         // The minor radius exists only as a ratio: 3 typed against a major radius
                         // of 12 stores 0.25.
                         ellisse.RaggioAltezza = DividiSicuro(raggio, Lunghezza(EllisseInUcs(ellisse).Asse), 1);
                     }});
}

Grandezza AngoloInizialeEllisse(InfoEntita& ellisse)
{
    return AngoloPolare(ellisse, ellisse.Angolo1, 0);
}

Grandezza AngoloFinaleEllisse(InfoEntita& ellisse)
{
    // In radians a whole turn shows one last digit short of itself, not as 0.
    return AngoloPolare(ellisse, ellisse.Angolo2,
                        Impostazioni.Angoli.UnitaAngoli == 1 ? std::pow(10, -Impostazioni.DecimaliAngoli) : 0);
}

} // namespace korvine
