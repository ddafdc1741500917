/*
 * Builds the farm's six menus, from jobs to machines, as VoceMenu trees that AlberoMenu places
 * among those of the drawing program. Most entries carry little more than a name and a caption,
 * and so depend on an action registered under that name; a few start a command through a bare
 * enumerator of Comando. The two lists of import formats are made with VociSimili, whose entries
 * have no names and share one action. Some submenus have a function of their own, which must stand
 * above the menu that calls it, as nothing is declared ahead.
 */
#include "shell/AlberoMenu.h"

namespace korvine {

namespace {

using enum Comando;

// clang-format off
VoceMenu VociFormatiAscii()
{
    // The captions go into Simili, not Voci, and the one action is that of ImportaPuntiASCII. A
    // format has no name, icon or command of its own: the tree tells it only by its caption and
    // its place, so an insertion in the middle shifts the places of all that follow. Counted from
    // 0, "NORD,EST,QUOTA,NOTA..." is at 1 and the last, "EST,NORD,QUOTA...", at 20.
    return VociSimili("ImportaPuntiASCII", "IMPORTA DA ASCII", {
        "EST,NORD,QUOTA,NOTA...",
        "NORD,EST,QUOTA,NOTA...",
        "NUM,EST,QUOTA,NOTA...",
        "NUM,NORD,EST,QUOTA,NOTA...",
        "EST,NORD,QUOTA,x,NUM,NOTA...",
        "NORD,EST,QUOTA,x,NOTA...",
        "x,NUM,EST,NORD,QUOTA,x,NOTA...",
        "x,NUM,NORD,EST,QUOTA,x,NOTA...",
        "NUM,EST,NORD,QUOTA,NOTA...",
        "NUM,NORD,EST,QUOTA,NOTA...",
        "LEICA (Codici 81, 82, 83) GSI 8...",
        "LEICA (Codici 81, 82 83, 71) GSI 16...",
        "GEOTRONICS-GEODIMETER...",
        "PROGRAMMABILE (A COLONNE)...",
        "PROGRAMMABILE (SEPARATORE)...",
        "NUM,X,Y,Z,NOTA(GPS)",
        "NUM,X,Y,Z,NOTA(LOCALI)",
        "NUM,LAT,LON,QUOTA.NOTA(GPS)",
        "NUM,LON,LAT,QUOTA,NOTA(GPS)",
        "INPUT DA LEICA ZENO MOBILE",
        "EST,NORD,QUOTA...",
    });
}

// Works like VociFormatiAscii, with its own shared action under ImportaPuntiDXF. The two lists are
// numbered apart, so the same place means a different format in each.
VoceMenu VociFormatiDxf()
{
    // Sixteen formats, at places 0 to 15. A new one at the end leaves the places of the others
    // unchanged.
    return VociSimili("ImportaPuntiDXF", "IMPORTA DA FILE DXF", {
        "DXF CON PUNTI...",
        "DXF CON LINEE...",
        "DXF CON POLILINEE...",
        "DXF CON PUNTI, LINEE, POLILINEE...",
        "DXF CON BLOCCO, TESTO, NUM, TESTO QUOTA...",
        "DXF CON BLOCCO, TESTO NUMERO...",
        "DXF CON BLOCCO, TESTO QUOTA...",
        "DXF CON PUNTI, NUM E DISCONTINUITA'...",
        "DXF CON PUNTI, NUM E CONTORNI-DISC...",
        "DXF CON CURVE DI LIVELLO E DISCONTINUITA'",
        "DXF CON TESTO QUOTA...",
        "DXF CON PUNTO 2D E TESTO QUOTA...",
        "DXF CON CROCE (LINEE) IN QUOTA...",
        "DXF CON CROCE IN QUOTA E NUMERO...",
        "DXF CON PUNTO, NUM, NOTA, QUOTA...",
        "DXF CON FACCE 3D (TRIANGOLI)...",
    });
}

// Only the first two entries start a command, and as direct ones: opening the job settings or the
// data does not replace the drawing command to be repeated. The rest run actions by name, or the
// shared action of a format list.
VoceMenu VociLavori()
{
    // The format lists sit three menus deep: GESTIONE LAVORI, then IMPORTA DATI, then IMPORTA DA
    // ASCII or IMPORTA DA FILE DXF. SubMenuGPS is a plain entry despite its name, with "Gps" as
    // its icon. "Stampa" is quoted on purpose of effect: bare, it would start Comando::Stampa, the
    // command of the File menu, and not the action of StampaDatiPuntiLavoro.
    return Sottomenu("MenuRilievi", "&GESTIONE LAVORI", {
        VoceDiretta("RilieviImpostaRilievi", "IMPOSTA &LAVORI...", ImpostaRilievi),
        VoceDiretta("RilieviEditaMisure", "&EDITA DATI...", EditaDati),
        VoceDiMenu("SubMenuGPS", "GPS...", "Gps"),
        Separatore(),
        Sottomenu("RilieviImporta", "IMPORTA DATI", {
            VoceDiMenu("ImportaPuntiDaDisegno", "IMPORTA PUNTI DA GRAFICA"),
            VociFormatiAscii(),
            VociFormatiDxf(),
            Separatore(),
            VoceDiMenu("ImportaRilieviVexil", "&IMPORTA MISURE DA Vexil..."),
            VoceDiMenu("ImportaPuntiVexil", "INPUT DA Vexil CATASTO..."),
            VoceDiMenu("ImportaPuntiDravelt", "IMPORTA DA DRAVELT - DWV"),
            VoceDiMenu("ImportaPuntiTrimble", "IMPORTA DA TRIMBLE SYSTEM - TXT"),
            VoceDiMenu("ImportaVGPInUTM", "IMPORTA VGP IN UTM"),
            VoceDiMenu("ImportaVGPInWGS84", "IMPORTA VGP IN WGS84 (LAT e LONG)"),
            VoceDiMenu("ImportaFileKRD", "FILE KRD"),
            VoceDiMenu("ImportaFileKRS", "FILE KRS"),
        }),
        Separatore(),
        VoceDiMenu("EsportaLavoroAscii", "ESPORTA DATI ..."),
        VoceDiMenu("EsportaLavoroPalmare", "ESPORTA VXGPS / KORVINE CE ..."),
        VoceDiMenu("EditaPuntiInExcel", "ESPORTA SU FILE DI E&XCEL (DBF IV)..."),
        VoceDiMenu("StampaDatiPuntiLavoro", "STAMPA", "Stampa"),
        Separatore(),
        VoceDiMenu("IMPORTADAFILESHAPE1", "IMPORTA DA FILE SHAPE (SHP)"),
        VoceDiMenu("ESPORTAFILESHAPESHP1", "ESPORTA FILE SHAPE (SHP)"),
        VoceDiMenu("IMPORTAKML", "IMPORTA KML"),
        VoceDiMenu("ESPORTAKMLGOOGLE", "ESPORTA KML GOOGLE"),
        VoceDiMenu("IMPORTADALEICAZENOMOBILE1", "IMPORTA DA LEICA ZENO MOBILE"),
        Separatore(),
        VoceDiMenu("ImportaMappePrescrizione", "IMPORTA MAPPE DI PRESCRIZIONE"),
        VoceDiMenu("ParametriMappePrescrizione", "MAPPE PRESCRIZIONE - PARAMETRI"),
        VoceDiMenu("MacchineMappePrescrizione", "MAPPE PRESCRIZIONE - MACCHINE"),
        Separatore(),
        VoceDiMenu("DELETEALLDATA1", "ELIMINA TUTTI I DATI DEL LAVORO"),
    });
}

// The three commands here, the two for cartography and EditaContorni, are direct and leave the
// command to repeat alone. The other entries run actions by name.
VoceMenu VociPlanimetria()
{
    // Captions mislead when looking for code: the command CartografiaGenerale belongs to
    // DisegnaArea1, captioned "DISEGNA CARTOGRAFIA...", while the entry captioned "CARTOGRAFIA
    // GENERALE" is MenuCartografia, which runs an action by name and has no entries below it.
    return Sottomenu("MenuPlanimetria", "GESTIONE &PLANIMETRIA", {
        VoceDiMenu("DisegnaPuntiCont", "&DISEGNA PLANIMETRIA...", "DisegnaPlanimetria"),
        Separatore(),
        VoceDiretta("DisegnaArea1", "&DISEGNA CARTOGRAFIA...", CartografiaGenerale),
        VoceDiretta("CartografiaSingoliRilievi", "CARTOGRAFIA SINGOLI RILIE&VI...", CartografiaSingoli),
        VoceDiMenu("MenuCartografia", "CARTOGRAFIA GENERALE"),
        Separatore(),
        VoceDiMenu("PUNTODAGRAFICA1", "CREA PUNTO DA GRAFICA..."),
        VoceDiMenu("PUNTISUPOLILINEA2", "CREA PUNTI SU POLILINEA..."),
        VoceDiMenu("CANCELLAPUNTODAGRAFICA1", "CANCELLA PUNTO DA GRAFICA...."),
        VoceDiMenu("CANCELLAPUNTIDAGRAFICA1", "CANCELLA PUNTI DA GRAFICA...."),
        VoceDiMenu("ZOOMPUNTO1", "ZOOM PUNTO"),
        Separatore(),
        VoceDiMenu("CREACONTORNI1", "CREA CONTORNI"),
        VoceDiretta("EDITCONTORNIEVINCOLI1", "MODIFICA CONTORNI...", EditaContorni),
        VoceDiMenu("ZOOMCONTORNO1", "ZOOM CONTORNO"),
    });
}

// Fills the first place in VociSesto. No entry has a command, so each name must keep its
// registered action.
VoceMenu VociCreazioneSesto()
{
    // DisegnaPuntiCont1 is the entry for "CREA PDF"; it differs by one digit from
    // DisegnaPuntiCont, which draws the plan in VociPlanimetria, and the two must not be mixed up.
    // STAMPA1 and SALVAINEXCEL1 likewise have counterparts ending in 2 in the report submenu of
    // VociSesto.
    return Sottomenu("MenuSestoAutomatico", "SESTO AUTOMATICO", {
        VoceDiMenu("CREASESTODIMPIANTO1", "CREA SESTO D'IMPIANTO"),
        VoceDiMenu("DISEGNAPUNTICONLINEE1", "DISEGNA PUNTI CON LINEE"),
        Separatore(),
        VoceDiMenu("CREAPALIDITESTATATIRANTI1", "CREA PALI DI TESTATA - TIRANTI"),
        VoceDiMenu("DISEGNAPALIDITESTATATIRANTI1", "DISEGNA PALI DI TESTATA - TIRANTI"),
        VoceDiMenu("CANCELLAPALIDITESTATATIRANTI1", "CANCELLA PALI DI TESTATA - TIRANTI"),
        Separatore(),
        VoceDiMenu("STAMPA1", "STAMPA", "Stampa"),
        VoceDiMenu("DisegnaPuntiCont1", "CREA PDF"),
        VoceDiMenu("SALVAINEXCEL1", "SALVA IN EXCEL"),
        VoceDiMenu("SALVAINDVW1", "SALVA IN DVW"),
    });
}

// The whole menu works by names, with no command anywhere, the nested submenus included.
VoceMenu VociSesto()
{
    // Several names begin with Menu, such as MenuOffsetContorno and MenuDisegnaPunto, yet are
    // plain entries; the real submenus are MenuSestoAutomatico and MenuReportComputo, the ones
    // that hold Voci.
    return Sottomenu("MenuSesto", "&SESTO D'IMPIANTO", {
        VociCreazioneSesto(),
        Separatore(),
        VoceDiMenu("MenuOffsetContorno", "CREA LIMITI SESTO DI IMPIANTO"),
        VoceDiMenu("ELIMINALIMITIDISESTODIIMPIANTO1", "ELIMINA LIMITI DI SESTO DI IMPIANTO"),
        Separatore(),
        VoceDiMenu("MenuOffsetMultiplo", "DISEGNA LINEE PARALLELE MULTIPLO"),
        VoceDiMenu("MenuDisegnaLineeOrtogonali", "DISEGNA LINEE ORTOGONALI"),
        VoceDiMenu("MenuCancellaLineeParallele", "CANCELLA LINEE PARALLELE"),
        Separatore(),
        VoceDiMenu("MenuDisegnaPunto", "DISEGNA PUNTO DI SESTO"),
        VoceDiMenu("MenuDisegnaPunti", "DISEGNA PUNTI DI SESTO"),
        VoceDiMenu("MenuDisegnaPuntiSuLinea", "DISEGNA PUNTI SU LINEA"),
        VoceDiMenu("MenuCancellaPunto", "CANCELLA PUNTO DI SESTO DI IMPIANTO"),
        VoceDiMenu("MenuCancellaPunti", "CANCELLA PUNTI DI SESTO DI IMPIANTO"),
        VoceDiMenu("CANCELLATUTTIIPUNTIDISESTO1", "CANCELLA TUTTI I PUNTI DI SESTO"),
        Separatore(),
        VoceDiMenu("MenuComputoSestoDImpianto", "COMPUTO SESTO D'IMPIANTO"),
        Sottomenu("MenuReportComputo", "REPORT DEL COMPUTO", {
            VoceDiMenu("STAMPA2", "STAMPA", "Stampa"),
            VoceDiMenu("CREAPDF2", "CREA PDF"),
            VoceDiMenu("SALVAINEXCEL2", "SALVA IN EXCEL"),
        }),
        Separatore(),
        VoceDiMenu("EsportaSestoAscii", "ESPORTA PUNTI"),
        VoceDiMenu("EsportaSestoPalmare", "ESPORTA VXGPS / KORVINE CE ..."),
    });
}

// The first two entries start repeatable commands, so a second pivot can be made by repeating the
// first. The others run actions by name.
VoceMenu VociIrrigazione()
{
    // The caption speaks of centre and radius, but the command is PivotCentroPunto. The two
    // exports have the same captions as those in VociSesto; only the names, with Pivot in place of
    // Sesto, keep their actions apart.
    return Sottomenu("MenuIrrigazione", "I&RRIGAZIONE", {
        VoceDiMenu("CreaPivotCentroRaggio", "CREA DA CENTRO E RAGGIO", PivotCentroPunto),
        VoceDiMenu("CreaPivot3Punti", "CREA DA 3 PUNTI (CIRCONFERENZA)", Pivot3Punti),
        VoceDiMenu("GestionePivot", "GESTIONE PIVOT"),
        Separatore(),
        VoceDiMenu("CreaPicchettamento", "CREA PICCHETTAMENTO"),
        VoceDiMenu("EliminaPicchettamento", "ELIMINA PICCHETTAMENTO"),
        Separatore(),
        VoceDiMenu("EsportaPivotAscii", "ESPORTA PUNTI"),
        VoceDiMenu("EsportaPivotPalmare", "ESPORTA VXGPS / KORVINE CE ..."),
    });
}

// MappaRasterCalibrazione is the only entry with a command, ProprietaImmagine; its vector
// counterpart below it runs an action by name.
VoceMenu VociMappe()
{
    // The transparency levels carry no number as data: 25% is just the caption of N25PC. A further
    // level therefore needs a name with an action of its own, and not only a new caption. Nor does
    // the tree record which level is in use.
    return Sottomenu("MenuMappe", "M&APPE", {
        VoceDiMenu("GoogleMaps", "GOOGLE MAPS..."),
        Separatore(),
        VoceDiMenu("MappaRasterCalibrazione", "CALIBRAZIONE MAPPA RASTER", ProprietaImmagine),
        VoceDiMenu("CalibrazioneMappaVettoriale", "CALIBRAZIONE MAPPA VETTORIALE"),
        Separatore(),
        VoceDiMenu("CALIBRAIMMAGINE1", "CALIBRA IMMAGINE"),
        VoceDiMenu("SPOSTAIMMAGINE1", "SPOSTA IMMAGINE"),
        Sottomenu("MenuTrasparenza", "TRASPARENZA", {
            VoceDiMenu("N0PC", "0%"),
            VoceDiMenu("N25PC", "25%"),
            VoceDiMenu("N50PC", "50%"),
            VoceDiMenu("N75PC", "75%"),
        }),
        VoceDiMenu("MOSTRAIMMAGINI1", "MOSTRA IMMAGINI"),
        VoceDiMenu("NASCONDIIMMAGINI1", "NASCONDI IMMAGINI"),
        VoceDiMenu("ELIMINAIMMAGINE1", "ELIMINA IMMAGINI"),
        Separatore(),
        VoceDiMenu("SALVAFILEMOS1", "SALVA FILE MOSAICO"),
        VoceDiMenu("CANCELLAFILEMOSAICO1", "CANCELLA FILE MOSAICO"),
    });
}

// No entry has a command, a mode or an icon; all six rest on their names. TelecontrolloMacchine
// and TELECONTROLLOGRUPPOMACCHINE1 are separate actions, for the machines and for a group of them
// by their captions.
VoceMenu VociMacchine()
{
    return Sottomenu("MenuMacchine", "MA&CCHINE", {
        VoceDiMenu("TelecontrolloMacchine", "TELECONTROLLO MACCHINE"),
        VoceDiMenu("TELECONTROLLOGRUPPOMACCHINE1", "TELECONTROLLO GRUPPO MACCHINE"),
        Separatore(),
        VoceDiMenu("ServerAggiornaMappe", "AGGIORNA MAPPE SU SERVER"),
        VoceDiMenu("ServerDownloadLavorazioni", "DOWNLOAD LAVORAZIONI"),
        VoceDiMenu("ServerGestioneMacchine", "GESTIONE DELLE MACCHINE"),
        VoceDiMenu("ServerRealTime", "REAL TIME"),
    });
}
// clang-format on

} // namespace

// The order of this list is the order in which the menus appear, between Imposta and Utility,
// since AlberoMenu appends them as they come. A new farm menu needs only its function and a place
// here.
std::vector<VoceMenu> AlberoMenuLavori()
{
    return {VociLavori(), VociPlanimetria(), VociSesto(), VociIrrigazione(), VociMappe(), VociMacchine()};
}

} // namespace korvine
