// The forms of points, lines, circles, arcs and ellipses.
#include "cad/core/Impostazioni.h"
#include "cad/dialogs/properties/Misure.h"
#include "cad/dialogs/properties/ui/FinInfo.h"
#include "geometry/Distanze.h"
#include "platform/Numeri.h"

namespace korvine {
namespace {

double ComeDirezione(double angolo)
{
    return ConvertiAngolo(ConversioneAngolo::AUtente, angolo, Impostazioni.Angoli);
}

/// The start and the end of a curve whose centre is the form's first point.
Elemento Estremi(FinInfo& f, std::function<Punto2D()> inizio, std::function<Punto2D()> fine)
{
    const auto inQuota = [&f](auto punto) { return [&f, punto] { return ConQuota(punto(), InUcs(f.Testa.P1).Z); }; };
    return f.Affiancati({f.Riquadro("PuntoIniziale", "Punto iniziale:", f.PuntoDerivato("1", inQuota(inizio))),
                         f.Riquadro("PuntoFinale", "Punto finale:", f.PuntoDerivato("2", inQuota(fine)))});
}

Prosegui MostraInfoPunto(Bozza& bozza, Turno turno)
{
    FinInfo f("FinInfoPunto", "Punto", bozza, turno);
    return f.Mostra(
        {f.Riquadro("Gruppo1", "Coordinate:", f.Coordinate(f.Testa.P1)), f.Generali(false)},
        {f.Calcolato("StilePunto", "Stile punto:", [] { return QString::number(Impostazioni.TipoPunto); })});
}

Prosegui MostraInfoLinea(Bozza& bozza, Turno turno)
{
    FinInfo f("FinInfoLinea", "Linea", bozza, turno);
    const auto delta = [&f] { return InUcs(f.Testa.P2) - InUcs(f.Testa.P1); };
    const auto pianta = [=] { return Lunghezza(delta().XY()); };
    return f.Mostra({
        f.Pila({f.Riquadro("Gruppo1", "Coordinate 1° punto:", f.Coordinate(f.Testa.P1, "1")),
                f.Riquadro("Gruppo2", "Coordinate 2° punto:", f.Coordinate(f.Testa.P2, "2"))}),
        f.Generali(),
        f.Riquadro("Misure", "Misure",
                   {
                       f.Misura("Lunghezza2D", "Lunghezza 2D:", pianta),
                       f.Misura("Lunghezza3D", "Lunghezza 3D:", [=] { return CalcolaDistanza3D({}, delta()); }),
                       f.MisuraAngolo("Direzione",
                                      "Direzione:", [=] { return ComeDirezione(CalcolaAngolo({}, delta().XY())); }),
                       f.MisuraAngolo("Inclinazione", "Inclinazione (Zenith):",
                                      [=] {
                                          return ComeDirezione(CalcolaAngolo({}, {pianta(), delta().Z}));
                                      }),
                       f.Misura("DEst", "Delta Est:", [=] { return delta().X; }),
                       f.Misura("DNord", "Delta Nord:", [=] { return delta().Y; }),
                       f.Misura("DQuota", "Delta Quota:", [=] { return delta().Z; }),
                   }),
    });
}

Prosegui MostraInfoCerchio(Bozza& bozza, Turno turno)
{
    FinInfo f("FinInfoCerchio", "Cerchio", bozza, turno);
    double& raggio = f.Testa.RaggioAltezza;
    return f.Mostra({
        f.Riquadro("Gruppo1", "Coordinate centro:", f.Coordinate(f.Testa.P1)),
        f.Riquadro("Misure", "Misure",
                   {
                       f.Numero("Raggio", "Raggio:", Positiva(Semplice(raggio))),
                       f.Misura("Circonferenza", "Circonferenza:", [&] { return AngoloGiro * raggio; }),
                       f.Misura("Area", "Area:", [&] { return PiGreco * raggio * raggio; }),
                   }),
        f.Generali(),
    });
}

Prosegui MostraInfoArco(Bozza& bozza, Turno turno)
{
    FinInfo f("FinInfoArco", "Arco", bozza, turno);
    const auto arco = [&f] { return ArcoInUcs(f.Testa); };
    const double unita = Impostazioni.Angoli.UnitaAngoli;
    return f.Mostra(
        {
            f.Riquadro("Gruppo1", "Coordinate centro:", f.Coordinate(f.Testa.P1, "C")),
            f.Riquadro(
                "Misure", "Misure",
                {
                    f.Numero("Raggio", "Raggio:", Positiva(Semplice(f.Testa.RaggioAltezza))),
                    f.Numero("AngIniz", "Angolo iniziale:", DirezioneUcs(f.Testa.Angolo1)),
                    f.Numero("AngFin", "Angolo finale:", DirezioneUcs(f.Testa.Angolo2)),
                    f.MisuraAngolo("AngInt", "Angolo interno:", [=] { return arco().Ampiezza() / unita; }),
                    f.MisuraAngolo("AngEst",
                                   "Angolo esterno:", [=] { return (AngoloGiro - arco().Ampiezza()) / unita; }),
                    f.Misura("Corda", "Corda:", [=] { return 2 * arco().Raggio * std::sin(arco().Ampiezza() / 2); }),
                    f.Misura("Sviluppo", "Sviluppo:", [=] { return arco().Raggio * arco().Ampiezza(); }),
                }),
            f.Generali(),
        },
        {Estremi(
            f, [=] { return arco().PuntoA(arco().Inizio); }, [=] { return arco().PuntoA(arco().Fine); })});
}

Prosegui MostraInfoEllisse(Bozza& bozza, Turno turno)
{
    FinInfo f("FinInfoEllisse", "Ellisse", bozza, turno);
    const auto ellisse = [&f] { return EllisseInUcs(f.Testa); };
    return f.Mostra(
        {
            f.Pila({f.Riquadro("Gruppo1", "Coordinate centro:", f.Coordinate(f.Testa.P1, "C", "E")),
                    f.Riquadro("AsseMaggiore", "Asse maggiore",
                               {
                                   f.Misura("LAssMagX", "X asse maggiore:", [=] { return ellisse().Asse.X; }),
                                   f.Misura("LAssMagY", "Y asse maggiore:", [=] { return ellisse().Asse.Y; }),
                                   f.Misura("LAssMagZ", "Z asse maggiore:",
                                            [&f] { return InUcs(f.Testa.P2).Z - InUcs(f.Testa.P1).Z; }),
                               })}),
            f.Riquadro(
                "Misure", "Misure",
                {
                    f.Numero("ERotaz", "Rotazione assi:", RotazioneAssi(f.Testa)),
                    f.Numero("ERaggioMag", "Raggio maggiore:", RaggioMaggiore(f.Testa)),
                    f.Numero("ERaggioMin", "Raggio minore:", RaggioMinore(f.Testa)),
                    f.Numero("ERapRaggi", "Rapporto raggi:", Positiva(Semplice(f.Testa.RaggioAltezza))),
                    f.Numero("EAngIniz", "Angolo iniziale:", AngoloInizialeEllisse(f.Testa)),
                    f.Numero("EAngFin", "Angolo finale:", AngoloFinaleEllisse(f.Testa)),
                    f.Misura(
                        "LSviluppo", "Sviluppo:",
                        [=] { return CalcolaLunghezzaArcoEllisse(ellisse(), Arrotonda(Impostazioni.PrecisioneCerchi)); }),
                    f.Misura("LArea", "Area:",
                             [=] { return PiGreco * Lunghezza(ellisse().Asse) * Lunghezza(ellisse().AsseMinore()); }),
                }),
            f.Generali(),
        },
        {Estremi(
            f, [=] { return CalcolaPuntoEllisse(ellisse(), ellisse().Inizio); },
            [=] { return CalcolaPuntoEllisse(ellisse(), ellisse().Fine); })});
}

} // namespace

Prosegui MostraProprieta(Bozza& bozza, Turno turno)
{
    switch (bozza.Testa().TipoEntita) {
    case Genere::Punto: return MostraInfoPunto(bozza, turno);
    case Genere::Linea: return MostraInfoLinea(bozza, turno);
    case Genere::Cerchio: return MostraInfoCerchio(bozza, turno);
    case Genere::Arco: return MostraInfoArco(bozza, turno);
    case Genere::Ellisse: return MostraInfoEllisse(bozza, turno);
    case Genere::Testo: return MostraInfoTesto(bozza, turno);
    case Genere::Polilinea: return MostraInfoPolilinea(bozza, turno);
    case Genere::Tratteggio: return MostraInfoTratteggio(bozza, turno);
    case Genere::Area:
    case Genere::Faccia3D: return MostraInfoArea(bozza, turno);
    case Genere::Blocco: return MostraInfoBlocco(bozza, turno);
    default: return Prosegui::Successivo;
    }
}

} // namespace korvine
