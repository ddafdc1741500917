/*
 * Shared helpers through which a running command talks to the user: they write prompts and echoes,
 * and turn typed lines into lengths and angles. `StatoComando` ties them together: accepting a
 * point stores the anchor and raises the step, and the rubber band reads both at later redraws.
 */
#include "cad/snapselect/Richieste.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Segni.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "platform/Conversioni.h"

namespace korvine {

void ScriviRichiesta(const QString& titolo, const QString& richiesta)
{
    ScriviMessaggio(TraduciStringa(titolo) + ": " + richiesta);
}

void ConfermaPunto(const Punto3D& punto, const QString& richiesta)
{
    SegnaPunto(punto.XY());
    ScriviPuntoERichiesta(punto, richiesta);
}

void ConfermaValore(const QString& valore, const QString& richiesta)
{
    ScriviMessaggio(valore + " - " + richiesta);
}

void AvanzaDa(const Punto3D& punto)
{
    StatoComando.PuntoAncora = punto;
    ++StatoComando.Passo;
}

void DisegnaElasticoLinea(Tela& tela, Punto2D puntatore)
{
    // At step 0 there is no anchor yet: `AvanzaDa` sets it as it raises the step.
    if (StatoComando.Passo > 0)
        Elastico(tela)->Linea(StatoComando.PuntoAncora.XY(), PuntoDellElastico(puntatore));
}

std::optional<double> NumeroDigitato(const QString& riga, const char* errore)
{
    const std::optional<double> numero = LeggiMisura(riga);
    if (!numero)
        ScriviMessaggio(errore);
    return numero;
}

std::optional<double> RaggioDigitato(const QString& riga)
{
    return NumeroDigitato(riga, Frase("Raggio non valido - Reinserirlo"));
}

double DistanzaUcs(Punto2D da, Punto2D a)
{
    return CalcolaDistanza(ConvertiUcs(VersoUcs::DaMondo, da), ConvertiUcs(VersoUcs::DaMondo, a));
}

QString AngoloImmesso::Testo() const
{
    return TestoDecimali(Utente, Impostazioni.DecimaliAngoli);
}

std::optional<AngoloImmesso> AngoloDigitato(const QString& riga)
{
    const std::optional<double> valore = NumeroDigitato(riga, Frase("Angolo non valido - Reinserirlo"));
    if (!valore)
        return std::nullopt;
    // The typed value becomes an angle in the UCS first and a world angle second; the number as
    // typed is kept beside it for the echo.
    const double nellUcs = ConvertiAngolo(ConversioneAngolo::DaUtente, *valore, Impostazioni.Angoli);
    return AngoloImmesso{ConvertiUcsAngolo(VersoUcs::AMondo, nellUcs), *valore};
}

AngoloImmesso AngoloIndicato(Punto2D da, Punto2D a)
{
    const double direzione = CalcolaAngolo(da, a);
    const double valore = ConvertiAngolo(ConversioneAngolo::AUtente, direzione, Impostazioni.Angoli);
    // The user's convention is applied before the UCS here, so the UCS conversion must be the one
    // that takes a value already in that convention.
    return {direzione, ConvertiUcsAngoloGon(VersoUcs::DaMondo, valore)};
}

} // namespace korvine
