/*
 * Checks that the program's readers refuse pipes, devices and links to them, and follow a link to
 * a regular file only in a folder that others cannot write to. One table wraps the readers in a
 * common signature, so the same cases run through each of them and the reason of failure tells a
 * refusal from a parsing error. A second test covers a file that grows while open: the reader
 * keeps to the size found at opening.
 */
#include "platform/FileInLettura.h"

#include "platform/Archivi.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/FileImmagine.h"
#include "platform/Tabella.h"
#include "support/Ambiente.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace korvine {

namespace {

/// Every way in which the program reads a file, each giving the reason of its failure.
const std::vector<std::pair<const char*, std::function<Esito(const QString&)>>>& Lettori()
{
    // Turning each result into an Esito drops the value and keeps the reason, which is all the
    // test compares. A new reader belongs in this list, or the refusal is not checked for it.
    // CopiaFile leaves its copy beside the source.
    static const std::vector<std::pair<const char*, std::function<Esito(const QString&)>>> lettori{
        {"LeggiFile", [](const QString& f) -> Esito { return LeggiFile(f); }},
        {"LeggiFileInPezzi", [](const QString& f) -> Esito { return LeggiFileInPezzi(f); }},
        {"LeggiInizioFile", [](const QString& f) -> Esito { return LeggiInizioFile(f, 16); }},
        {"LeggiTesto", [](const QString& f) -> Esito { return LeggiTesto(f, DecodificaTesto); }},
        {"LeggiRighe", [](const QString& f) -> Esito { return LeggiRighe(f); }},
        {"CopiaFile", [](const QString& f) -> Esito { return CopiaFile(f, f + ".copia"); }},
        {"FileInLettura", [](const QString& f) { return FileInLettura().Apri(f); }},
        {"Tabella", [](const QString& f) { return Tabella().Apri(f, Accesso::SolaLettura); }},
        {"LeggiAPezzi", [](const QString& f) { return Tabella::LeggiAPezzi(f, {}); }},
        {"LeggiImmagine", [](const QString& f) -> Esito { return LeggiImmagine(f); }},
        {"LeggiArchivio", [](const QString& f) -> Esito { return LeggiArchivio(f); }},
    };
    return lettori;
}

} // namespace

TEST(FileInLettura, APipeADeviceOrALinkToOneIsRefusedAtOnceByEveryReaderAndALinkOnlyWhereOthersCanWrite)
{
    // A reader that waited on the pipe would never return: the alarm ends the test instead.
    alarm(20);
    const CartellaDiProva privata, condivisa;
    // Anyone may write here, with the sticky bit set, as is usual for /tmp. The other folder keeps
    // the rights it was created with.
    ASSERT_EQ(chmod(QFile::encodeName(condivisa.Percorso()).constData(), 01777), 0);
    // Neither a table, a picture nor an archive: the readers that parse must fail, but for another reason.
    const QString vero = privata.Scrivi("vero.dxf", "  0\nEOF\n");
    struct Caso {
        const char* Nome;
        std::function<bool(const QString&)> Fai;
        bool Privata; ///< Whether it is read in the user's own folder; never where others can write.
    };
    // /dev/zero never ends and /dev/null is empty at once, so a reader that followed these links
    // would hang or fail for a different reason. The last case alone points to a regular file.
    const std::vector<Caso> casi{
        {"pipe.dxf", [](const QString& n) { return mkfifo(QFile::encodeName(n).constData(), 0666) == 0; }, false},
        {"zero.kml", [](const QString& n) { return QFile::link("/dev/zero", n); }, false},
        {"null.jpg", [](const QString& n) { return QFile::link("/dev/null", n); }, false},
        {"link.dbf", [&](const QString& n) { return QFile::link(vero, n); }, true},
    };
    for (const CartellaDiProva* cartella : {&privata, &condivisa})
        for (const Caso& caso : casi) {
            const QString nome = cartella->Percorso(caso.Nome);
            ASSERT_TRUE(caso.Fai(nome)) << caso.Nome;
            // True for one pairing only: the link to a regular file, in the private folder.
            const bool letto = caso.Privata && cartella == &privata;
            const QString rifiuto = TraduciFormato("Il file %s è un collegamento o non è un file normale", nome);
            for (const auto& [lettore, leggi] : Lettori()) {
                const Esito esito = leggi(nome);
                // Readers that parse fail on the link they may follow too, since its target is no
                // picture or table. So the test looks for this exact reason rather than for
                // success.
                EXPECT_EQ(esito.Motivo() == rifiuto, !letto)
                    << lettore << " " << nome.toStdString() << " " << esito.Motivo().toStdString();
            }
            // LeggiFile does not parse, so with it the link that may be followed must really be
            // read.
            EXPECT_EQ(bool(LeggiFile(nome)), letto) << nome.toStdString();
        }
    // A regular file is read anywhere, and is what its bytes say.
    const QString condiviso = condivisa.Scrivi("vero.dxf", "  0\nEOF\n");
    for (const QString& nome : {vero, condiviso}) {
        const Risultato<QByteArray> byte = LeggiFile(nome);
        ASSERT_TRUE(byte) << byte.Motivo().toStdString();
        EXPECT_EQ(*byte, "  0\nEOF\n");
        EXPECT_TRUE(LeggiRighe(nome));
        EXPECT_TRUE(CopiaFile(nome, nome + ".copia"));
    }
    // Cancels the alarm, which would otherwise end the whole process during a later test.
    alarm(0);
}

TEST(FileInLettura, AFileThatGrowsAsItIsReadIsReadToTheSizeThatItHadWhenOpened)
{
    const CartellaDiProva cartella;
    const QString nome = cartella.Scrivi("crescente.txt", "abc\n");
    FileInLettura file;
    ASSERT_TRUE(file.Apri(nome));
    QFile altro(nome);
    ASSERT_TRUE(altro.open(QIODevice::Append));
    altro.write(QByteArray(1 << 16, 'x'));
    // Without the flush the 65536 bytes could still wait in this object's buffer, and the file
    // would not have grown before the reads.
    altro.flush();
    EXPECT_EQ(file.size(), 4);
    EXPECT_EQ(file.readAll(), "abc\n");
    EXPECT_TRUE(file.atEnd());
    // Going back must not lift the limit: the line read from position 1 still ends at byte 4, and
    // a further read gives nothing.
    ASSERT_TRUE(file.seek(1));
    EXPECT_EQ(file.readLine(), "bc\n");
    EXPECT_EQ(file.read(10), "");
    EXPECT_EQ(file.fileName(), nome);
}

} // namespace korvine
