/*
 * Gives each drawing test a fresh start. It fills a temporary program folder, points the program
 * at it, resets the global view and settings, creates an empty drawing and then reads the
 * settings. The folder has to be in place before anything is read from it, and the globals are
 * reset because they outlive a single test.
 */
#include "support/ProvaDisegno.h"

#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Vista.h"

#include <filesystem>

namespace korvine {

namespace {

/// Everything but the programs and their icons, which no test changes.
void CopiaCartellaProgramma(const QString& destinazione)
{
    for (const QFileInfo& voce :
         QDir(CartellaProgrammaDistribuita()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // The name is appended as it is, so destinazione must end with a separator.
        const QString copia = destinazione + voce.fileName();
        // Folders carry the executable bit too, so without isFile() they would all be linked
        // instead of copied. A linked entry is the distributed one: writing through it would
        // change it for every test.
        if (voce.fileName() == "Icons" || (voce.isFile() && voce.isExecutable()))
            QFile::link(voce.filePath(), copia);
        else
            std::filesystem::copy(voce.filePath().toStdString(), copia.toStdString(),
                                  std::filesystem::copy_options::recursive);
    }
}

} // namespace

ProvaDisegno::ProvaDisegno()
{
    CopiaCartellaProgramma(cartella.Percorso());
    ImpostaCartellaProgramma(cartella.Percorso());
    ImpostaLingua(LinguaItaliana);
    Vista = {};
    Impostazioni = {};
    CreaDatabaseDisegno();
    Database.NomeDisegnoCorrente.clear();
    DisegnoComeIlFile();
    LeggiImpostazioniStrumenti();
    LeggiImpostazioniCAD();
    // utente is a member, so it already stands behind Utente during the steps above. Whatever they
    // reported is dropped here, and a test finds only its own lines.
    utente.SvuotaRighe();
}

} // namespace korvine
