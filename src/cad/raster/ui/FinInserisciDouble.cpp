// Two values asked for at once, each checked by a type letter.
#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/raster/ui/Finestre.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Conversioni.h"
#include "platform/Format.h"

namespace korvine {
namespace {

// The letter counts in either case, and one that is not listed accepts any text, even an empty
// one.
bool ValoreAmmesso(QChar tipo, const QString& testo)
{
    switch (tipo.toUpper().unicode()) {
    case 'F': return LeggiMisura(testo).has_value();
    case 'D': return VerificaData(testo);
    case 'I': return VerificaIntero(testo);
    default: return true;
    }
}

} // namespace

// Asks until both values pass or the user gives up; valore1 and valore2 change only when true is
// returned.
bool InserisciDueValori(QChar tipo1, QString& valore1, QChar tipo2, QString& valore2, const QString& titolo,
                        const QString& messaggio, const QString& etichetta1, const QString& etichetta2)
{
    for (;;) {
        // A refused attempt starts again from the values passed in.
        QString primo = valore1;
        QString secondo = valore2;
        // Built again at each round, so its fields show the fresh copies.
        Dialogo f("FInserisciDouble", titolo);
        f.Componi({f.Scritta("Label1", messaggio), f.CampoTesto("Edit1", etichetta1, primo),
                   f.CampoTesto("Edit2", etichetta2, secondo)});
        if (!f.Esegui())
            return false;
        // Set by Cancel on either complaint; OK leads to another round.
        bool rinuncia = false;
        const auto ammesso = [&](QChar tipo, const QString& testo, const char* reclamo) {
            if (ValoreAmmesso(tipo, testo))
                return true;
            const QString avviso = Format(TraduciDizionario(reclamo), titolo) + '\n' +
                                   TraduciDizionario("Scegliere \"OK\" per reinserirlo oppure \"Annulla\" per uscire");
            if (MostraMessaggio(avviso, Pulsanti::OkAnnulla) != Risposta::Ok)
                rinuncia = true;
            return false;
        };
        // Each result is kept in its own variable, so the second value is checked, and complained
        // about, even when the first was refused. A single `&&` over the two calls would stop at
        // the first.
        const bool primoAmmesso = ammesso(tipo1, primo, "Il primo valore inserito in %s non e' ammesso!");
        const bool secondoAmmesso = ammesso(tipo2, secondo, "Il secondo valore inserito in %s non e' ammesso!");
        if (primoAmmesso && secondoAmmesso) {
            // Both are stored together: one good value beside a bad one changes nothing.
            valore1 = primo;
            valore2 = secondo;
            return true;
        }
        if (rinuncia)
            return false;
    }
}

} // namespace korvine
