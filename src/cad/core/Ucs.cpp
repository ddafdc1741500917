#include "cad/core/Ucs.h"

#include "cad/core/Impostazioni.h"
#include "geometry/Angoli.h"

namespace korvine {

namespace {

const ParametriUcs& Ucs = Impostazioni.UcsParametri;

double ConvertiLunghezza(VersoUcs verso, double lunghezza, double scala)
{
    if (!Impostazioni.UcsAttivo)
        return lunghezza;
    return verso == VersoUcs::AMondo ? lunghezza * scala : lunghezza / scala;
}

/// Turns an angle with or against the UCS, into [0, giro).
double Ruota(VersoUcs verso, double angolo, double rotazione, double giro)
{
    if (!Impostazioni.UcsAttivo)
        return angolo;
    const double resto = std::fmod(verso == VersoUcs::AMondo ? angolo + rotazione : angolo - rotazione, giro);
    return resto < 0 ? resto + giro : resto;
}

} // namespace

double RotazioneUcs()
{
    return ConvertiAngolo(ConversioneAngolo::DaUtente, Ucs.Rotazione, Impostazioni.Angoli);
}

Punto2D ConvertiUcs(VersoUcs verso, Punto2D punto)
{
    if (!Impostazioni.UcsAttivo)
        return punto;
    const Punto2D asseX = Versore(RotazioneUcs());
    const Punto2D asseY = Perpendicolare(asseX);
    if (verso == VersoUcs::AMondo)
        return Ucs.Origine.XY() + asseX * (punto.X * Ucs.Scala.X) + asseY * (punto.Y * Ucs.Scala.Y);
    const Punto2D scarto = punto - Ucs.Origine.XY();
    return {ProdottoScalare(scarto, asseX) / Ucs.Scala.X, ProdottoScalare(scarto, asseY) / Ucs.Scala.Y};
}

Punto3D ConvertiUcs(VersoUcs verso, const Punto3D& punto)
{
    return ConQuota(ConvertiUcs(verso, punto.XY()), ConvertiUcsZ(verso, punto.Z));
}

double ConvertiUcsZ(VersoUcs verso, double z)
{
    if (!Impostazioni.UcsAttivo)
        return z;
    return verso == VersoUcs::AMondo ? Ucs.Origine.Z + z * Ucs.Scala.Z : (z - Ucs.Origine.Z) / Ucs.Scala.Z;
}

double ConvertiUcsAngolo(VersoUcs verso, double angolo)
{
    return Ruota(verso, angolo, RotazioneUcs(), AngoloGiro);
}

double ConvertiUcsAngoloGon(VersoUcs verso, double angolo)
{
    const ConvenzioneAngoli& convenzione = Impostazioni.Angoli;
    const double giro = AngoloGiro / convenzione.UnitaAngoli;
    const double est = convenzione.DirezioneAngoli * giro / (convenzione.SensoAngoli == 1 ? 4 : -4);
    return Ruota(verso, angolo, Ucs.Rotazione - est, giro);
}

double ConvertiUcsLunghezzaX(VersoUcs verso, double lunghezza)
{
    return ConvertiLunghezza(verso, lunghezza, Ucs.Scala.X);
}

double ConvertiUcsLunghezzaY(VersoUcs verso, double lunghezza)
{
    return ConvertiLunghezza(verso, lunghezza, Ucs.Scala.Y);
}

void ImpostaConvenzioneAngoli(const ConvenzioneAngoli& angoli)
{
    if (Impostazioni.Angoli == angoli)
        return;
    const double direzione = RotazioneUcs();
    Impostazioni.Angoli = angoli;
    Impostazioni.UcsParametri.Rotazione = ConvertiAngolo(ConversioneAngolo::AUtente, direzione, angoli);
}

double DirezioneAssiInUso()
{
    return Impostazioni.UcsAttivo ? RotazioneUcs() : 0;
}

bool AngoliInOrdine(Punto2D inferiore, Punto2D superiore, double direzione)
{
    const Punto2D asseX = Versore(direzione);
    const Punto2D diagonale = superiore - inferiore;
    return ProdottoScalare(diagonale, asseX) > 0 && ProdottoScalare(diagonale, Perpendicolare(asseX)) > 0;
}

} // namespace korvine
