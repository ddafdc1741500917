// Drawings: a DXF file opened as the drawing, from the parse to the records that it leaves.
#include "Bersagli.h"
#include "cad/core/Database.h"
#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "platform/Esito.h"
#include "platform/File.h"

#include <bit>

namespace korvine::fuzz {
namespace {

/// A layer, a linetype, a block and one entity of each kind that is read, at UTM coordinates, some in planes of their
/// own; "|" ends each line.
constexpr const char* DisegnoMisto =
    "0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|9|$EXTMIN|10|500000|20|5000000|0|ENDSEC|"
    "0|SECTION|2|TABLES|0|TABLE|2|LTYPE|0|LTYPE|2|TRATTO|70|0|3|__ __|72|65|73|2|40|1.5|49|1.0|49|-0.5|0|ENDTAB|"
    "0|TABLE|2|LAYER|0|LAYER|2|CONFINI|70|0|62|3|6|TRATTO|0|ENDTAB|0|ENDSEC|"
    "0|SECTION|2|BLOCKS|0|BLOCK|8|0|2|PALO|70|2|10|0|20|0|0|LINE|8|0|10|0|20|0|11|1|21|1|"
    "0|ATTDEF|8|0|10|0|20|0|40|0.5|1|P|2|NOME|3|Nome|70|0|0|ENDBLK|0|ENDSEC|"
    "0|SECTION|2|ENTITIES|"
    "0|LINE|8|CONFINI|10|500000|20|5000000|30|12.5|11|500030|21|5000040|31|13|"
    "0|POINT|8|0|62|1|10|500010|20|5000010|30|2|"
    "0|CIRCLE|8|0|10|500020|20|5000020|40|3|"
    "0|ARC|8|0|10|500020|20|5000020|40|5|50|30|51|120|"
    "0|ELLIPSE|8|0|10|500040|20|5000040|11|4|21|2|40|0.5|41|0|42|3.14|"
    "0|TEXT|8|0|10|500005|20|5000005|40|1.2|1|Pozzo 1|50|15|72|1|11|500005|21|5000005|"
    "0|LWPOLYLINE|8|CONFINI|90|3|70|1|10|500000|20|5000000|42|0.5|10|500010|20|5000000|10|500010|20|5000010|"
    "0|POLYLINE|8|0|66|1|70|8|0|VERTEX|8|0|10|500000|20|5000000|30|1|0|VERTEX|8|0|10|500005|20|5000008|30|2|0|SEQEND|"
    "0|3DFACE|8|0|10|500000|20|5000000|30|1|11|500001|21|5000000|31|1|12|500001|22|5000001|32|2|"
    "13|500001|23|5000001|33|2|"
    "0|INSERT|8|0|66|1|2|PALO|10|500002|20|5000003|41|2|42|2|50|45|"
    "0|ATTRIB|8|0|10|500002|20|5000003|40|0.5|1|P1|2|NOME|70|0|0|SEQEND|"
    // Mirrored, and seen aslant.
    "0|ARC|8|0|10|-500020|20|5000020|40|5|50|30|51|120|210|0|220|0|230|-1|"
    "0|TEXT|8|0|10|-500005|20|5000005|40|1.2|1|Pozzo 2|50|15|210|0|220|0|230|-1|"
    "0|LWPOLYLINE|8|0|70|1|38|4600000|10|1055066|20|4260015|42|0.5|10|1055076|20|4260026|210|0.3|220|-0.4|230|0.866|"
    "0|ENDSEC|0|EOF|";

/// What a reading gave: its failure, or the names and what tells the records apart.
std::vector<QString> Impronta(QByteArrayView byte, const OpzioniAnalisi& opzioni)
{
    std::vector<QString> impronta;
    const auto record = [&](const auto& visita, const InfoEntita& r) -> void {
        impronta.push_back(QString("%1%2 %3 %4 %5 %6 %7 %8 %9")
                               .arg(int(r.TipoRecord))
                               .arg(QChar(char(r.TipoEntita)))
                               .arg(r.IndiceLayer)
                               .arg(r.ValoreTipoLinea)
                               .arg(r.ValoreColore)
                               .arg(std::bit_cast<quint64>(r.P1.X))
                               .arg(std::bit_cast<quint64>(r.P2.Y))
                               .arg(std::bit_cast<quint64>(r.FattoreLarghezza))
                               .arg(r.Contenuto.Testo()));
        for (const InfoEntita& figlio : r.Figli)
            visita(visita, figlio);
    };
    try {
        const ContenutoDXF contenuto = AnalizzaDXF(byte, opzioni);
        impronta = contenuto.Nomi;
        for (const InfoEntita& r : contenuto.Record)
            record(record, r);
    } catch (const Errore& errore) {
        impronta = {errore.Motivo()};
    }
    return impronta;
}

/// Opening starts a new drawing, whatever the file holds. The entities read in stretches by several threads must be
/// those of a reading in order, failures included: stretches of a few bytes cut even the smallest file.
void ApriDisegno(QByteArrayView byte)
{
    (void)LeggiDXF(FileIngresso("ingresso.dxf", byte));
    const std::vector<QString> inOrdine = Impronta(byte, {.Fili = 1, .Tratto = qint64{1} << 40});
    for (const qint64 tratto : {1, 61})
        if (Impronta(byte, {.Fili = 3, .Tratto = tratto}) != inOrdine)
            std::abort();
}

std::vector<QByteArray> SemiDisegni()
{
    std::vector<QByteArray> semi{QByteArray(DisegnoMisto).replace('|', '\n')};
    for (const char* blocco : {"Albero", "Cancello", "Caposaldo", "Conifera", "Idrante", "Nord", "Pozzo"})
        semi.push_back(FileDistribuito(QString("Blocks/%1.dxf").arg(blocco)));
    // The same drawing as this program writes it, with every table.
    ApriDisegno(semi[0]);
    const QString scritto = CartellaFuzz() + "scritto.dxf";
    if (ScriviDXF(scritto, {}))
        semi.push_back(*LeggiFile(scritto));
    return semi;
}

const Bersagli bersagli{{.Nome = "dxf", .Prova = ApriDisegno, .Semi = SemiDisegni}};

} // namespace
} // namespace korvine::fuzz
