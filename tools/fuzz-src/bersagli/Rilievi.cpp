// A survey, from a DXF in each of its variants or from any other kind of file, imported into the example job and drawn
// as its plan, and the prescription polygons coloured on a cartography sheet.
#include "Bersagli.h"
#include "cad/core/Database.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/points/Cartografia.h"
#include "farm/points/import/Importatori.h"
#include "farm/prescription/PoligoniShape.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"

namespace korvine::fuzz {
namespace {

/// The example job as shipped, put back before each input.
void RipristinaLavoro()
{
    static const std::vector<std::pair<QString, QByteArray>> originali = [] {
        if (!ImpostaLavoroCorrente(LavoroEsempio))
            std::abort();
        std::vector<std::pair<QString, QByteArray>> file;
        for (const FileDi tipo : FileDelLavoro)
            if (const QString percorso = FileLavoro(tipo); EsisteFile(percorso))
                file.emplace_back(percorso, *LeggiFile(percorso));
        return file;
    }();
    for (const FileDi tipo : FileDelLavoro)
        std::ignore = EliminaFile(FileLavoro(tipo));
    for (const auto& [percorso, byte] : originali)
        if (!ScriviFile(percorso, byte))
            std::abort();
}

/// Imports the file into the example job, as it was shipped, and draws the job's plan, which must open again as it was
/// saved.
void ImportaEDisegna(const OpzioniImportazione& opzioni, QByteArrayView file)
{
    RipristinaLavoro();
    (void)FileIngresso(opzioni.NomeFile, file);
    Tabella punti;
    if (!punti.Apri(FileLavoro(FileDi::Punti)))
        std::abort();
    if (!ImportaPunti(punti, opzioni))
        return;
    punti.Chiudi();
    AzzeraDatabase();
    if (DisegnaPlanimetria() != EsitoPlanimetria::Disegnata)
        return;
    const QString salvato = Database.NomeDisegnoCorrente;
    if (!LeggiDXF(salvato)) {
        std::fprintf(stderr, "the plan of an imported survey does not open again\n");
        std::abort();
    }
}

/// The first byte chooses the variant, and whether the job's points stay and made-up names begin with "X".
void ProvaDxfLavoro(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    const auto scelta = std::uint8_t(byte[0]);
    const int variante = scelta % 17;
    ImportaEDisegna({.Modo = variante == 16 ? ModoImporta::DxfLinee3D : ModoImporta::Dxf + variante,
                     .Cartella = CartellaFuzz(),
                     .NomeFile = "rilievo.dxf",
                     .Destinazione = {.CancellaDati = bool(scelta & 0x20)},
                     .PuntoSenzaNum = bool(scelta & 0x40),
                     .SovrascriviContorni = bool(scelta & 0x80),
                     .Dxf = {.ImportaLayer = bool(scelta & 0x40), .MaxDistTesto = "2"}},
                    byte.sliced(1));
}

/// Every import mode but the DXF ones.
const std::vector<int>& ModiRilievo()
{
    static const std::vector<int> modi = [] {
        std::vector<int> elenco;
        for (const FormatoImportazione& formato : FormatiImportazione())
            if (formato.Tipo != Sorgente::Dxf)
                elenco.push_back(formato.Modo);
        return elenco;
    }();
    return modi;
}

/// The first byte chooses the mode, and whether the job's points stay.
void ProvaRilievoLavoro(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    const auto scelta = std::uint8_t(byte[0]);
    OpzioniImportazione opzioni{.Modo = ModiRilievo()[scelta % ModiRilievo().size()],
                                .Cartella = CartellaFuzz(),
                                .NomeFile = "rilievo.txt",
                                .Destinazione = {.CancellaDati = scelta >= 0x80},
                                .BordiAutomatici = true};
    opzioni.VxGps.ImportaCD = true;
    ImportaEDisegna(opzioni, byte.sliced(1));
}

std::vector<QByteArray> SemiRilievoLavoro()
{
    const QByteArray rilievi[] = {
        "Num,Cod,Est,Nord,Quota,Nota\r\n1,B,674230.25,4932590.5,101.25,palo\r\n2,B,674240,4932600,102,\r\n"
        "3,X,674250,4932590,,confine\r\n",
        "P1,674230.25,4932590.5,101.25,palo alto\r\nP2,674240,4932600,,\r\n",
        "Nome,Lat,Lon,Quota,Nota\r\nP1,44.53,9.21,100,palo\r\nP2,44.5301,9.2102,101,2PER\r\n",
        "A=1\r\n[POINTS]\r\nPT=674230§4932590§101§§B\r\nPT=674240§4932600§102\r\n",
        "SysFuse=32\r\n[#<POINT]\r\n1|B|674230|4932590|10|||STATXYZ:1\r\n2|P|674233|4932594|11.25||n|T:C\r\n"
        "2|Q|674236|4932591|10|||T:D\r\n[#POINT>]\r\n"};
    std::vector<QByteArray> semi;
    for (std::size_t modo = 0; modo < ModiRilievo().size(); ++modo)
        for (const QByteArray& rilievo : rilievi)
            semi.push_back(char(modo) + rilievo);
    return semi;
}

/// An entity of a survey's DXF, "|" between its lines.
QByteArray SemeDxf(const QStringList& entita)
{
    return ("0|SECTION|2|ENTITIES|" + entita.join(u'|') + "|0|ENDSEC|0|EOF|").toLatin1().replace('|', '\n');
}

std::vector<QByteArray> SemiDxfLavoro()
{
    const QStringList rilievo{
        "0|POINT|8|PUNTI|10|674230.25|20|4932590.5|30|101.25",
        "0|POINT|8|PUNTI|10|674240|20|4932600|30|102",
        "0|TEXT|8|NUMERI|10|674230.5|20|4932590.7|40|0.5|1|P12",
        "0|TEXT|8|QUOTE|10|674240.3|20|4932600.2|40|0.5|1|102.40",
        "0|TEXT|8|NOTE|10|674240.1|20|4932599.6|40|0.5|1|palo",
        "0|LINE|8|CONFINI|10|674230.25|20|4932590.5|30|101.25|11|674240|21|4932600|31|102",
        "0|LINE|8|CROCI|10|674250|20|4932610|30|99|11|674252|21|4932612|31|99",
        "0|LINE|8|CROCI|10|674250|20|4932612|30|99|11|674252|21|4932610|31|99",
        "0|LWPOLYLINE|8|CURVE|90|3|70|0|38|100|10|674230|20|4932580|10|674260|20|4932585|10|674270|20|4932600",
        "0|POLYLINE|8|DISC|66|1|70|8|0|VERTEX|8|DISC|10|674231|20|4932581|30|98|0|VERTEX|8|DISC|10|674261|20|"
        "4932586|30|97|0|SEQEND",
        "0|INSERT|8|PALI|2|PALO|10|674235|20|4932595|0|TEXT|8|0|10|674235.4|20|4932595.2|40|0.5|1|B7",
        "0|3DFACE|8|TERRENO|10|674230|20|4932580|30|100|11|674260|21|4932585|31|101|12|674270|22|4932600|32|102|"
        "13|674270|23|4932600|33|102"};
    std::vector<QByteArray> semi;
    for (int variante = 0; variante < 17; ++variante)
        semi.push_back(char(variante) + SemeDxf(rilievo));
    return semi;
}

/// Each line the attributes of a polygon of the last prescription map; every third one has too few vertices.
void ProvaTavola(QByteArrayView byte)
{
    AzzeraDatabase();
    ListaPoligoniPrescrizione.clear();
    int i = 0;
    for (const QByteArray& riga : byte.toByteArray().split('\n')) {
        CPolig poligono{.Descrizione = riga.toStdString()};
        const Punto2D angolo{500000.0 + 30 * i, 5000000.0};
        for (const Punto2D vertice : {Punto2D{}, Punto2D{20, 0}, Punto2D{20, 20}, Punto2D{0, 20}})
            if (i % 3 != 2 || vertice.X == 0)
                poligono.AggiungiVertice(ConQuota(angolo + vertice, 0));
        ListaPoligoniPrescrizione.push_back(std::move(poligono));
        ++i;
    }
    DisegnaPoligoniPrescrizione();
}

std::vector<QByteArray> SemiTavola()
{
    return {"DN=3\nDN=12.5;rate=50\nrate=100\nrate=250\nNOME=Campo;DOSE=120.5\nrate=\nDN=\n"};
}

const Bersagli bersagli{
    {.Nome = "dxf-lavoro", .Prova = ProvaDxfLavoro, .Semi = SemiDxfLavoro},
    {.Nome = "rilievo-lavoro", .Prova = ProvaRilievoLavoro, .Semi = SemiRilievoLavoro},
    {.Nome = "tavola", .Prova = ProvaTavola, .Semi = SemiTavola},
};

} // namespace
} // namespace korvine::fuzz
