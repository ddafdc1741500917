// The settings of CAD.INI. Each member's initial value is the default of its key.
#pragma once

#include "geometry/Angoli.h"
#include "geometry/ConvenzioneAngoli.h"
#include "geometry/Rettangolo.h"
#include "platform/Colore.h"

#include <QString>

namespace korvine {

/// The bits of `MascheraOsnap`.
enum ModoOsnap : int {
    OsnapNodo = 1,
    OsnapFine = 2,
    OsnapMedio = 4,
    OsnapCentro = 8,
    OsnapIntersezione = 16,
    OsnapPerpendicolare = 32,
    OsnapTangente = 64,
    OsnapVicino = 128,
    OsnapTesto = 256,
    OsnapTratteggio = 512,
};

/// Radians in a gon, a radian and a degree, by the value of [UNITAMISURA] FormatoAngoli.
inline constexpr double FattoriUnitaAngoli[] = {PiGreco / 200, 1, PiGreco / 180};

enum class OrdineAssi { EstNord = 0, NordEst = 1 };

struct ParametriUcs {
    double Rotazione = 0; ///< Of the x axis, in the user's angle convention.
    Punto3D Origine;
    Punto3D Scala{1, 1, 1}; ///< World units for each unit of the UCS.

    friend bool operator==(const ParametriUcs&, const ParametriUcs&) = default;
};

/// Read again for every new drawing: a change that is not written to the file lasts until then.
struct ImpostazioniDisegno {
    bool DivisionePerZero = false;
    int OttimizzaImmagini = 1;

    int TipoPunto = 1;
    double DimensionePunto = -1; ///< Pixels when positive, world units when negative.
    double ScalaTipoLinea = 1;
    int LimiteTipoLinea = 50000; ///< Most dashes along one segment.
    double ScalaTratteggio = 1;
    int LimiteTratteggio = 1000; ///< Most pattern lines in one fill.
    double PrecisioneCerchi = 100;
    int PrecisionePolilineeCurve = 4;
    double ArrotondamentoPolilinee = 0.5;
    bool PuntoInserimentoTesti = true;
    QString FileTipiLinea;
    QString FileTratteggi;
    QString FileFonte;

    ConvenzioneAngoli Angoli;
    int DecimaliAngoli = 3;
    int DecimaliCoordinate = 4;
    QString FormatoCoordinate;
    OrdineAssi OrdineCoordinate = OrdineAssi::EstNord;
    double QuotaDefault = 0;

    bool SalvataggioAutomatico = false;
    int IntervalloSalvataggio = 1; ///< Minutes.
    bool SalvataggioProgressivo = false;

    double FattoreZoom = 2;
    Colore ColoreSfondo = Nero;
    Colore ColorePuntoControllo = ColoreRgb(0, 0, 255);
    int ModoRigenerazione = 1; ///< Not 0: views are painted from the display list.
    bool CursoreATuttoSchermo = false;
    bool ModoBozza = false;
    bool ModoOrto = false;

    bool GrigliaAttiva = false;
    Rettangolo LimitiGriglia{{0, 0}, {0, 0}}; ///< The lower left corner and the upper right one, in the world.
    /// The direction in radians of the x axis along which the corners were given: the rectangle that the grid
    /// covers keeps it, while its dots follow the UCS in use.
    double DirezioneGriglia = 0;
    double PassoGriglia = 0;
    bool SnapGriglia = false;

    bool UcsAttivo = false;
    ParametriUcs UcsParametri;

    int ApertureOsnap = 1; ///< 0 small, 1 middle, 2 large.
    bool OsnapQuotaReale = true;
};

/// Read once, at start-up.
struct ImpostazioniStrumenti {
    bool BarreScorrimento = true;
    int MascheraOsnap = 0;
    bool OsnapPredefinito = false; ///< Start with no snap mode.
    bool ContrassegnoOsnap = true;
    Colore ColoreContrassegno = ColoreRgb(0, 255, 0);
    int DimensioneContrassegno = 23;
    bool CoordinateContrassegno = true;
    bool DescrizioneContrassegno = false;
    bool SelezioneTrasparente = true; ///< A window being dragged is filled with a translucent colour.
    bool MostraDimensioniSelezione = true;
};

struct ImpostazioniCAD : ImpostazioniDisegno, ImpostazioniStrumenti {};

extern ImpostazioniCAD Impostazioni;

/// Reads the drawing settings and starts an empty drawing: libraries loaded, no undo, no running command.
void LeggiImpostazioniCAD();

/// The way of counting angles that CAD.INI holds, which the drawing in use may count otherwise: an undone change of
/// units or a drawing's header changes only the one in use.
ConvenzioneAngoli ConvenzioneAngoliSalvata();

/// Reads the settings of the tools and the recent files.
void LeggiImpostazioniStrumenti();

/// a / b, or `ripiego` when b is next to zero (unless `DivisionePerZero` is set) or the result is not finite.
double DividiSicuro(double a, double b, double ripiego = 0);
/// a × b, or `ripiego` when both are next to zero (unless `DivisionePerZero` is set) or the result is not finite.
double MoltiplicaSicuro(double a, double b, double ripiego = 0);

} // namespace korvine
