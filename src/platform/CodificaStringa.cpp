#include "platform/CodificaStringa.h"

#include "platform/Codifica.h"

#include <QRandomGenerator>

namespace korvine {

namespace {

// A scrambled text is the marker, the key digit, "_", the body and the tail.
constexpr QByteArrayView Marcatore = "#KV#";
constexpr QByteArrayView Coda = "#!";
constexpr qsizetype InizioCorpo = Marcatore.size() + 2;
constexpr int ChiaveMassima = 8;

// Digits move down to the codes 14 to 30, which no other printable character reaches.
constexpr int ScartoCifre = 26;
constexpr int ScartoAltri = 8;

bool Cifra(int codice)
{
    return codice >= '0' && codice <= '9';
}

QByteArray Mescola(const QByteArray& chiaro)
{
    const int chiave = QRandomGenerator::global()->bounded(1, ChiaveMassima + 1);
    QByteArray mescolato = Marcatore.toByteArray() + QByteArray::number(chiave) + '_';
    for (const char codice : chiaro)
        mescolato += char(codice - chiave + (Cifra(codice) ? -ScartoCifre : ScartoAltri));
    return mescolato.append(Coda);
}

QByteArray Ripristina(const QByteArray& mescolato)
{
    if (!mescolato.startsWith(Marcatore) || mescolato.size() < InizioCorpo + Coda.size())
        return {};
    const int chiave = mescolato[Marcatore.size()] - '0';
    QByteArray chiaro = mescolato.sliced(InizioCorpo).chopped(Coda.size());
    for (char& codice : chiaro)
        codice = char(codice + chiave + (Cifra(codice + chiave + ScartoCifre) ? ScartoCifre : -ScartoAltri));
    return chiaro;
}

} // namespace

QString CodificaStringa(const QString& testo, ModoCodifica modo)
{
    return DaAnsi(modo == ModoCodifica::Codifica ? Mescola(InAnsi(testo)) : Ripristina(InAnsi(testo)));
}

} // namespace korvine
