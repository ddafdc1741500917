/*
 * Reads a script as a row of steps, skipping blank lines and comments, and offers helpers that
 * take a step's arguments apart. `Prossimo` reads ahead and holds one step, which `Prendi` hands
 * over and clears. Both get their text from `LeggiRiga`, which keeps the line count. The helpers
 * shorten the text they are given, so a caller can peel off words and options in turn.
 */
#include "drive-src/Copione.h"

#include <QRegularExpression>

#include <cmath>

namespace korvine::guida {

namespace {

/// Replaces each ${NAME} that the environment knows.
QString ConVariabili(const QString& testo)
{
    static const QRegularExpression variabile(R"(\$\{(\w+)\})");
    QString risultato = testo;
    // The matches come from the untouched text while the copy changes. An unknown name is replaced
    // by itself and so stays visible.
    for (const QRegularExpressionMatch& trovata : variabile.globalMatch(testo))
        risultato.replace(trovata.captured(),
                          qEnvironmentVariable(qPrintable(trovata.captured(1)), trovata.captured()));
    return risultato;
}

} // namespace

const Passo* Copione::Prossimo()
{
    while (!m_prossimo) {
        const std::optional<QString> riga = LeggiRiga();
        if (!riga)
            return nullptr;
        QString resto = riga->trimmed();
        if (resto.isEmpty() || resto.startsWith('#'))
            continue;
        // The braces are evaluated from left to right: the verb is cut from `resto` before the
        // arguments are read from it. Variables are replaced in the arguments only.
        m_prossimo = Passo{.Riga = m_riga, .Verbo = StaccaParola(resto).toLower(), .Argomenti = ConVariabili(resto)};
        if ((m_prossimo->Verbo == "python" || m_prossimo->Verbo == "until") && resto.isEmpty())
            m_prossimo->Blocco = LeggiBlocco();
    }
    return &*m_prossimo;
}

std::optional<Passo> Copione::Prendi()
{
    Prossimo();
    // Leaves nothing held, so the next call reads on. At the end of the script it gives nothing.
    return std::exchange(m_prossimo, std::nullopt);
}

std::optional<QString> Copione::LeggiRiga()
{
    std::string riga;
    if (!std::getline(m_ingresso, riga))
        return std::nullopt;
    // Blank lines, comments and block lines count too, so a step's number matches the file.
    ++m_riga;
    return QString::fromStdString(riga).remove(QChar::ByteOrderMark).remove('\r');
}

QString Copione::LeggiBlocco()
{
    QString blocco;
    // The lines keep their indentation, which Python needs, and their variables. A missing `end`
    // takes the rest of the script.
    for (auto riga = LeggiRiga(); riga && riga->trimmed() != "end"; riga = LeggiRiga())
        blocco += *riga + '\n';
    return blocco;
}

QString SenzaVirgolette(const QString& testo)
{
    // The second quote must be the last character, so `"a" "b"` stays whole, and so does a lone
    // quote.
    const bool racchiuso = testo.startsWith('"') && testo.indexOf('"', 1) == testo.size() - 1;
    return racchiuso ? testo.mid(1, testo.size() - 2) : testo;
}

QString StaccaParola(QString& testo)
{
    // From `"My file" 1` this takes My file and leaves 1. An unclosed quote counts as part of a
    // plain word.
    static const QRegularExpression prima(R"(^\s*("[^"]*"|\S*)\s*)");
    const QRegularExpressionMatch trovata = prima.match(testo);
    const QString parola = trovata.captured(1);
    testo = testo.mid(trovata.capturedLength());
    return SenzaVirgolette(parola);
}

bool StaccaOpzione(QString& testo, const QString& parola)
{
    // The blank before the word is required, so a text that is only `parola` stays as it is.
    if (!testo.endsWith(' ' + parola, Qt::CaseInsensitive))
        return false;
    testo = testo.chopped(parola.size()).trimmed();
    return true;
}

QList<double> Numeri(const QString& testo, int quanti)
{
    QList<double> numeri;
    for (const QString& campo : QString(testo).replace(',', ' ').simplified().split(' ', Qt::SkipEmptyParts)) {
        bool valido = false;
        numeri << campo.toDouble(&valido);
        if (!valido || !std::isfinite(numeri.last()))
            throw Fallimento{'"' + campo + "\" is not a number"};
    }
    if (numeri.size() != quanti)
        throw Fallimento{QString("this step takes %1 number(s)").arg(quanti)};
    return numeri;
}

} // namespace korvine::guida
