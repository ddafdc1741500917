#include "cad/core/Coordinate.h"

#include "cad/core/Entita.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

bool PrimaIlNord()
{
    return Impostazioni.OrdineCoordinate == OrdineAssi::NordEst;
}

/// From east-north order to the user's, or back.
Punto3D NellOrdineScelto(const Punto3D& punto)
{
    return PrimaIlNord() ? Punto3D{punto.Y, punto.X, punto.Z} : punto;
}

/// Beyond this a typed height is a slip: a decimal comma in the east ("612355,5,5123466") makes the north its height.
/// `QuotaMancante`, which marks a height as unknown, is typed on purpose.
constexpr double QuotaMassimaDigitata = 100000;

/// A bare whole number, as a coordinate typed without its decimals or the decimals themselves.
bool SoloCifre(QStringView campo, bool conSegno)
{
    const QStringView cifre = conSegno && campo.startsWith('-') ? campo.mid(1) : campo;
    return !cifre.isEmpty() && std::ranges::all_of(cifre, [](QChar c) { return c.isDigit(); });
}

/// Above the highest ground a height is a slip where the numbers have its shape: an east, the decimals that a comma
/// cut off it and a north near the equator ("612355,5,12346"), too small a north to pass for no height.
constexpr double QuotaMassimaTerreno = 9000;

/// The commas that a decimal comma would leave: more than three numbers, or a third that is no height.
bool VirgolaDecimale(const QStringList& campi)
{
    if (campi.size() != 3)
        return campi.size() > 3;
    const std::optional<double> quota = LeggiMisura(campi[2]);
    if (!quota || *quota == QuotaMancante)
        return false;
    const QString primo = TagliaSpazi(campi[0]), secondo = TagliaSpazi(campi[1]), terzo = TagliaSpazi(campi[2]);
    const bool decimaliDellEst = SoloCifre(primo, true) && QStringView(primo).mid(primo.startsWith('-')).size() >= 6 &&
                                 SoloCifre(secondo, false) && secondo.size() <= 3 && SoloCifre(terzo, true);
    return std::abs(*quota) > QuotaMassimaDigitata || (decimaliDellEst && std::abs(*quota) > QuotaMassimaTerreno);
}

/// Three bare whole numbers, the second of six figures at least as a grid coordinate has, can be east, north and
/// height or, with a decimal comma in the second coordinate ("612355,5123466,5"), a point without its height. Such a
/// point is a slip where the last number has a leading zero, as decimals have and a height has not, or where the
/// user has already typed a decimal comma; otherwise whole coordinates with a height are typed as often.
std::optional<Punto3D> LetturaConDecimali(const QStringList& campi)
{
    if (campi.size() != 3)
        return std::nullopt;
    const QString primo = TagliaSpazi(campi[0]), secondo = TagliaSpazi(campi[1]), terzo = TagliaSpazi(campi[2]);
    if (!SoloCifre(primo, true) || !SoloCifre(secondo, true) || !SoloCifre(terzo, false) ||
        QStringView(secondo).mid(secondo.startsWith('-')).size() < 6)
        return std::nullopt;
    if (!Programma.VirgolaDecimaleDigitata && !(terzo.size() > 1 && terzo.startsWith('0')))
        return std::nullopt;
    return LeggiCoordinate(primo + ',' + secondo + '.' + terzo);
}

} // namespace

std::optional<double> LeggiMisura(QStringView testo)
{
    const std::optional<double> numero = LeggiReale(testo);
    return numero && std::abs(*numero) <= MassimoDisegno ? numero : std::nullopt;
}

std::optional<Punto3D> LeggiCoordinate(const QString& testo)
{
    const QStringList campi = testo.split(',');
    // A fourth number, or a height of thousands of kilometres, is a slip (decimal commas, most often), never a point.
    if (VirgolaDecimale(campi))
        return std::nullopt;
    const auto primo = LeggiMisura(campi.value(0));
    const auto secondo = LeggiMisura(campi.value(1));
    const auto quota = TagliaSpazi(campi.value(2)).isEmpty() ? Impostazioni.QuotaDefault : LeggiMisura(campi[2]);
    if (!primo || !secondo || !quota)
        return std::nullopt;
    return NellOrdineScelto({*primo, *secondo, *quota});
}

std::optional<Punto3D> PuntoDigitato(const QString& riga)
{
    if (auto punto = LeggiCoordinate(riga)) {
        // Asked, Enter keeping the height that the commas give.
        const QStringList campi = riga.split(',');
        if (const auto conDecimali = LetturaConDecimali(campi)) {
            const QString domanda = TraduciFormato("Nel punto %s l'ultimo numero è la quota?", riga) + "\n\n" +
                                    TraduciFormato("Si: quota %s", TagliaSpazi(campi[2])) + "\n" +
                                    TraduciFormato("No: la virgola separa i decimali (%s), alla quota predefinita",
                                                   TagliaSpazi(campi[1]) + '.' + TagliaSpazi(campi[2]));
            if (MostraMessaggioDomanda(domanda) == Risposta::No) {
                punto = conDecimali;
                Programma.VirgolaDecimaleDigitata = true;
            }
        }
        return ConvertiUcs(VersoUcs::AMondo, *punto);
    }
    if (VirgolaDecimale(riga.split(','))) {
        Programma.VirgolaDecimaleDigitata = true;
        ScriviMessaggio("La virgola separa le coordinate e la quota: i decimali si scrivono col punto");
    }
    ScriviMessaggio("Punto non valido - Reinserirlo");
    return std::nullopt;
}

Punto3D PuntoCliccato(Punto2D punto)
{
    return ConQuota(punto,
                    Impostazioni.QuotaDefault + (Impostazioni.UcsAttivo ? Impostazioni.UcsParametri.Origine.Z : 0));
}

QString TestoCoordinata(double valore)
{
    return TestoDecimali(valore, Impostazioni.DecimaliCoordinate);
}

QString TestoPunto(const Punto3D& punto)
{
    const Punto3D p = NellOrdineScelto(ConvertiUcs(VersoUcs::DaMondo, punto));
    return '(' + TestoCoordinata(p.X) + ',' + TestoCoordinata(p.Y) + ',' + TestoCoordinata(p.Z) + ')';
}

void ScriviCoordinate(const Punto3D& punto)
{
    ScriviMessaggio(TestoPunto(punto));
}

ModelloCoordinate ModelloCoordinate::Da(QStringView formato)
{
    ModelloCoordinate modello;
    int numeri = 0;
    for (qsizetype i = 0; i < formato.size(); ++i) {
        if (formato[i] == '%' && formato.mid(i + 1, 1) == u"%") {
            modello.Testi[numeri] += '%';
            ++i;
            continue;
        }
        qsizetype fine = i + 2;
        while (fine < formato.size() && formato[fine].isDigit())
            ++fine;
        const bool numero = formato[i] == '%' && formato.mid(i + 1, 1) == u"." && fine > i + 2 &&
                            formato.mid(fine, 1) == u"f" && numeri < 2;
        if (!numero) {
            modello.Testi[numeri] += formato[i];
            continue;
        }
        // No more than the preferences offer.
        modello.Decimali[numeri] =
            std::min(formato.mid(i + 2, fine - i - 2).toInt(), Limiti::DecimaliCoordinate.MassimoIntero());
        ++numeri;
        i = fine;
    }
    return modello;
}

QString ModelloCoordinate::Formato(const std::array<QString, 3>& testi, int decimali)
{
    const QString numero = "%." + QString::number(decimali) + 'f';
    const auto letterale = [](QString testo) { return testo.replace('%', "%%"); };
    return letterale(testi[0]) + numero + letterale(testi[1]) + numero + letterale(testi[2]);
}

QString ModelloCoordinate::Applica(double primo, double secondo) const
{
    const auto numero = [&](int n, double valore) {
        return Decimali[n] < 0 ? QString() : TestoDecimali(valore, Decimali[n]);
    };
    return Testi[0] + numero(0, primo) + Testi[1] + numero(1, secondo) + Testi[2];
}

QString RichiestaPunto(const QString& richiesta)
{
    return TraduciStringa(richiesta) + ' ' + TraduciStringa(PrimaIlNord() ? "(n,e,q)" : "(e,n,q)");
}

} // namespace korvine
