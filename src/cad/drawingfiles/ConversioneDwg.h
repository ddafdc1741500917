// DWG drawings, which the outside program vxDwg turns into DXF files.
#pragma once

#include <QString>

#include <optional>

namespace korvine {

/// The section [DWG] of CAD.INI.
struct OpzioniDwg {
    enum class Formato { Binario = 0, Ascii = 1 };

    Formato TipoDxf = Formato::Ascii;
    bool AzzQuote = false;
    bool AzzQuoteNeg = false;
    bool Header = false;
    int Precisione = 3;
    bool ConvPol = false;
    int VerAcad = 0; ///< Index in `VersioniDwg`.
    int Attesa = 5;  ///< Seconds.
};

inline constexpr int MaxPrecisioneDwg = 16;
inline constexpr int MaxAttesaDwg = 60;
inline constexpr const char* VersioniDwg[] = {"AutoCAD 10", "AutoCAD 11", "AutoCAD 13", "AutoCAD 14", "AutoCAD 2000"};

/// Asks for the options, converts the file and gives the DXF: beside the DWG or, when that folder takes no file, in
/// the drawings folder. Nothing when the user gives up, or after telling of a failure.
std::optional<QString> ConvertiDwg(const QString& file);

} // namespace korvine
