#include "platform/CampiDelimitati.h"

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
        while (inizio < riga.size() && Spazio(riga[inizio]) && riga[inizio] != separatore)
            ++inizio;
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
        if (i >= riga.size())
            return campi;
        ++i; // the separator
    }
}

} // namespace korvine
