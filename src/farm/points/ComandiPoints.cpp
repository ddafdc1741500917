/*
 * Binds the commands and menu items of the point tables to the functions that carry them out.
 * RegistraComandiPoints is the one entry, and the contour commands, imports and exports are
 * registered through it. A submenu passes the position of the chosen item, which the tables below
 * turn into an import mode. Formats that are not supported get their items excluded or their
 * action left unregistered.
 */
#include "farm/points/ComandiPoints.h"

#include "cad/core/Azioni.h"
#include "cad/core/Comandi.h"
#include "farm/points/ComandiContorni.h"
#include "farm/points/import/Importatori.h"
#include "farm/points/import/PuntiDaDisegno.h"
#include "farm/points/ui/FinDisegnaQuadro.h"
#include "farm/points/ui/FinEditaInputContVinc.h"
#include "farm/points/ui/FinEditaInputPunti.h"
#include "farm/points/ui/FinEsportaPunti.h"
#include "farm/points/ui/FinZoom.h"

namespace korvine {

namespace {

/// Stands for the item of an instrument that has an import of its own.
constexpr int Zeno = -1;
// The mode, or the variant, that each item of the two submenus names.
constexpr std::array ModiAscii{30, 31, 32, 33, 34, 35, 36, 37, 45, 46, 40, 41, 49, 47, 48, 50, 51, 52, 53, Zeno, 30};
// Added to ModoImporta::Dxf by position in the submenu: item 4 opens mode Dxf + 11. A change in
// the order of the items has to be made here too.
constexpr std::array VariantiDxf{0, 1, 2, 3, 11, 12, 13, 7, 8, 5, 4, 6, 9, 10, 14, 15};

// Item 8 opens mode 45, while item 19 holds Zeno and runs another action instead. A position
// beyond the table makes at() throw.
void ImportaPuntiASCII(int voce)
{
    if (ModiAscii.at(voce) == Zeno)
        Azioni.at("IMPORTADALEICAZENOMOBILE1").Esegui(0);
    else
        MostraImportazione(ModiAscii.at(voce));
}

void RegistraImportazioni()
{
    const std::pair<const char*, int> voci[] = {
        {"ImportaRilieviVexil", ModoImporta::Ferrund}, {"ImportaPuntiVexil", ModoImporta::Ferrund},
        {"ImportaPuntiDravelt", ModoImporta::Dvw},     {"ImportaPuntiTrimble", ModoImporta::Txt},
        {"ImportaVGPInUTM", ModoImporta::VgpUtm},      {"ImportaVGPInWGS84", ModoImporta::VgpWgs84},
        {"ImportaFileKRD", ModoImporta::Krd},          {"ImportaFileKRS", ModoImporta::Krs}};
    // The mode is copied into the action, because the array is gone by the time the item is
    // chosen.
    for (const auto& voce : voci)
        RegistraAzione(voce.first, [modo = voce.second] { MostraImportazione(modo); });
    RegistraAzioneElenco("ImportaPuntiASCII", ImportaPuntiASCII);
    // Zeno is tested first, since -1 is no mode whose format could be asked for.
    for (std::size_t voce = 0; voce < ModiAscii.size(); ++voce)
        if (ModiAscii[voce] != Zeno && !FormatoSupportato(FormatoDelModo(ModiAscii[voce])))
            EscludiVoceElenco("ImportaPuntiASCII", int(voce));
    // The variants share one format, so a single test decides for the whole submenu.
    if (FormatoSupportato(FormatoDelModo(ModoImporta::Dxf)))
        RegistraAzioneElenco("ImportaPuntiDXF",
                             [](int voce) { MostraImportazione(ModoImporta::Dxf + VariantiDxf.at(voce)); });
    RegistraAzione("ImportaPuntiDaDisegno", ImportaPuntiDaDisegno);
}

// Makes two actions from one name: "EsportaPivot" gives "EsportaPivotAscii" and
// "EsportaPivotPalmare", which differ in the flag for the handheld's format.
void RegistraEsportazioni(const QString& voce, PuntiDaEsportare punti)
{
    RegistraAzione(voce + "Ascii", [punti] { EsportaPuntiAscii(punti, false); });
    RegistraAzione(voce + "Palmare", [punti] { EsportaPuntiAscii(punti, true); });
}

} // namespace

void RegistraComandiPoints()
{
    RegistraComando({Comando::EditaDati, Frase("Edita dati"), EditaPuntiLavoro, GruppoComandi::Rilievi});
    RegistraComando({Comando::ImportaDati, Frase("Importa dati"), ImportaDatiPunti, GruppoComandi::Rilievi});
    RegistraComando({Comando::CartografiaGenerale, Frase("Cartografia generale"),
                     [] { CreaTavolaRilievo(TipoTavola::Sovrapposta); }, GruppoComandi::Rilievi});
    RegistraComando({Comando::CartografiaSingoli, Frase("Cartografia singoli rilievi"),
                     [] { CreaTavolaRilievo(TipoTavola::Affiancata); }, GruppoComandi::Rilievi});
    RegistraComando(
        {Comando::EditaContorni, Frase("Edit contorni e vincoli"), EditaContorniVincoli, GruppoComandi::Rilievi});
    RegistraComandiContorni();
    RegistraAzione("ZOOMPUNTO1", [] { MostraElencoZoom(ElencoZoom::Punti); });
    RegistraAzione("ZOOMCONTORNO1", [] { MostraElencoZoom(ElencoZoom::Contorni); });
    RegistraImportazioni();
    RegistraEsportazioni("EsportaLavoro", PuntiDaEsportare::Generici);
    RegistraEsportazioni("EsportaPivot", PuntiDaEsportare::Pivot);
    RegistraEsportazioni("EsportaSesto", PuntiDaEsportare::Sesto);
}

} // namespace korvine
