/*
 * Feeds the archive reader packages made on the spot by Python and checks what it reads and how it
 * refuses the rest. One test goes through a table of packages and rules, covering expansion ratio,
 * size caps, format and file selection; the other follows the callback that receives the files one
 * at a time. Both build their archives in a temporary folder of their own, so they share no state.
 */
#include "platform/Archivi.h"

#include "platform/Percorsi.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>

namespace korvine {
namespace {

/// What each package should give: the files read, or the start of the message that refuses it.
struct CasoArchivio {
    const char* File;
    RegoleArchivio Regole;
    // In archive order; empty when the package must be refused.
    QStringList Letti;
    // Only the beginning is compared; empty means that the package must be accepted.
    QString Rifiuto;
};

TEST(Archivi, APackageThatSwellsOrIsNoZipIsRefusedByName)
{
    const CartellaDiProva cartella;
    // A bomb holds one placemark and 32 MiB of blanks: with its true size in the headers, with a size that lies, and
    // as one compressed file, which declares none; only what is unpacked tells the last two.
    EseguiPython(R"(import gzip, os, random, struct, sys, tarfile, zipfile
os.chdir(sys.argv[1])
kml = b'<kml><Placemark><coordinates>9,45</coordinates></Placemark>' + b' ' * (32 << 20) + b'</kml>'
with zipfile.ZipFile('dichiarata.kmz', 'w', zipfile.ZIP_DEFLATED) as kmz: kmz.writestr('doc.kml', kml)
bomba = bytearray(open('dichiarata.kmz', 'rb').read())
struct.pack_into('<I', bomba, 22, 60)
struct.pack_into('<I', bomba, bomba.index(b'PK\x01\x02') + 24, 60)
open('bugiarda.kmz', 'wb').write(bomba)
open('bomba.gz', 'wb').write(gzip.compress(kml))
with zipfile.ZipFile('normale.kmz', 'w', zipfile.ZIP_DEFLATED) as kmz:
    kmz.writestr('doc.kml', b'<kml/>' * 1000); kmz.writestr('files/foto.png', bytes(3 << 20))
    kmz.writestr('layers/strato.kml', random.Random(1).randbytes(3 << 20))
open('doc.kml', 'wb').write(b'<kml/>')
with tarfile.open('tar.kmz', 'w') as tar: tar.add('doc.kml')
# A stored picture that is not read, beside KMLs of blanks that are: the picture lends them no room.
with zipfile.ZipFile('imbottito.kmz', 'w', zipfile.ZIP_DEFLATED) as kmz:
    kmz.writestr('files/foto.jpg', random.Random(2).randbytes(3 << 20), zipfile.ZIP_STORED)
    for i in range(3): kmz.writestr(f'layers/{i}.kml', b'<kml>' + b' ' * (6 << 20) + b'</kml>')
# Past the threshold, files that pack as real ones do are read: the ratio counts their packed bytes, picture or not.
with zipfile.ZipFile('denso.kmz', 'w', zipfile.ZIP_DEFLATED) as kmz:
    kmz.writestr('files/foto.jpg', b' ' * (1 << 20))
    kmz.writestr('doc.kml', random.Random(3).randbytes(4 << 20).hex().encode())
os.symlink('doc.kml', 'collegamento.kml')
with tarfile.open('collegamenti.tar', 'w') as tar: tar.add('collegamento.kml'))",
                 {cartella.Percorso()});
    const auto kml = [](const QString& percorso) { return HaEstensione(percorso, ".kml"); };
    // Zip is demanded here, so a tar renamed to ".kmz" is refused; with the default rules the same
    // file is read.
    const RegoleArchivio kmz{.Formato = FormatoArchivio::Zip, .Scegli = kml};
    const QString gonfio = "L'archivio %1 si espande oltre 100 volte la sua dimensione";
    // The ratio counts only above the threshold: "bomba.gz" unpacks to about 32 MiB and passes
    // once that is set to 128. In "imbottito.kmz" 18 MiB of blanks are read; against the unread 3
    // MiB picture they would come to about 6 times, against their own packed bytes far over 100.
    // In "denso.kmz" 4 MiB of random bytes written as hex make 8 MiB that pack to about half,
    // below the limit of 3. In "normale.kmz" each large file has 3 MiB: over a cap of 2 for one
    // file, and together over 5.
    const std::vector<CasoArchivio> casi{
        {"dichiarata.kmz", kmz, {}, gonfio.arg("dichiarata.kmz")},
        {"bugiarda.kmz", kmz, {}, gonfio.arg("bugiarda.kmz")},
        {"bomba.gz", {}, {}, gonfio.arg("bomba.gz")},
        {"bomba.gz", {.Limiti = {.Soglia = 128 << 20}}, {"data"}, {}},
        // Neither the picture, which is not read, nor the layer, which hardly packs, swells.
        {"normale.kmz", kmz, {"doc.kml", "layers/strato.kml"}, {}},
        {"normale.kmz",
         {.Scegli = kml, .Limiti = {.MassimoFile = 2 << 20}},
         {},
         "Il file layers/strato.kml dell'archivio normale.kmz supera 2 MB"},
        {"normale.kmz", {.Limiti = {.MassimoTotale = 5 << 20}}, {}, "L'archivio normale.kmz, una volta estratto"},
        {"tar.kmz", kmz, {}, "Archivio danneggiato"},
        {"tar.kmz", {}, {"doc.kml"}, {}},
        {"imbottito.kmz", {.Scegli = kml, .Limiti = {.Soglia = 4 << 20}}, {}, gonfio.arg("imbottito.kmz")},
        {"denso.kmz", {.Scegli = kml, .Limiti = {.Soglia = 1 << 20, .Rapporto = 3}}, {"doc.kml"}, {}},
        {"collegamenti.tar", {}, {}, "L'archivio collegamenti.tar contiene solo collegamenti, nessun file"},
    };
    for (const CasoArchivio& caso : casi) {
        const auto voci = LeggiArchivio(cartella.Percorso(caso.File), caso.Regole);
        QStringList letti;
        // A refused package gives an empty list, so files expected from it would show as a
        // difference.
        for (const VoceArchivio& voce : voci ? *voci : std::vector<VoceArchivio>{})
            letti.append(voce.Percorso);
        EXPECT_EQ(letti, caso.Letti) << caso.File;
        // Accepted only where no refusal is expected, otherwise the reason must begin with the
        // expected text.
        EXPECT_TRUE(voci ? caso.Rifiuto.isEmpty() : voci.Motivo().startsWith(caso.Rifiuto))
            << caso.File << ": " << (voci ? QString() : voci.Motivo()).toStdString();
    }
}

TEST(Archivi, EachFileIsHandedOverBeforeTheNextIsReadAndAFailureStopsTheReading)
{
    const CartellaDiProva cartella;
    EseguiPython(R"(import sys, zipfile
with zipfile.ZipFile(sys.argv[1] + '/tre.zip', 'w', zipfile.ZIP_DEFLATED) as z:
    for nome in 'abc': z.writestr(nome + '.txt', nome * 1000))",
                 {cartella.Percorso()});
    QStringList visti;
    // The callback takes each entry over, and its result decides whether reading goes on.
    const Esito esito = PercorriArchivio(cartella.Percorso("tre.zip"), {}, [&](VoceArchivio&& voce) -> Esito {
        visti << voce.Nome + ":" + QString::number(voce.Contenuto.size());
        // The second file returns an error: "c.txt" is never handed over, and the caller gets that
        // same error back.
        return visti.size() == 2 ? Errore("basta") : Esito();
    });
    EXPECT_EQ(esito.Motivo(), "basta");
    EXPECT_EQ(visti, (QStringList{"a.txt:1000", "b.txt:1000"}));
}

} // namespace
} // namespace korvine
