#include "cad/core/Coordinate.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

bool PrimaIlNord()
{
    return Impostazioni.OrdineCoordinate == OrdineAssi::NordEst;
}

/// From east-north order to the user's, or back.
Punto3D NellOrdineScelto(const Punto3D& punto)
{
    return PrimaIlNord() ? Punto3D{punto.Y, punto.X, punto.Z} : punto;
}

} // namespace

std::optional<double> LeggiMisura(QStringView testo)
{
    const std::optional<double> numero = LeggiReale(testo);
    return numero && std::abs(*numero) <= MassimoDisegno ? numero : std::nullopt;
}

std::optional<Punto3D> LeggiCoordinate(const QString& testo)
{
    const QStringList campi = testo.split(',');
    const auto primo = LeggiMisura(campi.value(0));
    const auto secondo = LeggiMisura(campi.value(1));
    const auto quota = TagliaSpazi(campi.value(2)).isEmpty() ? Impostazioni.QuotaDefault : LeggiMisura(campi[2]);
    if (!primo || !secondo || !quota)
        return std::nullopt;
    return NellOrdineScelto({*primo, *secondo, *quota});
}

std::optional<Punto3D> PuntoDigitato(const QString& riga)
{
    if (const auto punto = LeggiCoordinate(riga))
        return ConvertiUcs(VersoUcs::AMondo, *punto);
    ScriviMessaggio("Punto non valido - Reinserirlo");
    return std::nullopt;
}

Punto3D PuntoCliccato(Punto2D punto)
{
    return ConQuota(punto,
                    Impostazioni.QuotaDefault + (Impostazioni.UcsAttivo ? Impostazioni.UcsParametri.Origine.Z : 0));
}

QString TestoCoordinata(double valore)
{
    return TestoDecimali(valore, Impostazioni.DecimaliCoordinate);
}

QString TestoPunto(const Punto3D& punto)
{
    const Punto3D p = NellOrdineScelto(ConvertiUcs(VersoUcs::DaMondo, punto));
    return '(' + TestoCoordinata(p.X) + ',' + TestoCoordinata(p.Y) + ',' + TestoCoordinata(p.Z) + ')';
}

void ScriviCoordinate(const Punto3D& punto)
{
    ScriviMessaggio(TestoPunto(punto));
}

QString RichiestaPunto(const QString& richiesta)
{
    return TraduciStringa(richiesta) + ' ' + TraduciStringa(PrimaIlNord() ? "(n,e,q)" : "(e,n,q)");
}

} // namespace korvine
