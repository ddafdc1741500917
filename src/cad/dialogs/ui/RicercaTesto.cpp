/*
 * Finds and replaces text in an editor and jumps to a line by number. The searched text, its
 * replacement and the two search options are members, so they carry over from one dialog to the
 * next and let a search be repeated without asking. CercaDa does the searching for both tasks:
 * finding starts after the current selection, replacing starts at its beginning. The editor's own
 * cursor holds the position between one step and the next.
 */
#include "cad/dialogs/ui/RicercaTesto.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"

#include <QSpinBox>
#include <QTextBlock>
#include <QTextEdit>

namespace korvine {

namespace {
// The longest selection, in characters, that Sostituisci proposes as the text to find.
constexpr int SelezioneProponibile = 29;
}

Elemento RicercaTesto::CampoCercato(Dialogo& f)
{
    return f.CampoTesto("Cercato", "Trova:", m_cercato).Larghezza(32);
}

Elemento RicercaTesto::Opzioni(Dialogo& f)
{
    return f.Pila({f.Spunta("ParoleIntere", "Solo parole intere", m_paroleIntere),
                   f.Spunta("Maiuscole", "Maiuscole/minuscole", m_maiuscole)});
}

// Searches forward to the end of the document without wrapping round. A null cursor means that
// nothing was found.
QTextCursor RicercaTesto::CercaDa(int posizione) const
{
    QTextDocument::FindFlags opzioni;
    opzioni.setFlag(QTextDocument::FindWholeWords, m_paroleIntere);
    opzioni.setFlag(QTextDocument::FindCaseSensitively, m_maiuscole);
    return m_testo.document()->find(m_cercato, posizione, opzioni);
}

bool RicercaTesto::SelezionaProssimo()
{
    // Starting from the end of the selection skips the match already selected, which would
    // otherwise be found again.
    const QTextCursor trovato = CercaDa(m_testo.textCursor().selectionEnd());
    if (trovato.isNull())
        return false;
    m_testo.setTextCursor(trovato);
    m_ripetibile = true;
    return true;
}

void RicercaTesto::Trova()
{
    Dialogo f("FinTrova", "Trova");
    f.Componi({CampoCercato(f), Opzioni(f)},
              {f.PulsanteOk("TrovaButton", "Trova successivo").AttivoSe([this] { return !m_cercato.isEmpty(); }),
               f.PulsanteAnnulla()});
    // Puts the focus on the search text, so typing can start at once.
    f.Attiva("Cercato");
    if (f.Esegui())
        RipetiTrova();
}

void RicercaTesto::RipetiTrova()
{
    if (!SelezionaProssimo())
        MostraMessaggio(TraduciFormato("Testo %s non trovato", m_cercato));
}

bool RicercaTesto::SostituisciProssimo(QTextCursor& cursore) const
{
    // Starting from the beginning of the selection makes a match that was just found the one
    // replaced. With "ab ab" and the first "ab" selected, the search starts at 0 and takes that
    // one.
    const QTextCursor trovato = CercaDa(cursore.selectionStart());
    if (trovato.isNull())
        return false;
    cursore = trovato;
    // Inserting replaces the match and leaves the cursor after the new text with nothing selected.
    // The next search starts there, so replacing "a" with "aa" does not meet its own result and
    // the loop in SostituisciTutto ends.
    cursore.insertText(m_sostituto);
    return true;
}

bool RicercaTesto::SostituisciUno()
{
    // textCursor() returns a copy, so the moved cursor has to be set back on the editor.
    QTextCursor cursore = m_testo.textCursor();
    const bool trovato = SostituisciProssimo(cursore);
    m_testo.setTextCursor(cursore);
    return trovato;
}

void RicercaTesto::SostituisciTutto()
{
    const Clessidra clessidra;
    QTextCursor cursore = m_testo.textCursor();
    // The edit block joins all the replacements into a single undo step. The loop runs from the
    // start of the current selection to the end of the document.
    cursore.beginEditBlock();
    while (SostituisciProssimo(cursore)) {
    }
    cursore.endEditBlock();
    m_testo.setTextCursor(cursore);
}

void RicercaTesto::Sostituisci()
{
    // The selection is proposed when no search text is remembered yet and it has at most 29
    // characters.
    if (const QString scelto = m_testo.textCursor().selectedText();
        m_cercato.isEmpty() && scelto.size() <= SelezioneProponibile)
        m_cercato = scelto;
    Dialogo f("FinSostituisci", "Sostituisci");
    bool mancato = false;
    // A step gives whether the window stays open.
    const auto pulsante = [&](const QString& nome, const Didascalia& didascalia, const Condizione& passo) {
        // `passo` is captured by value because the handler outlives the call that builds the
        // button, whereas `f` lasts until the function returns.
        const auto esegui = [&f, passo] {
            if (!passo())
                f.accept();
        };
        return f.Pulsante(nome, didascalia, esegui).AttivoSe([this] { return !m_cercato.isEmpty(); });
    };
    const auto uno = [&] {
        mancato = !SostituisciUno();
        return !mancato;
    };
    // Returning false closes the window once everything has been replaced.
    const auto tutto = [this] {
        SostituisciTutto();
        return false;
    };
    f.Componi({CampoCercato(f), f.CampoTesto("Sostituto", "Sostituisci con:", m_sostituto), Opzioni(f)},
              {Dialogo::Predefinito(pulsante("TrovaButton", TraduciDizionario("Trova successivo"),
                                             [this] { return SelezionaProssimo(); })),
               pulsante("SostituisciButton", TraduciDizionario("Sostituisci"), uno),
               pulsante("TuttoButton", TraduciDizionario("Sostituisci tutto"), tutto),
               f.PulsanteAnnulla("ChiudiButton", "Chiudi")});
    EseguiModale(f);
    // The message waits until the window has closed, which is why the miss is kept in a variable.
    if (mancato)
        MostraMessaggio(TraduciFormato("Testo %s non trovato.", m_cercato));
}

void RicercaTesto::VaiAllaRiga()
{
    const int righe = m_testo.document()->blockCount();
    int riga = 1;
    QSpinBox* campo = nullptr;
    Dialogo f("FinVaiAllaRiga", "Vai alla riga");
    f.Componi({f.Contatore("Riga", "Inserire il numero della riga:", riga, 1, 999'999'999)
                   .Larghezza(11)
                   .In(campo)
                   .Unita(Format(TraduciPerModulo("(da 1 a %s)"), righe))});
    // `campo` is null until Componi has built the counter and stored it there, so this cannot come
    // earlier.
    campo->selectAll();
    // The counter accepts numbers beyond the document, and these lead to the last line: 500 in a
    // text of 120 lines gives block 119, as blocks count from 0.
    if (EseguiModale(f) == QDialog::Accepted)
        m_testo.setTextCursor(QTextCursor(m_testo.document()->findBlockByNumber(std::min(riga, righe) - 1)));
}

} // namespace korvine
