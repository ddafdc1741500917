/*
 * Sends finished pages to a printer or into a PDF file and tells the user about what failed or is
 * missing. `StampaPagine` chooses by the printer's name; for a PDF it asks for the file and hands
 * over to `CreaPDF`. Both ways warn about letters without a glyph only after success, and
 * `CreaPDF` does so itself, so `StampaPagine` leaves that warning to it.
 */
#include "cad/printing/Uscita.h"

#include "cad/core/Messaggi.h"
#include "platform/Documenti.h"
#include "platform/Percorsi.h"
#include "platform/Segreti.h"

namespace korvine {

namespace {

// Serves both to look the secret up and to name its variable in the message, which keeps the two
// in step.
constexpr char SegretoPDF[] = "PasswordProprietarioPDF";

/// Names the letters that no installed font holds, which a print of the pages leaves blank.
void AvvisaLettereSenzaGlifo(const Pagine& pagine)
{
    if (const QString mancanti = LettereSenzaGlifo(pagine); !mancanti.isEmpty())
        MostraMessaggio(
            TraduciFormato("Nessun carattere installato ha queste lettere, che sono rimaste in bianco: %s", mancanti),
            Pulsanti::Ok, IconaMessaggio::Avviso);
}

/// Once a run: with no keychain to hold the owner password and no variable to stand in for it, every PDF goes out
/// open to changes.
void AvvisaSenzaPassword(const QString& percorso)
{
    static bool avvisato = false;
    // The order of the tests matters: a call that finds a keychain does not use up the single
    // warning.
    if (!PortachiaviDisponibile() && !std::exchange(avvisato, true))
        ScriviMessaggio(TraduciFormato("Il PDF %s non è protetto da modifiche: non c'è un portachiavi di sistema che "
                                       "ne tenga la password del proprietario, né la variabile %s",
                                       NomeDelFile(percorso), VariabileDelSegreto(SegretoPDF)));
}

} // namespace

Risultato<bool> StampaPagine(const Pagine& pagine, const QString& stampante)
{
    Esito esito;
    if (stampante == StampantePDF) {
        const auto file = ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                                      .Titolo = TraduciDizionario("Salva PDF"),
                                      .Filtro = TraduciDizionario("File PDF|*.PDF|Tutti i file|*.*"),
                                      .Estensione = "pdf"});
        // Choosing no file is not an error: the caller gets false, while a failure carries its
        // reason.
        if (!file)
            return false;
        esito = CreaPDF(*file, pagine);
    } else {
        {
            // The inner block ends the `Clessidra` before any message box opens.
            const Clessidra clessidra;
            esito = InviaAllaStampante(pagine, stampante);
        }
        if (esito)
            AvvisaLettereSenzaGlifo(pagine);
    }
    if (!esito)
        return Errore(esito.Motivo());
    return true;
}

Esito CreaPDF(const QString& percorso, const Pagine& pagine)
{
    Esito esito;
    const std::optional<QString> password = LeggiSegreto(SegretoPDF);
    {
        const Clessidra clessidra;
        esito = ScriviPDF(percorso, pagine, password.value_or(QString()));
    }
    // A missing secret does not stop the PDF, and the notice waits for success so that it names a
    // file that was written.
    if (esito && !password)
        AvvisaSenzaPassword(percorso);
    if (esito)
        AvvisaLettereSenzaGlifo(pagine);
    return esito;
}

void ApriPDF(const QString& percorso)
{
    const EsitoApertura esito = ApriDocumento(percorso);
    // A missing program has its own text, other failures show the reason from `MotivoApertura`,
    // and success shows nothing.
    if (esito == EsitoApertura::NessunProgramma)
        MostraMessaggio(TraduciStringa("Adobe Acrobat Reader non e' installato."));
    else if (esito != EsitoApertura::Aperto)
        MostraErrore(MotivoApertura(esito));
}

void MostraErroreStampa(const QString& motivo)
{
    MostraErrore(TraduciFormato("Errore durante la stampa\n(%s)", motivo));
}

} // namespace korvine
