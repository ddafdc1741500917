/*
 * Prints a document to PDF through the real dialog, then prints again under a file size limit that
 * makes writing fail. The failed run must report the system's reason, leave the old PDF unchanged
 * and leave no other file in the folder.
 */
#include "cad/dialogs/ui/StampaEditor.h"

#include "platform/Stampanti.h"
#include "support/Figlio.h"
#include "support/Operatore.h"
#include "support/ProvaDisegno.h"

#include <QDir>
#include <QTextDocument>

namespace korvine {
namespace {

using StampaEditor = ProvaDisegno;

TEST_F(StampaEditor, APdfThatTheDiskCutsShortLeavesTheOldFileAndSaysWhy)
{
    const QTextDocument documento(QString("Filare %1 della vigna\n").repeated(2000).arg(7));
    ASSERT_TRUE(QDir().mkpath(cartella.Percorso("pdf")));
    const QString pdf = cartella.Percorso("pdf/nota.pdf");
    const auto stampa = [&] {
        // The answers must be in place before the call below, which opens the dialog.
        const RisposteModali risposte{[&](const Operatore& finestra) {
            EXPECT_TRUE(finestra.Imposta("CBStampante", StampantePDF) && finestra.Imposta("CBFilePDF", pdf) &&
                        finestra.Premi("StampaButton"));
        }};
        StampaDocumentoEditor(documento, "nota.txt");
    };
    stampa();
    const EsitoFiglio testo = EseguiFiglio("pdftotext", {pdf, "-"}, {});
    ASSERT_EQ(testo.Codice, 0) << testo.Errori.toStdString();
    EXPECT_TRUE(testo.Uscita.contains("Filare 7 della vigna"));
    const QByteArray vecchio = cartella.Leggi("pdf/nota.pdf");

    utente.Risposte = {Risposta::Si}; // to write over it
    {
        // Half the size of the first PDF is sure to be too little for the same text. The limit
        // ends with this block.
        const LimiteDimensioneFile limite(vecchio.size() / 2);
        stampa();
    }
    ASSERT_FALSE(utente.Finestre.isEmpty());
    EXPECT_TRUE(utente.Finestre.last().contains(qt_error_string(EFBIG))) << utente.Finestre.last().toStdString();
    EXPECT_TRUE(cartella.Leggi("pdf/nota.pdf") == vecchio);
    // Hidden files are listed too, so a leftover temporary file would show.
    EXPECT_EQ(QDir(cartella.Percorso("pdf")).entryList(QDir::Files | QDir::Hidden), QStringList("nota.pdf"));
}

} // namespace
} // namespace korvine
