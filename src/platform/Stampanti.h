// The host's printers and their sheets, and the PDF printer that is always there.
#pragma once

#include "platform/Pagine.h"

#include <QPageSize>
#include <QStringList>

class QPrinter;
class QTextDocument;
class QWidget;

namespace korvine {

inline const QString StampantePDF = QStringLiteral("PDFCreator");

/// Which printer prints, and on what.
struct SceltaStampante {
    QString Nome = StampantePDF;
    QPageSize Formato{QPageSize::A4};
    bool Orizzontale = false;
};

struct InfoStampante {
    QString Driver;
    QString Percorso;
    QList<QPageSize> Formati; ///< Never empty.
};

/// The print queues, then `StampantePDF`.
QStringList ElencoStampanti();
InfoStampante DescriviStampante(const QString& nome);

/// The program's current printer, which the print dialogs share: at first the host's default, or else the PDF one.
SceltaStampante& StampanteCorrente();

/// Takes the printer of that name, and its own format when it lacks the chosen one. False, with nothing changed, when
/// there is no such printer.
bool SelezionaStampante(SceltaStampante& scelta, const QString& nome);

/// The host's page set-up dialog, for format and orientation.
void ImpostaPagina(SceltaStampante& scelta, QWidget* padre);

Foglio FoglioDi(const SceltaStampante& scelta);

/// Prints on a queue, on sheets of the size that the pages were recorded for.
Esito InviaAllaStampante(const Pagine& pagine, const QString& nome);

/// Prints a text document page for page as `ImpaginaDocumento` sets it. Where the printer would write a PDF file
/// itself, as after "print to file", the program writes it as it writes every PDF and every file: a disk that fills
/// leaves the old file, and says why.
Esito StampaDocumento(QPrinter& stampante, const QTextDocument& documento);

/// A failure leaves the old file. With a password that is not blank, anyone can read, print and copy the document
/// but only the owner can change it.
Esito ScriviPDF(const QString& percorso, const Pagine& pagine, const QString& passwordProprietario = {});

} // namespace korvine
