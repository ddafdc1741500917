/*
 * Lists the formats that can be imported and moves each mode's options between memory and the
 * program's ini file. VisitaChiavi is the one place that says which keys a mode has; reading and
 * saving both pass through it with a different visitor, so a key added there is handled in both
 * directions. Both begin from the mode, which must be in the table of formats, since
 * FormatoDelModo throws for one that is not. A value missing from the ini falls back on what the
 * options already hold.
 */
#include "farm/points/import/OpzioniImportazione.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Percorsi.h"

namespace korvine {

namespace {

using enum Sorgente;

// A row holds the mode, the kind of source and the phrase, and where the columns are fixed also
// their order. Modes have to be unique, because the search stops at the first match; the phrase
// need not be, as 50 and 51 show. Callers of FormatiImportazione get the rows in this order.
const FormatoImportazione Formati[] = {
    {ModoImporta::FerrundDos, Vexil, Frase("Input da Vexil FERRUND DOS")},
    {ModoImporta::Ferrund, Vexil, Frase("Input da Vexil FERRUND")},
    {ModoImporta::Lumbro, Vexil, Frase("Input da Vexil Lumbro 1.x Win")},
    {30, Ascii, Frase("Input da file ASCII - Est,Nord,Quota,Nota"), "Est,Nord,Quota,Nota"},
    {31, Ascii, Frase("Input da file ASCII - Nord,Est,Quota,Nota"), "Nord,Est,Quota,Nota"},
    {32, Ascii, Frase("Input da file ASCII - Num,Est,Nord,Quota,Nota"), "Num,Est,Nord,Quota,Nota"},
    {33, Ascii, Frase("Input da file ASCII - Num,Nord,Est,Quota,Nota"), "Num,Nord,Est,Quota,Nota"},
    {34, Ascii, Frase("Input da file ASCII - Est,Nord,Quota,X,Num,Nota"), "Est,Nord,Quota,X,Num,Nota"},
    {35, Ascii, Frase("Input da file ASCII - Nord,Est,Quota,X,Num,Nota"), "Nord,Est,Quota,X,Num,Nota"},
    {36, Ascii, Frase("Input da file ASCII - X,Num,Est,Nord,Quota,X,Nota"), "X,Num,Est,Nord,Quota,X,Nota"},
    {37, Ascii, Frase("Input da file ASCII - X,Num,Nord,Est,Quota,X,Nota"), "X,Num,Nord,Est,Quota,X,Nota"},
    {40, Ascii, Frase("Input da file ASCII - Leica (Codici 81, 82, 83)")},
    {41, Ascii, Frase("Input da file ASCII - Leica (Codici 81, 82, 83, 71)")},
    {45, Ascii, Frase("Input da file ASCII - Num Est Nord Quota Nota"), "Num Est Nord Quota Nota"},
    {46, Ascii, Frase("Input da file ASCII - Num Nord Est Quota Nota"), "Num Nord Est Quota Nota"},
    {47, Ascii, Frase("Input da file ASCII - Programmabile (a colonne)")},
    {48, Ascii, Frase("Input da file ASCII - Programmabile (a separatori)")},
    {49, Ascii, Frase("Input da file ASCII - Geotronics-Geodimeter")},
    {50, Ascii, Frase("Input da file ASCII - Num,X,Y,Z,Nota"), "Num,Est,Nord,Quota,Nota"},
    {51, Ascii, Frase("Input da file ASCII - Num,X,Y,Z,Nota"), "Num,Est,Nord,Quota,Nota"},
    {52, Ascii, Frase("Input da file ASCII - Num,Lat,Lon,Quota,Nota"), "Num,Lat,Lon,Quota,Nota"},
    {53, Ascii, Frase("Input da file ASCII - Num,Lon,Lat,Quota,Nota"), "Num,Lon,Lat,Quota,Nota"},
    {60, Dxf, Frase("Input da file DXF con Punti")},
    {61, Dxf, Frase("Input da file DXF con Linee")},
    {62, Dxf, Frase("Input da file DXF con Polilinee")},
    {63, Dxf, Frase("Input da file DXF con Punti, Linee, Polilinee")},
    {64, Dxf, Frase("Input da file DXF con Testo Quota")},
    {65, Dxf, Frase("Input da file DXF con Curve di Livello (Disc.)")},
    {66, Dxf, Frase("Input da file DXF con Punto 2D e Testo Quota")},
    {67, Dxf, Frase("Input da file DXF con Punti, Num e Discontinuità")},
    {68, Dxf, Frase("Input da file DXF con Punti, Num e Contorni/Discontinuità")},
    {69, Dxf, Frase("Input da file DXF con Croce (Linee) in quota")},
    {70, Dxf, Frase("Input da file DXF con Croce in quota e Numero")},
    {71, Dxf, Frase("Input da file DXF con Blocco, Testo Num, Testo Quota")},
    {72, Dxf, Frase("Input da file DXF con Blocco, Testo Numero")},
    {73, Dxf, Frase("Input da file DXF con Blocco, Testo Quota")},
    {74, Dxf, Frase("Input da file DXF con Punto, Num, Nota, Quota")},
    {75, Dxf, Frase("Input da file DXF con Facce 3D (Triangoli)")},
    {76, Dxf, Frase("Input da file DXF con Linee 3D")},
    {ModoImporta::VgpUtm, VxGps, Frase("Input da file di VxGps")},
    {ModoImporta::VgpWgs84, VxGps, Frase("Input da file di VxGps (WGS84)")},
    {ModoImporta::Krd, Krd, Frase("Input da file di KRD")},
    {ModoImporta::Krs, Krd, Frase("Input da file di KRS")},
    {ModoImporta::Txt, Txt, Frase("Input da file di TXT")},
    {ModoImporta::Dvw, Dvw, Frase("Input da file di Dravelt - DVW")},
};

/// The section of Korvine.ini that holds a mode's options, and the key of its folder.
std::pair<const char*, const char*> PostoNellIni(int modo)
{
    // The three Vexil modes share one section but each has its own folder key, so a change of
    // their common options shows in all three while the folders stay separate. The two VxGps modes
    // share the folder as well.
    switch (modo) {
    case ModoImporta::FerrundDos: return {"INPUTVEXIL", "DirFerrund71"};
    case ModoImporta::Ferrund: return {"INPUTVEXIL", "DirFerrund8"};
    case ModoImporta::Lumbro: return {"INPUTVEXIL", "DirLumbro1W"};
    case ModoImporta::VgpUtm:
    case ModoImporta::VgpWgs84: return {"INPUTVXGPS", "DirVxGps"};
    case ModoImporta::Krd: return {"INPUTKRD", "DirKRD"};
    case ModoImporta::Krs: return {"INPUTKRS", "DirKRS"};
    case ModoImporta::Txt: return {"INPUTTXT", "DirTXT"};
    case ModoImporta::Dvw: return {"INPUTDVW", "DirDVW"};
    }
    // The modes not named above are told apart by their source. An unknown mode throws here, so
    // the last return is reached only by Ascii formats.
    if (FormatoDelModo(modo).Tipo == Dxf)
        return {"INPUTDXF", "DirDxf"};
    return {"INPUTASCII", "DirAscii"};
}

/// Calls `chiave` with the section, the key and the variable of each option that the mode remembers.
void VisitaChiavi(auto& opzioni, const auto& chiave)
{
    // The options come in as auto&, so the same code passes on variables that can be written when
    // reading and constant ones when saving. Modo must already be set, as everything below depends
    // on it.
    const FormatoImportazione& formato = FormatoDelModo(opzioni.Modo);
    const auto [sezione, cartella] = PostoNellIni(opzioni.Modo);
    chiave(sezione, cartella, opzioni.Cartella);
    // Formats without a layer to choose have no key for double points, and their value stays as it
    // was.
    if (formato.ConStrato())
        chiave(sezione, "EliminarePuntiDoppi", opzioni.Destinazione.EliminaDoppi);

    if (formato.Tipo == Vexil) {
        // The choice between absolute and local coordinates and the overwriting of contours are
        // not among these keys, so they are not remembered from one import to the next.
        chiave(sezione, "ImportarePuntiStazione", opzioni.Vexil.PuntiStazione);
        chiave(sezione, "ImportareLinee7", opzioni.Vexil.Linee7);
        chiave(sezione, "ImportareNotaInQuota", opzioni.Vexil.NotaInQuota);
    } else if (formato.Tipo == Ascii) {
        chiave(sezione, "SalvaPunti", opzioni.PuntoSenzaNum);
    } else if (formato.Tipo == Dxf) {
        chiave(sezione, "SalvaPunti", opzioni.PuntoSenzaNum);
        chiave(sezione, "ImportaLayer", opzioni.Dxf.ImportaLayer);
        // The distances lie in a section common to the DXF modes, not in the one of the folder.
        chiave("DISTANZE", "MaxDistTesto", opzioni.Dxf.MaxDistTesto);
        // The mode of the 3D faces keeps this distance under its own key, so that its much finer
        // value and that of the other modes do not overwrite each other.
        chiave("DISTANZE", opzioni.Modo == ModoImporta::DxfFacce ? "MaxDistPunti" : "MaxDistCont",
               opzioni.Dxf.MaxDistCont);
    } else if (formato.Tipo == VxGps) {
        chiave(sezione, "ImportaCD", opzioni.VxGps.ImportaCD);
        chiave(sezione, "ImportaLocali", opzioni.VxGps.ImportaLocali);
        chiave(sezione, "CBCaposaldo", opzioni.VxGps.ConCaposaldo);
        chiave(sezione, "Caposaldo", opzioni.VxGps.Caposaldo);
    }
}

} // namespace

std::span<const FormatoImportazione> FormatiImportazione()
{
    // The span points into a constant table that lasts as long as the program, so callers may keep
    // it; the same holds for the reference that FormatoDelModo gives.
    return Formati;
}

const FormatoImportazione& FormatoDelModo(int modo)
{
    const auto formato = std::ranges::find(Formati, modo, &FormatoImportazione::Modo);
    // An unknown mode throws, so callers can use the reference without a test.
    if (formato == std::end(Formati))
        throw Errore("ATTENZIONE: Questo formato non è supportato");
    return *formato;
}

OpzioniImportazione LeggiOpzioniImportazione(int modo)
{
    OpzioniImportazione opzioni{.Modo = modo};
    // Whether the points are replaced follows from the format alone and is not read from the ini,
    // so a replacing import starts with it set each time.
    opzioni.Destinazione.CancellaDati = FormatoDelModo(modo).SostituisceTutto();
    // This has to come before the keys are visited: the value present at that moment is the one
    // used when the ini has none.
    if (modo == ModoImporta::DxfFacce)
        opzioni.Dxf.MaxDistCont = "0.01";

    const FileIni ini = IniProgramma();
    VisitaChiavi(opzioni, [&]<class T>(const char* sezione, const char* chiave, T& valore) {
        // The type picks the reader: flags are read as booleans and the rest as text. The two
        // distances are text as well, so they are recognised by the address of their variable, and
        // only they are read against the limits of LimitiImpostazioni.
        if constexpr (std::is_same_v<T, bool>)
            valore = ini.LeggiBooleano(sezione, chiave, valore);
        else if (&valore == &opzioni.Dxf.MaxDistTesto || &valore == &opzioni.Dxf.MaxDistCont)
            valore = LeggiTestoNelIntervallo(ini, sezione, chiave, valore, Limiti::DistanzaRicercaDXF);
        else
            valore = ini.LeggiTesto(sezione, chiave, valore);
    });
    // Added after the reading, so that it also covers a folder that the ini holds without its
    // final separator.
    opzioni.Cartella = BarraFinale(opzioni.Cartella);
    return opzioni;
}

Esito SalvaOpzioniImportazione(const OpzioniImportazione& opzioni)
{
    FileIni ini = IniProgramma();
    // The writes are made as one group, whose single outcome is what the caller gets.
    return ini.Raggruppa([&] {
        // The const in the parameter matters: the options are constant here, and without it T
        // would be const bool, the test below would fail and flags would take the text branch.
        VisitaChiavi(opzioni, [&]<class T>(const char* sezione, const char* chiave, const T& valore) {
            // Distances are written as they stand, with no check of their range; that is applied
            // when they are read again.
            if constexpr (std::is_same_v<T, bool>)
                ini.ScriviBooleano(sezione, chiave, valore);
            else
                ini.ScriviTesto(sezione, chiave, valore);
        });
    });
}

} // namespace korvine
