/*
 * Builds the main window's menus as trees of VoceMenu values, which hold data and no behaviour.
 * One function builds each top-level menu; AlberoMenu lines them up, with the farm's menus in
 * between, and AlberoMenuRapido returns a shorter tree of its own. The type of an entry's third
 * argument decides what the entry does: a bare enumerator of Comando starts that command and a
 * Modalita flips that mode, while a quoted string is merely an icon and the entry runs the action
 * registered under its name. Nothing is cached, so each call builds a new tree.
 */
#include "shell/AlberoMenu.h"

namespace korvine {

namespace {

using enum Comando;

// clang-format off
VoceMenu VociFile()
{
    // Entries without a command are tied to their action by name, so a name stays as it is even
    // where the caption says something else, as with FileImportaTIF and "Importa Tutti i files".
    // FileSalvaConNome and FileEsportaDXF start the same command and differ only in name and
    // caption. "Disegni precedenti" is a plain entry: the tree holds no list of drawings for it.
    return Sottomenu("MenuFile", "&File", {
        VoceDiMenu("FileNuovo", "&Nuovo", Nuovo),
        VoceDiMenu("FileApri", "&Apri...", Apri),
        VoceDiMenu("FileSalva", "Sal&va", Salva),
        VoceDiMenu("FileSalvaConNome", "Salva &Con Nome...", SalvaConNome),
        Separatore(),
        VoceDiMenu("FileImportaDXF", "Impor&ta DXF/DWG", Importa),
        VoceDiMenu("FileImportaBMP", "Importa BMP", "ApriImmagine"),
        VoceDiMenu("FileImportaTIF", "Importa Tutti i files"),
        Separatore(),
        VoceDiMenu("FileEsportaDXF", "E&sporta DXF/DWG", SalvaConNome),
        VoceDiMenu("FileEsportaBMP", "Esporta BMP", "Esporta"),
        VoceDiMenu("FileEsportaTIF", "Esporta Tutti i files"),
        Separatore(),
        VoceDiMenu("FileCollega", "Col&lega..."),
        VoceDiMenu("FileAggancioUltimoCAD", "Collega a"),
        VoceDiMenu("InviaDXF1", "Invia e-mail disegno..."),
        VoceDiMenu("FileStampa", "Sta&mpa...", Stampa),
        Separatore(),
        VoceDiMenu("MI_Disegniprecedenti", "Disegni precedenti"),
        Separatore(),
        VoceDiMenu("BtnEsci", "&Esci", "Esci"),
    });
}

// The five entries from ModificaCongScong to ModificaControllaEntita run an action by name; the
// others start a command. Cancella and Proprieta are started from VociEdita too, under other
// names, so a change to either command is felt in both menus.
VoceMenu VociModifica()
{
    // ModificaAnnulla has an empty caption but is no separator, because the mark of a separator is
    // an empty Nome.
    return Sottomenu("MenuModifica", "&Modifica", {
        VoceDiMenu("ModificaAnnulla", {}, Annulla), // named after what it takes back
        VoceDiMenu("ModificaCancella", "&Cancella", Cancella),
        Separatore(),
        VoceDiMenu("ModificaSelezioneFinestra", "Selezione &Finestra", SelezionaFinestra),
        VoceDiMenu("ModificaSelezionaTutto", "&Seleziona Tutto", SelezionaTutto),
        VoceDiMenu("ModificaDeselezionaTutto", "&Deseleziona Tutto", DeselezionaTutto),
        Separatore(),
        VoceDiMenu("ModificaProprieta", "&Proprieta'", Proprieta),
        VoceDiMenu("ModificaProprietaMultiplo", "Proprieta' M&ultiplo", ProprietaMultiplo),
        Separatore(),
        VoceDiMenu("ModificaCambiaLayer", "Ca&mbia Layer", CambiaLayer),
        VoceDiMenu("ModificaColoreLayer", "C&olore Layer", CambiaColore),
        VoceDiMenu("ModificaCongelaLayer", "Congela &Layer", CongelaLayer),
        VoceDiMenu("ModificaCongScong", "Congela/Sco&ngela...", "LayerCongelato"),
        VoceDiMenu("ModificaScongelaTutto", "Scongela &Tutto", "LayerScongelato"),
        VoceDiMenu("ModificaEliminaLayerVuoti", "&Elimina Layer Vuoti..."),
        Separatore(),
        VoceDiMenu("CerchioToPunto", "Converti Cerchi in Punti"),
        VoceDiMenu("ModificaControllaEntita", "Verifica disegno"),
    });
}

// Ridisegna is the one direct command here, so redrawing in the middle of some work leaves the
// command to repeat as it was. The zooms and Pan are repeatable from this menu, but not from
// VociRapido.
VoceMenu VociVista()
{
    // The five mode entries fill Modo and leave Id at Comando::Nessuno. "Rigenera" is quoted and
    // therefore an icon, unlike the bare Ridisegna above it. The Fast Tools entries carry no mode,
    // so nothing in the tree tells which of the three is in force.
    return Sottomenu("MenuVista", "&Vista", {
        VoceDiretta("VistaRidisegna", "Ri&disegna", Ridisegna),
        VoceDiMenu("VistaRigenera", "&Rigenera", "Rigenera"),
        Separatore(),
        VoceDiMenu("VistaZoomFinestra", "Zoom &Finestra", ZoomFinestra),
        VoceDiMenu("VistaZoomIn", "Zoom &In", ZoomIn),
        VoceDiMenu("VistaZoomOut", "Zoom &Out", ZoomOut),
        VoceDiMenu("VistaZoomEstensione", "Zoom &Estensione", ZoomEstensione),
        VoceDiMenu("VistaZoomTutto", "Zoo&m Tutto", ZoomTutto),
        VoceDiMenu("VistaZoomPrecedente", "Zoom &Precedente", ZoomPrecedente),
        VoceDiMenu("VistaPan", "P&an", Pan),
        Separatore(),
        VoceDiMenu("VistaModalitaBozza", "Modalita' &Bozza", Modalita::Bozza),
        VoceDiMenu("VistaModalitaOrto", "Modalita' O&rto", Modalita::Orto),
        VoceDiMenu("VistaModalitaGriglia", "Modalita' &Griglia", Modalita::Griglia),
        VoceDiMenu("VistaModalitaSnap", "Modalita' &Snap", Modalita::Snap),
        VoceDiMenu("VistaModalitaUcs", "Modalita' &Ucs", Modalita::Ucs),
        Separatore(),
        VoceDiMenu("VistaFinestraDiTesto", "Finestra Di &Testo..."),
        VoceDiMenu("Barrestrumenti1", "Barre strumenti..."),
        Sottomenu("FastTools", "Fast Tools", {
            VoceDiMenu("FastToolsSinistra", "Abilita a sinistra"),
            VoceDiMenu("FastToolsDestra", "Abilita a destra"),
            VoceDiMenu("FastToolsDisabilita", "Disabilita"),
        }),
    });
}

// Every leaf starts a repeatable command, those of the submenus included; none depends on an
// action registered by name.
VoceMenu VociDisegna()
{
    // Each way to construct a circle or an arc is a command of its own, since a VoceMenu has room
    // for an Id but not for arguments. The letter after & counts within one menu level, so &Punto
    // may serve both here and inside the circle's submenu.
    return Sottomenu("MenuDisegna", "&Disegna", {
        VoceDiMenu("DisegnaPunto", "&Punto", Punto),
        VoceDiMenu("DisegnaLinea", "&Linea", Linea),
        VoceDiMenu("DisegnaPolilinea", "P&olilinea", Polilinea),
        Sottomenu("DisegnaCerchio", "&Cerchio", {
            VoceDiMenu("DisegnaCerchioCR", "Centro - &Raggio", CerchioCentroRaggio),
            VoceDiMenu("DisegnaCerchioCP", "Centro - &Punto", CerchioCentroPunto),
            VoceDiMenu("DisegnaCerchio3P", "&3 Punti", Cerchio3Punti),
        }),
        Sottomenu("DisegnaArco", "&Arco", {
            VoceDiMenu("DisegnaArcoCR", "Centro - &Raggio - Ang. Iniz. - Ang. Fin.", ArcoCentroRaggio),
            VoceDiMenu("DisegnaArcoCP", "Centro - &Punto - Ang. Iniz. - Ang. Fin.", ArcoCentroPunto),
            VoceDiMenu("DisegnaArco3P", "Punto Iniz. - &Centro - Punto Fin.", Arco3Punti),
        }),
        Separatore(),
        VoceDiMenu("DisegnaArea", "A&rea-Poligono", Area),
        VoceDiMenu("DisegnaTratteggio", "Tratt&eggio", Tratteggio),
        VoceDiMenu("DisegnaFaccia3D", "&Faccia 3D", Faccia3D),
        Separatore(),
        VoceDiMenu("DisegnaTesto", "&Testo", Testo),
        VoceDiMenu("Blocco1", "&Blocco", InserisciBlocco),
        VoceDiMenu("Puntisupolilinea1", "Pun&ti su polilinea", PuntiVertici),
    });
}

// Here too every leaf starts a command. EditaLista starts Proprieta, the command behind
// ModificaProprieta, although its caption speaks of a list.
VoceMenu VociEdita()
{
    // A submenu is an element like the others: the three queries land in the Voci of
    // EditaInterroga, whose own Id stays Nessuno.
    return Sottomenu("MenuEdita", "&Edita", {
        VoceDiMenu("EditaLista", "&Lista", Proprieta),
        VoceDiMenu("EditaCancella", "&Cancella", Cancella),
        Separatore(),
        VoceDiMenu("EditaSposta", "&Sposta", Sposta),
        VoceDiMenu("EditaDuplica", "Dupl&ica", Duplica),
        VoceDiMenu("EditaRuota", "R&uota", Ruota),
        VoceDiMenu("EditaStira", "Stir&a", Stira),
        VoceDiMenu("EditaOffset", "O&ffset", Offset),
        Separatore(),
        VoceDiMenu("EditaTaglia", "&Taglia", Taglia),
        VoceDiMenu("EditaEstendi", "&Estendi", Estendi),
        VoceDiMenu("EditaSpezza", "Spe&zza", Spezza),
        VoceDiMenu("EditaUnisci", "U&nisci", Unisci),
        VoceDiMenu("EditaDividi", "Di&vidi", Dividi),
        VoceDiMenu("EditaRaccorda", "&Raccorda", Raccorda),
        VoceDiMenu("EditaArrotonda", "Arr&otonda", Arrotonda),
        VoceDiMenu("EditaEsplodi", "Esplo&di", Esplodi),
        Separatore(),
        Sottomenu("EditaInterroga", "Interro&ga", {
            VoceDiMenu("EditaInterrogaCoordinate", "Coordinate", InterrogaCoordinate),
            VoceDiMenu("EditaInterrogaDistanzaTraPunti", "Distanza tra punti", InterrogaDistanza),
            VoceDiMenu("EditaInterrogaAreaTraPunti", "Area tra punti", InterrogaArea),
        }),
    });
}

// Names and commands need not match: ImpostaFonte starts ImpostaStileTesto and Blocchi1 starts
// CaricaBlocco. Only ImpostaPreferenze has no command and runs an action by its name.
VoceMenu VociImposta()
{
    return Sottomenu("MenuImposta", "&Imposta", {
        VoceDiMenu("ImpostaLayer", "&Layer...", ImpostaLayer),
        VoceDiMenu("ImpostaColore", "&Colore...", ImpostaColore),
        VoceDiMenu("ImpostaTipoLinea", "&Tipo Linea...", ImpostaTipoLinea),
        VoceDiMenu("ImpostaStilePunto", "&Stile Punto...", ImpostaStilePunto),
        VoceDiMenu("ImpostaFonte", "Stile &Del Testo...", ImpostaStileTesto),
        VoceDiMenu("ImpostaStileTratteggio", "Stile Tr&atteggio...", ImpostaTratteggio),
        VoceDiMenu("Blocchi1", "&Blocchi...", CaricaBlocco),
        Separatore(),
        VoceDiMenu("ImpostaOsnap", "&Osnap...", ImpostaOsnap),
        VoceDiMenu("ImpostaGriglia", "&Griglia", ImpostaGriglia),
        VoceDiMenu("ImpostaUCS", "&UCS...", ImpostaUcs),
        VoceDiMenu("ImpostaUnitaMisura", "&Unita' Di Misura...", ImpostaUnita),
        Separatore(),
        VoceDiMenu("ImpostaPreferenze", "&Preferenze...", "Preferenze"),
    });
}

// No entry has a command, a mode or an icon, so the whole menu rests on the names alone.
VoceMenu VociUtility()
{
    return Sottomenu("MenuUtility", "&Utility", {
        VoceDiMenu("UtilityEditaNuovoFile", "Edita &nuovo file..."),
        VoceDiMenu("UtilityEditaFileEsistente", "Edita file &esistente..."),
        VoceDiMenu("UtilityApriDatabase", "&Apri database..."),
        Separatore(),
        VoceDiMenu("OpzioniSetDiCaratteri", "Set Di &Caratteri..."),
        VoceDiMenu("UtilityCheckupSistema", "Info sul &sistema..."),
    });
}

// Both third arguments are icons; the actions are those registered as Manuale1 and HelpInfo.
VoceMenu VociHelp()
{
    return Sottomenu("MenuHelp", "&Help", {
        VoceDiMenu("Manuale1", "Guida di Korvine", "Guida"),
        VoceDiMenu("HelpInfo", "&Informazioni...", "Informazioni"),
    });
}

// The commands go through VoceDiretta so that "Ripeti comando", in the same menu, keeps its
// target. After Linea, a Zoom In from here still leaves Linea as the command to repeat; with
// VoceDiMenu it would be ZoomIn.
VoceMenu VociRapido()
{
    // The quotes around "Proprieta" matter: they make it an icon, and the entry runs the action
    // registered as MenuRapidoProprieta. The bare word would start Comando::Proprieta instead, as
    // VociModifica does.
    return Sottomenu("MenuRapido", {}, {
        VoceDiMenu("Ripeticomando1", "Ripeti comando"),
        Separatore(),
        VoceDiMenu("MenuRapidoProprieta", "Proprieta'", "Proprieta"),
        VoceDiretta("MenuRapidoDeselezionaTutto", "Deseleziona Tutto", DeselezionaTutto),
        Separatore(),
        VoceDiretta("MenuRapidoPan", "Pan", Pan),
        VoceDiretta("MenuRapidoZoomIn", "Zoom In", ZoomIn),
        VoceDiretta("MenuRapidoZoomOut", "Zoom Out", ZoomOut),
        VoceDiretta("MenuRapidoZoomFinestra", "Zoom Finestra", ZoomFinestra),
        VoceDiretta("MenuRapidoZoomEstensione", "Zoom Estensione", ZoomEstensione),
        VoceDiretta("MenuRapidoZoomPrecedente", "Zoom Precedente", ZoomPrecedente),
        Separatore(),
        VoceDiretta("MenuRapidoImpostaOsnap", "Imposta Osnap", ImpostaOsnap),
        Separatore(),
        VoceDiMenu("MenuRapidoEsci", "Esci"),
    });
}
// clang-format on

} // namespace

// Gives fourteen menus: six from here at positions 0 to 5, the farm's six at 6 to 11, then Utility
// at 12 and Help at 13. A menu added to the farm's share shifts the last two. The captions are
// plain strings fixed during the call, so a tree built earlier does not follow a change of
// language.
std::vector<VoceMenu> AlberoMenu()
{
    std::vector menu{VociFile(), VociModifica(), VociVista(), VociDisegna(), VociEdita(), VociImposta()};
    // The temporary vector lives until the end of this statement, so its trees can be moved out
    // rather than copied with all their nested entries.
    std::ranges::move(AlberoMenuLavori(), std::back_inserter(menu));
    // Comes after the farm's menus have been appended, because the order of the statements is the
    // order of the menus.
    menu.insert(menu.end(), {VociUtility(), VociHelp()});
    return menu;
}

// Returns a single root whose Voci are the entries, not a vector of menus as AlberoMenu does.
VoceMenu AlberoMenuRapido()
{
    return VociRapido();
}

} // namespace korvine
