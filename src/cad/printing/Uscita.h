// Where recorded pages go: to a printer or into a PDF file.
#pragma once

#include "platform/Stampanti.h"

namespace korvine {

/// Prints under the hourglass. The PDF printer first asks for a file name; the value is false when the user gives none.
/// Once printed, letters that no installed font holds, which came out blank, are named.
Risultato<bool> StampaPagine(const Pagine& pagine, const QString& stampante);

/// Writes the PDF under the hourglass, protected by the secret `PasswordProprietarioPDF` when that is set; with no
/// keychain to hold it and no variable for it, the message list says so, once a run. Once it is written, letters that
/// no installed font holds, which came out blank, are named.
Esito CreaPDF(const QString& percorso, const Pagine& pagine);

/// Opens the file in the desktop's viewer, or says that there is none.
void ApriPDF(const QString& percorso);

/// The box "Errore durante la stampa", with the reason.
void MostraErroreStampa(const QString& motivo);

} // namespace korvine
