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

/// Where each line of the text begins, and where the text ends.
std::vector<qsizetype> InizioRighe(const QByteArray& testo)
{
    std::vector<qsizetype> inizi{0};
    for (qsizetype a = testo.indexOf('\n'); a >= 0; a = testo.indexOf('\n', a + 1))
        inizi.push_back(a + 1);
    if (inizi.back() != testo.size())
        inizi.push_back(testo.size());
    return inizi;
}

/// The line without its break. The bytes are taken one to one, so that places in it are places in the text.
QString Riga(const QByteArray& testo, qsizetype inizio, qsizetype fine)
{
    QByteArrayView riga = QByteArrayView(testo).sliced(inizio, fine - inizio);
    while (riga.endsWith('\n') || riga.endsWith('\r'))
        riga.chop(1);
    return QString::fromLatin1(riga);
}

bool Spazio(QChar c)
{
    return c == u' ' || c == u'\t';
}

/// Sets the value on the member's own line; false when no line has that key.
bool SostituisciValore(QByteArray& testo, const MembroNuovo& membro)
{
    const std::vector<qsizetype> inizi = InizioRighe(testo);
    for (std::size_t i = 0; i + 1 < inizi.size(); ++i) {
        const QString riga = Riga(testo, inizi[i], inizi[i + 1]);
        if (!riga.contains(u':') || !HaChiave(riga, membro.Chiave))
            continue;
        qsizetype inizio = riga.indexOf(u':') + 1;
        while (inizio < riga.size() && Spazio(riga[inizio]))
            ++inizio;
        // A text to its closing quote; anything else to the comma, brace or blank that ends it.
        qsizetype fine = inizio;
        if (fine < riga.size() && riga[fine] == u'"') {
            const qsizetype chiusa = riga.indexOf(u'"', fine + 1);
            fine = chiusa < 0 ? riga.size() : chiusa + 1;
        }
        while (fine < riga.size() && !Spazio(riga[fine]) && riga[fine] != u',' && riga[fine] != u'}')
            ++fine;
        testo.replace(inizi[i] + inizio, fine - inizio, membro.Valore.toUtf8());
        return true;
    }
    return false;
}

/// Adds the members before the closing brace, or at the end with one of their own where the file has none.
void AggiungiMembri(QByteArray& testo, const std::vector<MembroNuovo>& membri)
{
    if (membri.empty())
        return;
    const QByteArray aCapo = testo.contains("\r\n") ? "\r\n" : "\n";
    QByteArray rientro = "    ";
    const std::vector<qsizetype> inizi = InizioRighe(testo);
    for (std::size_t i = 0; i + 1 < inizi.size(); ++i)
        if (const QString riga = Riga(testo, inizi[i], inizi[i + 1]); riga.contains(u':')) {
            rientro = riga.first(std::ranges::find_if_not(riga, Spazio) - riga.begin()).toLatin1();
            break;
        }
    if (!testo.contains('{'))
        testo.prepend("{" + aCapo);
    qsizetype graffa = testo.lastIndexOf('}');
    if (graffa < 0) {
        if (!testo.endsWith('\n'))
            testo += aCapo;
        graffa = testo.size();
        testo += "}" + aCapo;
    }
    // Before the brace's own line when it stands alone there, else just before it on a line of its own.
    qsizetype dove = graffa > 0 ? testo.lastIndexOf('\n', graffa - 1) + 1 : 0;
    const bool sola =
        std::all_of(testo.begin() + dove, testo.begin() + graffa, [](char c) { return c == ' ' || c == '\t'; });
    QByteArray nuove = sola ? QByteArray() : aCapo;
    if (!sola)
        dove = graffa;
    for (std::size_t i = 0; i < membri.size(); ++i)
        nuove += rientro + Membro(membri[i].Chiave, membri[i].Valore).toUtf8() + (i + 1 < membri.size() ? "," : "") +
                 (sola ? aCapo : QByteArray());
    if (!sola)
        nuove += aCapo;
    testo.insert(dove, nuove);
    // The member before them gets its comma.
    qsizetype ultimo = dove - 1;
    while (ultimo >= 0 && QByteArrayView(" \t\r\n").contains(testo[ultimo]))
        --ultimo;
    if (ultimo >= 0 && testo[ultimo] != ',' && testo[ultimo] != '{')
        testo.insert(ultimo + 1, ',');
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

QByteArray CambiaMembri(QByteArray testo, const std::vector<MembroNuovo>& membri)
{
    std::vector<MembroNuovo> nuovi;
    for (const MembroNuovo& membro : membri)
        if (!SostituisciValore(testo, membro))
            nuovi.push_back(membro);
    AggiungiMembri(testo, nuovi);
    return testo;
}

} // namespace korvine
