// How much of a drawing a DXF file holds, and in which flavour. CAD.INI stores the numbers of these codes.
#pragma once

#include <array>

namespace korvine {

enum class AmbitoDXF { Tutto = 0, Scongelate = 1, Selezionate = 2 };

// "Esteso" is the form that loses nothing, and that only this program reads.
enum class FormatoLayer { Esteso = 0, Numerico = 1, Normalizzato = 2 };
enum class FormatoTipoLinea { Esteso = 0, Standard = 1, Nessuno = 2 };
enum class FormatoPunto { Punto = 0, CroceDritta = 1, CroceObliqua = 2, Nessuno = 3 };
enum class FormatoTratteggio { Esteso = 0, Nessuno = 1, Esploso = 2 };
enum class FormatoArea { Esteso = 0, Nessuno = 1, Polilinea = 2, Linea = 3 };
enum class FormatoColori { Rgb = 0, Indice = 1, Nero = 2, Nessuno = 3, BiancoRgb = 4, BiancoIndice = 5, Completo = 6 };
enum class FormatoPolilinea { Spaziale = 0, Piana = 1, Automatico = 2, Linea = 3 };
enum class FormatoChiusura { SoloAperte = 0, AperteChiuse = 1, Automatico = 2 };
enum class FormatoFaccia { Esteso = 0, Standard = 1, Polilinea = 2, Linea = 3 };
enum class FormatoAttributi { Nessuno = 0, Esteso = 1, Standard = 2 };

/// The values of $ACADVER for `AcadVer` 1 to 12.
inline constexpr std::array VersioniDXF = {"AC1006", "AC1009", "AC1012", "AC1014", "AC1015", "AC1017",
                                           "AC1018", "AC1019", "AC1020", "AC1021", "AC1021", "AC1021"};

/// The number of the version that `AcadVer` declares, as 1015 for "AC1015"; 0 for none.
constexpr int NumeroVersioneDXF(int acadVer)
{
    if (acadVer < 1 || acadVer > static_cast<int>(VersioniDXF.size()))
        return 0;
    const char* versione = VersioniDXF[acadVer - 1];
    int numero = 0;
    for (int i = 2; versione[i] != 0; ++i)
        numero = numero * 10 + (versione[i] - '0');
    return numero;
}

/// From this version on, symbol names hold any letter; from the next, the file is UTF-8.
inline constexpr int VersioneNomiEstesi = 1015;
inline constexpr int VersioneUtf8 = 1021;

/// A compatibility configuration. The initial values are those of Save.
struct FormatoDXF {
    FormatoLayer Layer = FormatoLayer::Esteso;
    bool Fonti = true;
    FormatoTipoLinea Tipolinea = FormatoTipoLinea::Esteso;
    FormatoPunto Punti = FormatoPunto::Punto;
    FormatoTratteggio Tratteggi = FormatoTratteggio::Esteso;
    FormatoArea Area = FormatoArea::Esteso;
    FormatoColori Colori = FormatoColori::Rgb;
    FormatoPolilinea PolilineaTipo = FormatoPolilinea::Automatico;
    FormatoChiusura PolilineaChiusa = FormatoChiusura::AperteChiuse;
    int AcadVer = 0; ///< 0 declares no version. A declared one also writes multiline texts as TEXT.
    FormatoFaccia Faccia3D = FormatoFaccia::Esteso;
    bool Blocchi = true;
    bool Gestori = true;                                   ///< Handles.
    FormatoAttributi Attributi = FormatoAttributi::Esteso; ///< Stored, but without effect on the file.

    friend bool operator==(const FormatoDXF&, const FormatoDXF&) = default;
};

/// Whether the configuration is meant for other programs, which read only the groups of a declared version.
constexpr bool PerAltriProgrammi(const FormatoDXF& formato)
{
    return formato.AcadVer != 0;
}

struct OpzioniScritturaDXF {
    AmbitoDXF Ambito = AmbitoDXF::Tutto;
    int Decimali = 3;
    bool SoloEntita = false; ///< No header and no tables.
    FormatoDXF Formato = {};
};

} // namespace korvine
