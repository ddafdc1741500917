/*
 * Keeps the agreement as two raw string literals, one for each language, and cuts the one asked
 * for into lines at its line breaks. The wrapping typed in the literals is therefore the wrapping
 * that a caller receives: nothing here joins lines or breaks them again. The two texts hold the
 * same ten numbered clauses in the same order, and nothing checks that they agree, so a change to
 * a clause in one needs its counterpart in the other.
 */
#include "platform/Licenza.h"

namespace korvine {
namespace {

// The text starts right after the opening parenthesis and ends right before the closing one, so
// the list has no empty line at either end. The blank lines between the clauses are part of the
// text and reach the caller as empty strings. A parenthesis followed at once by a double quote
// would end the literal early.
constexpr const char* Italiano = R"(CONTRATTO DI LICENZA D'USO DI KORVINE

1. Oggetto. Questo contratto è tra l'utente e il
fornitore di Korvine. Riguarda il programma, le sue
librerie e i dati di esempio che lo accompagnano.
Installando o usando il programma l'utente lo
accetta; chi non lo accetta non deve installare il
programma.

2. Uso. L'utente può installare il programma sui
computer della propria azienda o del proprio
studio, usarlo per il proprio lavoro e per i propri
clienti e conservarne le copie di sicurezza
necessarie.

3. Dati dell'utente. I lavori, i disegni, le mappe
e le relazioni prodotti con il programma
appartengono all'utente. Il programma li conserva
in cartelle scelte dall'utente, al quale spetta
farne una copia di sicurezza.

4. Risultati. Coordinate, superfici, sesti di
impianto e file per le macchine dipendono dai dati
immessi e dal ricevitore usato. Vanno verificati in
campo prima di piantare, costruire, trattare una
coltura o farli valere in un atto.

5. Macchine. La guida assistita e il telecontrollo
aiutano l'operatore e non lo sostituiscono. Chi
conduce o comanda una macchina resta responsabile
del suo uso sicuro e conforme alla legge.

6. Altro software. Il programma usa librerie e può
avviare programmi di terzi. Ciascuno di essi è
regolato dalla propria licenza, che questo
contratto non modifica.

7. Aggiornamenti. Un aggiornamento è regolato da
questo contratto, salvo che ne abbia uno proprio.
Il fornitore non è tenuto a dare aggiornamenti o
assistenza, salvo diverso accordo scritto.

8. Garanzia. Nei limiti consentiti dalla legge il
programma è fornito così com'è, senza garanzia che
sia privo di difetti o adatto a uno scopo
particolare.

9. Responsabilità. Nei limiti consentiti dalla
legge il fornitore non risponde della perdita di
dati, raccolti o profitti, né di altri danni che
derivino dall'uso del programma o
dall'impossibilità di usarlo.

10. Diritti dell'utente. Nulla in questo contratto
limita i diritti inderogabili che la legge
riconosce all'utente, il quale può recedere in
qualunque momento rimuovendo il programma dai
propri computer.)";

// Here only the title is followed by a blank line and the clauses run on without one, so the two
// languages give lists of different lengths: a caller cannot match them line by line.
constexpr const char* Inglese = R"(KORVINE END-USER AGREEMENT

1. Subject. This agreement is between you and the supplier of
Korvine. It covers the program, its libraries and the example
data that come with it. By installing or using the program you
accept it; if you do not accept it, do not install the program.
2. Use. You may install the program on the computers of your
farm or practice, use it for your own work and for your clients,
and keep the copies that you need as a backup.
3. Your data. The jobs, drawings, maps and reports that you make
with the program are yours. The program keeps them in folders
that you choose. Keeping a backup of those folders is your
responsibility.
4. Results. Coordinates, areas, layouts and machine files depend
on the data that you enter and on the receiver that you use.
Check them in the field before you plant, build, treat a crop or
rely on them in a legal act.
5. Machines. Guidance and remote control assist the operator and
do not replace one. Whoever drives or commands a machine remains
responsible for using it safely and within the law.
6. Other software. The program uses libraries and can start
programs made by others. Each of those is governed by its own
licence, which this agreement does not change.
7. Updates. An update is covered by this agreement unless it
comes with one of its own. The supplier is not bound to provide
updates or support, except where that has been agreed in
writing.
8. Warranty. To the extent that the law allows, the program is
supplied as it is, without any warranty that it is free of
faults or fit for a particular purpose.
9. Liability. To the extent that the law allows, the supplier is
not liable for lost data, crops or profit, nor for any other
damage that arises from using the program or from being unable
to use it.
10. Your rights. Nothing here limits the rights that the law
gives you and that cannot be waived. You may end this agreement
at any time by removing the program from your computers.)";

} // namespace

QStringList TestoLicenza(bool italiano)
{
    // `QString` reads the bytes as UTF-8, which the accented letters of the Italian text need:
    // this source must stay in that encoding. `split` keeps empty parts by default, so "A\n\nB"
    // gives "A", "" and "B".
    return QString(italiano ? Italiano : Inglese).split('\n');
}

} // namespace korvine
