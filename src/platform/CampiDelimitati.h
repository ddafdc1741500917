// Fields of delimited text files, one record a line: quoted where the format can quote, and split back so.
#pragma once

#include <QStringList>

namespace korvine {

/// Whether the text holds a CR or an LF, which would end the record early.
bool HaInterruzioneDiRiga(QStringView testo);

/// Enclosed in double quotes, its own doubled, where it holds the separator, a quote or a line break; else as it is.
QString CampoTraVirgolette(const QString& campo, QStringView separatore);

/// Splits at each separator outside double quotes. A field that begins with a quote ends at the next lone one, and a
/// doubled quote inside it stands for one; what follows the closing quote up to the separator is kept. A quote
/// elsewhere in a field is a plain letter, as in files that do not quote.
QStringList DividiCampiDelimitati(QStringView riga, QChar separatore);

} // namespace korvine
