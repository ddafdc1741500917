#include "platform/JsonRighe.h"

#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

bool HaChiave(const QString& riga, const QString& chiave)
{
    return TagliaSpazi(riga.section(u':', 0, 0).remove(u'"').remove(u'{').remove(u',')) == chiave;
}

/// What follows the first colon of the key's line.
QString ValoreGrezzo(const QString& chiave, const QStringList& righe, bool ancheParziale)
{
    const QStringList membri = righe.filter(u":");
    auto membro = std::ranges::find_if(membri, [&](const QString& riga) { return HaChiave(riga, chiave); });
    if (membro == membri.end() && ancheParziale)
        membro = std::ranges::find_if(membri, [&](const QString& riga) { return riga.contains(chiave); });
    if (membro == membri.end())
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
    QStringList elementi = ValoreGrezzo(chiave, righe, true).remove(u'[').remove(u']').split(u',');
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
