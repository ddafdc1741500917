/*
 * Quotes single fields for writing, splits a record into fields, and joins lines into records. To
 * read a file whose quoted fields may span lines, RecordDelimitati comes first and
 * DividiCampiDelimitati then splits each Testo. Both follow the same quoting rules, so a change to
 * one must be made in the other.
 */
#include "platform/CampiDelimitati.h"

#include "platform/Esito.h"
#include "platform/Traduttore.h"

namespace korvine {

namespace {

constexpr QChar Virgolette = u'"';

bool Spazio(QChar carattere)
{
    return carattere == u' ' || carattere == u'\t';
}

} // namespace

bool HaInterruzioneDiRiga(QStringView testo)
{
    return testo.contains(u'\n') || testo.contains(u'\r');
}

QString CampoTraVirgolette(const QString& campo, QStringView separatore)
{
    if (!campo.contains(separatore) && !campo.contains(Virgolette) && !HaInterruzioneDiRiga(campo))
        return campo;
    // The copy is needed because replace works in place. The field a"b becomes "a""b".
    return Virgolette + QString(campo).replace(Virgolette, QString("\"\"")) + Virgolette;
}

QStringList DividiCampiDelimitati(QStringView riga, QChar separatore)
{
    QStringList campi;
    QString campo;
    qsizetype i = 0;
    while (true) {
        // Blanks before an opening quote are the writer's padding.
        qsizetype inizio = i;
        // A tab can be both blank and separator, so the separator stops the skipping; otherwise
        // empty fields in tab-delimited lines would vanish.
        while (inizio < riga.size() && Spazio(riga[inizio]) && riga[inizio] != separatore)
            ++inizio;
        // Only a quoted field moves i past the blanks; an unquoted one keeps its leading blanks.
        if (inizio < riga.size() && riga[inizio] == Virgolette) {
            i = inizio + 1;
            while (i < riga.size()) {
                if (riga[i] == Virgolette) {
                    if (i + 1 < riga.size() && riga[i + 1] == Virgolette) {
                        campo += Virgolette;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                campo += riga[i++];
            }
        }
        while (i < riga.size() && riga[i] != separatore)
            campo += riga[i++];
        campi.append(std::exchange(campo, {}));
        // Checked after the append, so an empty line gives one empty field, and "a;" split at ";"
        // gives "a" and an empty field.
        if (i >= riga.size())
            return campi;
        ++i; // the separator
    }
}

std::vector<RecordDelimitato> RecordDelimitati(const QStringList& righe, QChar separatore)
{
    // The same reading of quotes as `DividiCampiDelimitati`, carried from line to line: a quote opens a field only
    // where the field begins, past its blanks, and a doubled one inside stands for a letter.
    std::vector<RecordDelimitato> record;
    bool dentro = false;
    for (int i = 0; i < righe.size(); ++i) {
        const QString& riga = righe[i];
        if (dentro)
            record.back().Testo += u'\n' + riga;
        else
            record.push_back({riga, i});
        // A line that continues a quoted field does not begin a field. The lines a;"b and c";d
        // become one record with Riga 0.
        bool inizio = !dentro;
        for (qsizetype k = 0; k < riga.size(); ++k) {
            const QChar c = riga[k];
            if (dentro) {
                if (c != Virgolette)
                    continue;
                if (k + 1 < riga.size() && riga[k + 1] == Virgolette)
                    ++k;
                else
                    dentro = false;
            } else if (c == separatore) {
                // Tested before Spazio, since a tab separator would otherwise pass as padding and
                // the next quote would not open a field.
                inizio = true;
            } else if (inizio && c == Virgolette) {
                dentro = true;
                inizio = false;
            } else if (!Spazio(c)) {
                inizio = false;
            }
        }
    }
    // No record is added while a quote is open, so the last one is where it opened. Riga counts
    // from 0, the message from 1.
    if (dentro)
        throw Errore(TraduciFormato("Riga %d: le virgolette aperte non si chiudono", record.back().Riga + 1));
    return record;
}

} // namespace korvine
