// Fields of delimited text files, one record a line: quoted where the format can quote, and split back so.
#pragma once

#include <QStringList>

#include <vector>

namespace korvine {

/// Whether the text holds a CR or an LF, which would end the record early.
bool HaInterruzioneDiRiga(QStringView testo);

/// Enclosed in double quotes, its own doubled, where it holds the separator, a quote or a line break; else as it is.
QString CampoTraVirgolette(const QString& campo, QStringView separatore);

/// Splits at each separator outside double quotes. A field that begins with a quote ends at the next lone one, and a
/// doubled quote inside it stands for one; what follows the closing quote up to the separator is kept. A quote
/// elsewhere in a field is a plain letter, as in files that do not quote.
QStringList DividiCampiDelimitati(QStringView riga, QChar separatore);

/// A record of a delimited file, and the line, from 0, that it begins on.
struct RecordDelimitato {
    QString Testo;
    int Riga = 0;
};

/// The lines of a file joined into its records: a line break inside a quoted field belongs to the field, as GIS
/// programs read it, and joins the lines as "\n". Throws `Errore`, naming the line where it opens, for a quote that
/// the file never closes, as in a file cut short.
std::vector<RecordDelimitato> RecordDelimitati(const QStringList& righe, QChar separatore);

} // namespace korvine
