#include "platform/JsonRighe.h"

#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// Whether the text before the line's first colon, without quotes, braces and commas and then trimmed, is the key.
/// Compared in place: the machines' settings look up dozens of keys among their lines.
bool HaChiave(QStringView riga, QStringView chiave)
{
    const QStringView prima = riga.first(std::max<qsizetype>(riga.indexOf(u':'), 0));
    const auto tenuto = [](QChar c) { return c != u'"' && c != u'{' && c != u','; };
    const auto vuoto = [&](QChar c) { return !tenuto(c) || c <= u' '; };
    qsizetype inizio = 0;
    qsizetype fine = prima.size();
    while (inizio < fine && vuoto(prima[inizio]))
        ++inizio;
    while (fine > inizio && vuoto(prima[fine - 1]))
        --fine;
    qsizetype uguali = 0;
    for (qsizetype i = inizio; i < fine; ++i)
        if (tenuto(prima[i]) && (uguali == chiave.size() || prima[i] != chiave[uguali++]))
            return false;
    return uguali == chiave.size();
}

/// The first line with a colon that `trovata` takes.
template <class Condizione>
const QString* RigaDelMembro(const QStringList& righe, const Condizione& trovata)
{
    const auto riga = std::ranges::find_if(righe, [&](const QString& r) { return r.contains(u':') && trovata(r); });
    return riga == righe.end() ? nullptr : &*riga;
}

/// What follows the first colon of the key's line.
QString ValoreGrezzo(const QString& chiave, const QStringList& righe, bool ancheParziale)
{
    const QString* membro = RigaDelMembro(righe, [&](const QString& riga) { return HaChiave(riga, chiave); });
    if (!membro && ancheParziale)
        membro = RigaDelMembro(righe, [&](const QString& riga) { return riga.contains(chiave); });
    if (!membro)
        return {};
    const QString valore = TagliaSpazi(membro->section(u':', 1));
    return valore.endsWith(u',') ? TagliaSpazi(valore.chopped(1)) : valore;
}

QString SenzaVirgolette(QString valore)
{
    const qsizetype ultima = valore.lastIndexOf(u'"');
    return valore.startsWith(u'"') && ultima > 0 ? valore.sliced(1, ultima - 1) : valore.remove(u'"');
}

QString Membro(const QString& chiave, const QString& valore)
{
    return u'"' + chiave + "\" : " + valore;
}

} // namespace

QString TrovaValoreEsatto(const QString& chiave, const QStringList& righe)
{
    return SenzaVirgolette(ValoreGrezzo(chiave, righe, false));
}

QString TrovaValore(const QString& chiave, const QStringList& righe)
{
    return TagliaSpazi(SenzaVirgolette(ValoreGrezzo(chiave, righe, true)));
}

QStringList TrovaArray(const QString& chiave, const QStringList& righe)
{
    // A text element keeps the commas between its quotes, and comes without them, as `TrovaValore` gives one.
    QStringList elementi = DividiCampiDelimitati(ValoreGrezzo(chiave, righe, true).remove(u'[').remove(u']'), u',');
    for (QString& elemento : elementi)
        elemento = TagliaSpazi(elemento);
    return elementi;
}

QString ElaboraStringa(const QString& chiave, const QString& testo)
{
    return Membro(chiave, u'"' + testo + u'"');
}

QString ElaboraIntero(const QString& chiave, int numero)
{
    return Membro(chiave, QString::number(numero));
}

QString ElaboraValore(const QString& chiave, int decimali, double valore)
{
    return Membro(chiave, TestoDecimali(valore, decimali));
}

QString ElaboraBooleano(const QString& chiave, bool valore)
{
    return Membro(chiave, valore ? "true" : "false");
}

QStringList ElaboraLista(const QStringList& membri)
{
    QStringList righe{"{"};
    for (qsizetype i = 0; i < membri.size(); ++i)
        righe += "    " + membri[i] + (i + 1 < membri.size() ? "," : "");
    return righe << "}";
}

} // namespace korvine
