#include "platform/Testo.h"

#include <algorithm>

namespace korvine {

namespace {

char16_t Maiuscola(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    return codice >= u'a' && codice <= u'z' ? codice - (u'a' - u'A') : codice;
}

char16_t Minuscola(QChar carattere)
{
    const char16_t codice = carattere.unicode();
    return codice >= u'A' && codice <= u'Z' ? codice + (u'a' - u'A') : codice;
}

QString Campo(const QString& testo, QStringView separatore, qsizetype salto, int numero)
{
    if (numero < 1)
        return {};
    qsizetype inizio = 0;
    qsizetype fine = testo.indexOf(separatore);
    while (--numero > 0) {
        if (fine < 0)
            return {};
        inizio = fine + salto;
        fine = testo.indexOf(separatore, inizio);
    }
    return testo.mid(inizio, fine < 0 ? -1 : fine - inizio);
}

} // namespace

QStringView VistaSenzaSpazi(QStringView testo)
{
    while (!testo.isEmpty() && testo.front() <= u' ')
        testo = testo.sliced(1);
    while (!testo.isEmpty() && testo.back() <= u' ')
        testo.chop(1);
    return testo;
}

QString TagliaSpazi(const QString& testo)
{
    const QStringView tagliato = VistaSenzaSpazi(testo);
    return tagliato.size() == testo.size() ? testo : tagliato.toString();
}

QString ConvertiMaiuscolo(QString testo)
{
    std::ranges::transform(testo, testo.begin(), Maiuscola);
    return testo;
}

QString ChiaveNome(const QString& testo)
{
    return ConvertiMaiuscolo(TagliaSpazi(testo));
}

QString CapitalizzaParole(const QString& testo)
{
    QString parole = TagliaSpazi(testo);
    QChar precedente = u' ';
    for (QChar& carattere : parole) {
        carattere = precedente == u' ' ? Maiuscola(carattere) : Minuscola(carattere);
        precedente = carattere;
    }
    return parole;
}

int ConfrontaSenzaCaso(const QString& a, const QString& b)
{
    const auto [inA, inB] = std::ranges::mismatch(a, b, {}, Maiuscola, Maiuscola);
    if (inA == a.end() || inB == b.end())
        return (inA != a.end()) - (inB != b.end());
    return Maiuscola(*inA) - Maiuscola(*inB);
}

bool UgualiSenzaCaso(const QString& a, const QString& b)
{
    return a.size() == b.size() && ConfrontaSenzaCaso(a, b) == 0;
}

QString CampoStringa(const QString& testo, int numero, const QString& separatore)
{
    return Campo(testo, separatore.isEmpty() ? QStringView(u",") : QStringView(separatore), 1, numero);
}

QString EstraiCampo(const QString& testo, const QString& separatore, int numero)
{
    if (separatore.isEmpty())
        return numero == 1 ? testo : QString();
    return Campo(testo, separatore, separatore.size(), numero);
}

QString CentraStringa(const QString& testo, int larghezza, QChar riempimento)
{
    const qsizetype margine = std::max<qsizetype>(0, (larghezza - testo.size()) / 2);
    return AllineaASinistra(QString(margine, riempimento) + testo, larghezza, riempimento);
}

QString AllineaADestra(const QString& testo, int larghezza, QChar riempimento)
{
    return testo.rightJustified(std::max(0, larghezza), riempimento, true);
}

QString AllineaASinistra(const QString& testo, int larghezza, QChar riempimento)
{
    return testo.leftJustified(std::max(0, larghezza), riempimento, true);
}

QString SostituisciTesto(const QString& testo, const QString& cercato, const QString& sostituto,
                         const OpzioniSostituzione& opzioni)
{
    if (cercato.isEmpty())
        return testo;
    const auto forma = [&](const QString& t) { return opzioni.DistingueMaiuscole ? t : ConvertiMaiuscolo(t); };
    const QString dove = forma(testo);
    const QString cosa = forma(cercato);
    const QString nuovo = forma(sostituto);

    QString risultato;
    qsizetype copiati = 0;
    int trovate = 0;
    int sostituite = 0;
    for (qsizetype posizione = dove.indexOf(cosa); posizione >= 0 && sostituite < opzioni.Massimo;
         posizione = dove.indexOf(cosa, posizione + cosa.size())) {
        if (++trovate < opzioni.Prima)
            continue;
        risultato.append(QStringView(testo).sliced(copiati, posizione - copiati)).append(nuovo);
        copiati = posizione + cosa.size();
        ++sostituite;
    }
    return risultato.append(QStringView(testo).sliced(copiati));
}

bool IniziaConCifra(const QString& testo)
{
    return !testo.isEmpty() && CifraAscii(testo.front());
}

bool IniziaConLettera(const QString& testo)
{
    return !testo.isEmpty() && Maiuscola(testo.front()) != Minuscola(testo.front());
}

QString FiltraCifre(QString testo)
{
    return testo.removeIf([](QChar carattere) { return !CifraAscii(carattere) && carattere != u'.'; });
}

} // namespace korvine
