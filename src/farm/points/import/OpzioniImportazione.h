// The kinds of file that points are imported from, and what the user chooses for an import.
#pragma once

#include "platform/Esito.h"

#include <span>

namespace korvine {

enum class Sorgente { Vexil, Ascii, Dxf, VxGps, Krd, Txt, Dvw };

/// The numbers of the import modes that the code tells apart. The DXF modes are `Dxf` plus their variant.
namespace ModoImporta {
inline constexpr int FerrundDos = 10, Ferrund = 11, Lumbro = 15;
inline constexpr int Dxf = 60, DxfFacce = 75, DxfLinee3D = 76;
inline constexpr int VgpUtm = 150, VgpWgs84 = 151;
inline constexpr int Krd = 170, Krs = 171, Txt = 180, Dvw = 190;
} // namespace ModoImporta

/// The texts are in Italian.
struct FormatoImportazione {
    int Modo;
    Sorgente Tipo;
    const char* Titolo;
    /// Of an ASCII file: the names of its columns, between commas or blanks as in the file. Empty when not known.
    const char* Colonne = "";

    /// Whether the user chooses the height field, and whether to keep the job's points.
    bool ConStrato() const { return Tipo != Sorgente::Krd && Tipo != Sorgente::Txt && Tipo != Sorgente::Dvw; }
    bool SostituisceTutto() const { return !ConStrato() || Modo == ModoImporta::DxfLinee3D; }
};

std::span<const FormatoImportazione> FormatiImportazione();
/// Throws `Errore` for a mode that does not exist.
const FormatoImportazione& FormatoDelModo(int modo);

struct DestinazionePunti {
    bool CancellaDati = false;
    QString CampoQuota = "QUOTA1"; ///< Empty for a new height field.
    bool EliminaDoppi = true;      ///< A point at the coordinates of another, to the millimetre, goes to its record.
};

struct OpzioniVexil {
    bool Assolute = false;
    bool PuntiStazione = true;
    bool NotaInQuota = true;
    bool Linee7 = false;
};

struct OpzioniVxGps {
    QString Separatore = "|";
    bool ImportaCD = false;
    bool ImportaLocali = false; ///< Relative to the base station.
    bool ConCaposaldo = false;
    QString Caposaldo = "0";
};

struct OpzioniPuntiDxf {
    bool ImportaLayer = false;
    QString MaxDistTesto = "1";
    QString MaxDistCont = "0.001"; ///< For 3D faces, between points.
};

struct OpzioniImportazione {
    int Modo = 0;
    QString Cartella; ///< With its final slash.
    QString NomeFile;
    DestinazionePunti Destinazione;
    bool BordiAutomatici = false;
    bool PuntoSenzaNum = false;       ///< Names that are made up begin with "X".
    bool SovrascriviContorni = false; ///< For 3D faces, the triangles.
    bool AggDBInfo = true;            ///< Records where the heights came from.
    OpzioniVexil Vexil;
    OpzioniVxGps VxGps;
    OpzioniPuntiDxf Dxf;

    QString File() const { return Cartella + NomeFile; }
};

/// As the last import of that mode left them.
OpzioniImportazione LeggiOpzioniImportazione(int modo);
Esito SalvaOpzioniImportazione(const OpzioniImportazione& opzioni);

} // namespace korvine
