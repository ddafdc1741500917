/*
 * Checks that the parser of the ENTITIES section gives the same records, or the same failure,
 * whatever the number of threads and wherever the text is cut into stretches. Entita makes a long
 * run of groups full of traps for a reader that starts in the middle, File wraps it in sections,
 * and Descrivi turns the result into lines that can be compared. The reading with InOrdine is the
 * reference for all the others. It must itself be shown to read enough, or to fail, or the
 * comparison would prove nothing.
 */
#include "cad/drawingfiles/AnalisiSezioneEntitaDXF.h"

#include "platform/Esito.h"
#include "support/ProvaDisegno.h"

#include <bit>

namespace korvine {
namespace {

/// Every field of a record and of those that hang from it, doubles to the last bit.
std::string Descrivi(const InfoEntita& r)
{
    // The bits are written rather than the value, since to_string of a double stops at six
    // decimals and would hide small differences.
    const auto reale = [](double x) { return std::to_string(std::bit_cast<std::uint64_t>(x)) + ' '; };
    const auto punto = [&](const Punto3D& p) { return reale(p.X) + reale(p.Y) + reale(p.Z); };
    std::string testo = std::to_string(static_cast<int>(r.TipoRecord)) + static_cast<char>(r.TipoEntita) + ' ' +
                        std::to_string(static_cast<int>(r.SottoTipo)) + r.Marca + ' ' + std::to_string(r.StatoLayer) +
                        ' ' + std::to_string(r.StatoSelezione) + ' ' + std::to_string(r.IndiceLayer) + ' ' +
                        std::to_string(r.ValoreTipoLinea) + ' ' + std::to_string(r.ValoreColore) + ' ' +
                        std::to_string(r.Opzioni) + ' ' + std::to_string(r.IndiceColore) + ' ' +
                        std::to_string(r.Gruppo) + ' ' + std::to_string(r.Operazione) + ' ' +
                        std::to_string(r.Identificativo) + ' ' + punto(r.P1) + punto(r.P2) + reale(r.Angolo1) +
                        reale(r.Angolo2) + reale(r.RaggioAltezza) + reale(r.FattoreLarghezza);
    // The brackets keep neighbouring texts apart: without them "ab" and "" would read the same as
    // "a" and "b".
    for (const QString* campo : {&r.Contenuto.Testo(), &r.Etichetta(), &r.Richiesta(), &r.NomeLayer(), &r.Commento()})
        testo += '[' + campo->toStdString() + ']';
    for (const InfoEntita& figlio : r.Figli)
        testo += " {" + Descrivi(figlio) + '}';
    return testo;
}

std::vector<std::string> Descrivi(const ContenutoDXF& contenuto)
{
    std::vector<std::string> righe;
    for (const QString& nome : contenuto.Nomi)
        righe.push_back("nome " + nome.toStdString());
    for (const BloccoDXF& blocco : contenuto.Blocchi)
        for (const InfoEntita& membro : blocco.Membri)
            righe.push_back("membro " + Descrivi(membro));
    for (const InfoEntita& record : contenuto.Record)
        righe.push_back(Descrivi(record));
    for (const auto& [dove, conteggi] :
         {std::pair{"fuori ", &contenuto.Tralasciati.Entita}, std::pair{"nei blocchi ", &contenuto.Tralasciati.Membri},
          std::pair{"layout ", &contenuto.Tralasciati.Layout}})
        for (const auto& [genere, quanti] : *conteggi)
            righe.push_back(dove + genere + ' ' + std::to_string(quanti));
    // The index goes into the line and zero counts are written too, so a count that lands on the
    // wrong property shows.
    for (std::size_t i = 0; i < contenuto.Tralasciati.Proprieta.size(); ++i)
        righe.push_back("proprietà " + std::to_string(i) + ' ' + std::to_string(contenuto.Tralasciati.Proprieta[i]));
    righe.push_back("sequenze " + std::to_string(contenuto.Tralasciati.Sequenze));
    return righe;
}

/// Entities of every kind, whose layers first come in late, islands whose area lies far before them, words of entity
/// names as values of other groups, and a name in the code page that the header may name.
QByteArray Entita(int quante)
{
    // An island with no area before it; a stretch that begins with an island must not be confused
    // with this case.
    QByteArray gruppi = "0 INTBORDER 8 ORFANA 0 BORDO 10 0 20 0 11 1 21 1 0 SEQEND ";
    for (int i = 0; i < quante; ++i) {
        const QByteArray n = QByteArray::number(i);
        // Handles are hexadecimal and start at 10, for i = 0. The remainders make layers,
        // linetypes and colours recur at different intervals, so that their order of first
        // appearance matters.
        gruppi += "0 LINE 5 " + QByteArray::number(i + 16, 16) + " 8 L" + QByteArray::number(i % 7) + " 6 T" +
                  QByteArray::number(i % 3) + " 10 " + n + ".25 20 5000000.5 11 " + n + " 21 -1e2 62 " +
                  QByteArray::number(i % 257) + ' ';
        // The layer changes every 40 rounds, so with 80 rounds Q1 first appears halfway through
        // the text.
        gruppi += "0 point 8 Q" + QByteArray::number(i / 40) + " 10 1 20 2 30 3 ";
        // An area comes every 9 rounds and its islands every 4: those of rounds 1 and 5 belong to
        // the area of round 0, many groups back.
        if (i % 9 == 0)
            gruppi += "0 AREA 8 A 7 MODELLO 6 CONTINUOUS 62 3 63 4 0 BORDO 8 B 10 0 20 0 11 1 21 1 0 SEQEND ";
        // LINE and POINT stand here as layer names, so a search for the start of an entity must
        // check the group code before the word. The second 10, behind group 101, belongs to an
        // embedded object.
        gruppi += "0 SOLID 8 LINE 10 0 20 0 0 LINE 10 1 101 Incorporato 10 99 0 TEXT 8 POINT 1 0 10 3 40 2 ";
        if (i % 4 == 1)
            gruppi += "0 INTBORDER 8 I" + n + " 7 MODELLO 0 BORDO 8 Z 10 0 20 0 11 2 21 2 0 BORDO 10 5 0 SEQEND ";
        // Some hold what the drawing does not: alignments, flags, widths and thicknesses. An MTEXT's 72 and an
        // attribute's 73 are no alignment.
        gruppi += "0 INSERT 8 K 2 PALO 66 1 10 1 20 1 41 2 0 ATTRIB 2 TAG 1 v" + n + " 10 0 20 0 " +
                  (i % 8 == 0 ? "71 4 73 5 " : "") + "0 ATTRIB 2 T2 1 x 0 SEQEND ";
        gruppi += "0 POLYLINE 8 P 66 1 70 1 0 VERTEX 10 0 20 0 " + QByteArray(i % 5 == 0 ? "41 0.2 " : "40 0 ") +
                  "0 VERTEX 10 1 20 1 42 0.5 0 SEQEND ";
        gruppi += "0 LWPOLYLINE 8 W 70 1 " + QByteArray(i % 2 == 0 ? "43 0.8 " : "43 0 ") +
                  "10 0 20 0 10 1 20 1 42 -0.5 10 3 20 0 ";
        gruppi += "0 MTEXT 8 T 3 abc 1 def 7 STILE" + QByteArray::number(i % 2) + " 10 1 20 1 40 2 72 1 ";
        gruppi += "0 TEXT 8 \xC0\xE1" + QByteArray::number(i % 5) + " 1 \xC4\xE0 10 1 20 1 " +
                  (i % 3 == 0 ? "72 4 71 2 39 1.5 " : "72 0 73 0 ");
        // And values that no reader keeps: a lineweight, a transparency, extended data.
        gruppi += "0 CIRCLE 10 1 20 1 40 3 " + QByteArray(i % 6 == 0 ? "370 50 440 33554431 1001 APP 1040 2.5 " : "") +
                  "0 ARC 10 1 20 1 40 3 50 350 51 10 ";
        // Of a paper layout, whose kinds and values count for it alone; a text with an escape that gives no letter.
        if (i % 6 == 0)
            gruppi += "0 TEXT 67 1 1 \\U+D835 72 4 10 0 20 0 0 HATCH 67 1 8 F ";
        // Half of a surrogate pair, which makes no letter alone. In 80 rounds it comes 8 times,
        // the number of sequences expected below; those on the paper layout are not among them.
        if (i % 10 == 0)
            gruppi += "0 TEXT 1 \\U+D835 10 1 20 1 ";
        gruppi += "0 ELLIPSE 10 0 20 0 11 2 21 0 40 0.5 0 3DFACE 62 5 10 0 20 0 11 1 21 0 12 1 22 1 13 0 23 1 ";
        gruppi += "0 TRATTEGGIO 8 H 6 -2 0 BORDO 10 0 20 0 11 1 21 1 0 SEQEND 0 DIMENSION 8 D 1 LINE ";
    }
    return gruppi;
}

QByteArray File(const QByteArray& testata, const QByteArray& entita, const QByteArray& fine)
{
    // The blocks come after the references to them, and a second ENTITIES section follows, so
    // neither may be taken for the end of the work. Each blank becomes a line end, so no value may
    // hold a blank and each part must end with one.
    return QByteArray(testata + "0 SECTION 2 ENTITIES " + entita +
                      "0 ENDSEC 0 SECTION 2 BLOCKS 0 BLOCK 2 PALO 8 0 0 CIRCLE 40 1 0 ENDBLK 0 ENDSEC "
                      "0 SECTION 2 ENTITIES 0 LINE 8 ULTIMO 10 7 0 ENDSEC 0 EOF ")
        .replace(' ', fine);
}

std::string Motivo(const QByteArray& testo, const OpzioniAnalisi& opzioni)
{
    // A reading that succeeds gives "none", which the caller rules out first.
    try {
        AnalizzaDXF(testo, opzioni);
    } catch (const Errore& errore) {
        return errore.Motivo().toStdString();
    }
    return "none";
}

// One thread and a stretch of 2^40 bytes, longer than any text here, so the section is read in one
// piece.
const OpzioniAnalisi InOrdine{.Fili = 1, .Tratto = qint64{1} << 40};

class AnalisiSezioneEntitaDXF : public ProvaDisegno {};

TEST_F(AnalisiSezioneEntitaDXF, ReadsTheSameWhateverTheThreadsAndTheStretches)
{
    // The same bytes of layer names and texts are read with and without a named code page.
    const QByteArray testate[] = {"", "0 SECTION 2 HEADER 9 $ACADVER 1 AC1015 9 $DWGCODEPAGE 3 ANSI_1251 0 ENDSEC "};
    for (const QByteArray& testata : testate) {
        for (const QByteArray& fine : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
            const QByteArray testo = File(testata, Entita(80), fine);
            const std::vector<std::string> attesi = Descrivi(AnalizzaDXF(testo, InOrdine));
            // The counts follow from the 80 rounds: thicknesses and the like come every third
            // round, 27 times; widths 16 times on POLYLINE and 40 on LWPOLYLINE, 56 in all; the
            // paper layout has 2 entities in each of 14 rounds.
            ASSERT_GT(attesi.size(), 2000U);
            // What is passed over is counted once, and the ends of polylines and attributes are no entity; so is
            // each entity kept without all it holds.
            ASSERT_THAT(std::vector(attesi.end() - 17, attesi.end()),
                        testing::ElementsAre("fuori DIMENSION 80", "fuori SOLID 80", "layout *PAPER_SPACE 28",
                                             "proprietà 0 27", "proprietà 1 27", "proprietà 2 10", "proprietà 3 56",
                                             "proprietà 4 27", "proprietà 5 14", "proprietà 6 14", "proprietà 7 0",
                                             "proprietà 8 0", "proprietà 9 0", "proprietà 10 0", "proprietà 11 0",
                                             "proprietà 12 94", "sequenze 8"));
            // A stretch of 7 bytes is shorter than many groups, so cuts fall inside names, numbers
            // and line ends.
            for (const int fili : {1, 2, 7})
                for (const qint64 tratto : {7, 333, 5000}) {
                    const std::vector<std::string> letti =
                        Descrivi(AnalizzaDXF(testo, {.Fili = fili, .Tratto = tratto}));
                    ASSERT_EQ(letti, attesi)
                        << fili << " threads, " << tratto << " bytes, " << testata.size() << ' ' << int(fine.back());
                }
        }
    }
}

TEST_F(AnalisiSezioneEntitaDXF, FailsAsAReadingInOrderWould)
{
    const QByteArray entita = Entita(60);
    // The fault goes into the last third, with many good stretches before it and more behind it.
    const qsizetype mezzo = entita.indexOf("0 LINE", entita.size() * 2 / 3);
    // A malformed number, a word in place of a coordinate, a word in place of a group code, and a
    // text that stops at its last value, without the line end.
    const QByteArray casi[] = {
        File("", entita.left(mezzo) + "0 LINE 10 1.2.3 " + entita.mid(mezzo), "\n"),
        File("", entita.left(mezzo) + "0 LINE 10 LINE " + entita.mid(mezzo), "\r\n"),
        File("", entita.left(mezzo) + "0 LINE 10 1 LINE 0 " + entita.mid(mezzo), "\n"),
        File("", entita, "\n").left(File("", entita, "\n").indexOf("ENDSEC") - 3),
    };
    for (const QByteArray& testo : casi) {
        const std::string atteso = Motivo(testo, InOrdine);
        ASSERT_NE(atteso, "none");
        // With stretches of one byte, a stretch may hold no whole group; the reason given must
        // still be that of the reading in order.
        for (const int fili : {2, 5})
            for (const qint64 tratto : {1, 300})
                EXPECT_EQ(Motivo(testo, {.Fili = fili, .Tratto = tratto}), atteso) << fili << ' ' << tratto;
    }
}

} // namespace
} // namespace korvine
