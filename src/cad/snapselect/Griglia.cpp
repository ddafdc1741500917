#include "cad/snapselect/Griglia.h"

#include "cad/core/Agganci.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "platform/Conversioni.h"
#include "platform/Tela.h"

#include <array>

namespace korvine {
namespace {

bool GrigliaDistinguibile()
{
    const double passo = Impostazioni.PassoGriglia;
    return std::min({passo, std::abs(ConvertiUcsLunghezzaX(VersoUcs::AMondo, passo)),
                     std::abs(ConvertiUcsLunghezzaY(VersoUcs::AMondo, passo))}) > 2 * Vista.ScalaVista;
}

/// The grid: dots along the UCS axes from the first corner, over the rectangle that the corners span along the
/// axes they were given in, which a UCS turned since then leaves where it was. An index counts steps from the first
/// corner along the UCS axes.
struct Reticolo {
    Punto2D Angolo = Impostazioni.LimitiGriglia.Min;
    Punto2D Origine = ConvertiUcs(VersoUcs::DaMondo, Angolo);
    double Passo = Impostazioni.PassoGriglia;
    Punto2D AsseX = Versore(Impostazioni.DirezioneGriglia);
    Punto2D AsseY = Perpendicolare(AsseX);
    Punto2D Lati = NeiSuoiAssi(Impostazioni.LimitiGriglia.Max);

    /// A world point along the rectangle's own sides, from its first corner.
    Punto2D NeiSuoiAssi(Punto2D mondo) const
    {
        const Punto2D scarto = mondo - Angolo;
        return {ProdottoScalare(scarto, AsseX), ProdottoScalare(scarto, AsseY)};
    }
    /// The rectangle along its own sides, edges included, and the dots that rounding leaves just beside them: the
    /// UCS's direction is kept to 1e-8 radians, so a dot on a far edge may lie a ten-millionth of the sides off it.
    Rettangolo Sagoma() const
    {
        const double margine = std::max(TolleranzaGeometrica, 1e-7 * (Lati.X + Lati.Y));
        return Rettangolo{{0, 0}, Lati}.Allargato(std::min(margine, Passo / 4));
    }
    bool Copre(Punto2D mondo) const { return Sagoma().Contiene(NeiSuoiAssi(mondo)); }
    /// The corners of `Sagoma` in the world.
    std::array<Punto2D, 4> Vertici() const
    {
        const Rettangolo sagoma = Sagoma();
        const auto mondo = [&](double x, double y) { return Angolo + AsseX * x + AsseY * y; };
        return {mondo(sagoma.Min.X, sagoma.Min.Y), mondo(sagoma.Max.X, sagoma.Min.Y), mondo(sagoma.Max.X, sagoma.Max.Y),
                mondo(sagoma.Min.X, sagoma.Max.Y)};
    }

    Punto2D IndiceDi(Punto2D mondo) const { return (ConvertiUcs(VersoUcs::DaMondo, mondo) - Origine) / Passo; }
    Punto2D Nodo(Punto2D indice) const { return ConvertiUcs(VersoUcs::AMondo, Origine + indice * Passo); }
};

/// The whole numbers i, between `da` and `a`, for which inizio + i passo lies between `minimo` and `massimo`.
void Restringi(double& da, double& a, double inizio, double passo, double minimo, double massimo)
{
    if (passo == 0) {
        if (inizio < minimo || inizio > massimo)
            a = da - 1;
        return;
    }
    const double primo = (minimo - inizio) / passo;
    const double ultimo = (massimo - inizio) / passo;
    da = std::max(da, std::ceil(std::min(primo, ultimo)));
    a = std::min(a, std::floor(std::max(primo, ultimo)));
}

/// Calls `disegna` with the index of each dot in the view, row by row.
template <typename Funzione>
void PerOgniPuntinoInVista(const Reticolo& reticolo, Funzione disegna)
{
    const Rettangolo vista = FinestraVisibile();
    Rettangolo righe, righeInVista;
    for (const Punto2D vertice : reticolo.Vertici())
        righe.Includi(reticolo.IndiceDi(vertice));
    for (const Punto2D angolo : {vista.Min, vista.Max, Punto2D{vista.Min.X, vista.Max.Y}, {vista.Max.X, vista.Min.Y}})
        righeInVista.Includi(reticolo.IndiceDi(angolo));
    const double primaRiga = std::ceil(std::max(righe.Min.Y, righeInVista.Min.Y));
    const double ultimaRiga = std::floor(std::min(righe.Max.Y, righeInVista.Max.Y));
    // Each row's dots, as a world point and a step between them, cut by the rectangle's sides and the view's. The
    // steps come from the axes, not from nodes far from the origin, whose rounding would add up along a row.
    const Punto2D origine = reticolo.Nodo({0, 0});
    const Punto2D asse = Versore(DirezioneAssiInUso());
    const Punto2D lungoX = asse * ConvertiUcsLunghezzaX(VersoUcs::AMondo, reticolo.Passo);
    const Punto2D lungoY = Perpendicolare(asse) * ConvertiUcsLunghezzaY(VersoUcs::AMondo, reticolo.Passo);
    const Rettangolo lati = reticolo.Sagoma();
    for (double j = primaRiga; j <= ultimaRiga; ++j) {
        const Punto2D inizio = origine + lungoY * j;
        const Punto2D neiLati = reticolo.NeiSuoiAssi(inizio);
        double da = std::ceil(std::max(righe.Min.X, righeInVista.Min.X));
        double a = std::floor(std::min(righe.Max.X, righeInVista.Max.X));
        Restringi(da, a, neiLati.X, ProdottoScalare(lungoX, reticolo.AsseX), lati.Min.X, lati.Max.X);
        Restringi(da, a, neiLati.Y, ProdottoScalare(lungoX, reticolo.AsseY), lati.Min.Y, lati.Max.Y);
        Restringi(da, a, inizio.X, lungoX.X, vista.Min.X, vista.Max.X);
        Restringi(da, a, inizio.Y, lungoX.Y, vista.Min.Y, vista.Max.Y);
        for (double i = da; i <= a; ++i)
            disegna(Punto2D{i, j});
    }
}

void Chiedi(Comando codice, const QString& richiesta)
{
    ScriviRichiesta("IMPOSTA GRIGLIA", TraduciStringa(richiesta));
    ProseguiCome(codice);
}

/// The corners given so far: the grid in use changes only once the command is complete.
struct {
    Rettangolo Angoli;
    double Direzione = 0;
} Bozza;

void AccettaPrimoAngolo(Punto2D angolo)
{
    Bozza.Angoli.Min = angolo;
    Chiedi(Comando::GrigliaSecondoAngolo, Frase("Specificare angolo superiore destro"));
}

void RifiutaValore()
{
    ScriviMessaggio("Valore non valido - Reinserirlo");
}

/// A corner left of or below the first would make a grid without dots, as would a step of 0 or less.
void AccettaSecondoAngolo(Punto2D angolo)
{
    const double direzione = DirezioneAssiInUso();
    if (!AngoliInOrdine(Bozza.Angoli.Min, angolo, direzione))
        return RifiutaValore();
    Bozza.Angoli.Max = angolo;
    Bozza.Direzione = direzione;
    Chiedi(Comando::GrigliaPasso, Frase("Specificare passo"));
}

/// A typed corner is in world coordinates, whatever the UCS.
PassiComando PassiAngolo(void (*accetta)(Punto2D))
{
    return {.Clic = [=](Punto2D clic) { accetta(PuntoDelClic(clic).XY()); },
            .Tastiera =
                [=](const QString& riga) {
                    if (const auto angolo = LeggiCoordinate(riga))
                        accetta(angolo->XY());
                    else
                        RifiutaValore();
                },
            .Cursore = Puntatore::Croce};
}

Esito SalvaGriglia()
{
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviReale("GRIGLIA", "xMin", Impostazioni.LimitiGriglia.Min.X);
        ini.ScriviReale("GRIGLIA", "yMin", Impostazioni.LimitiGriglia.Min.Y);
        ini.ScriviReale("GRIGLIA", "xMax", Impostazioni.LimitiGriglia.Max.X);
        ini.ScriviReale("GRIGLIA", "yMax", Impostazioni.LimitiGriglia.Max.Y);
        ini.ScriviReale("GRIGLIA", "Passo", Impostazioni.PassoGriglia);
        ini.ScriviReale("GRIGLIA", "Direzione", Impostazioni.DirezioneGriglia);
    });
}

void AccettaPasso(const QString& riga)
{
    const auto passo = LeggiReale(riga);
    if (!passo || !Limiti::Scala.Ammette(*passo))
        return RifiutaValore();
    Impostazioni.LimitiGriglia = Bozza.Angoli;
    Impostazioni.DirezioneGriglia = Bozza.Direzione;
    Impostazioni.PassoGriglia = *passo;
    ConcludiComando();
    RigeneraDisegno();
    if (const Esito esito = SalvaGriglia())
        ScriviMessaggio("Griglia impostata correttamente");
    else
        ScriviMessaggio(esito.Motivo());
}

} // namespace

void DisegnaGriglia(Tela& tela)
{
    if (!Impostazioni.GrigliaAttiva || !GrigliaDistinguibile())
        return;
    const Reticolo reticolo;
    PerOgniPuntinoInVista(reticolo, [&](Punto2D indice) {
        const Pixel pixel = MondoASchermo(reticolo.Nodo(indice));
        tela.Pixel(QPointF(pixel.X, pixel.Y), Impostazioni.ColoreSfondo ^ Bianco);
    });
}

std::optional<Punto2D> AgganciaAllaGriglia(Punto2D punto)
{
    // Only the drawing of a grid too dense to see is skipped: a click still goes to its nearest node.
    if (!(Impostazioni.PassoGriglia > 0))
        return std::nullopt;
    const Reticolo reticolo;
    if (!reticolo.Copre(punto))
        return std::nullopt;
    const Punto2D indice = reticolo.IndiceDi(punto);
    // Midway between two dots the lower one wins.
    return reticolo.Nodo({std::ceil(indice.X - 0.5), std::ceil(indice.Y - 0.5)});
}

void AvviaComandoGriglia()
{
    AnnullaComandoCorrente();
    Chiedi(Comando::GrigliaPrimoAngolo, Frase("Specificare angolo inferiore sinistro"));
}

void RegistraComandiGriglia()
{
    RegistraComando(
        {Comando::ImpostaGriglia, Frase("Imposta griglia"), AvviaComandoGriglia, GruppoComandi::UcsGriglia});
    RegistraPassi(Comando::GrigliaPrimoAngolo, PassiAngolo(AccettaPrimoAngolo));
    RegistraPassi(Comando::GrigliaSecondoAngolo, PassiAngolo(AccettaSecondoAngolo));
    RegistraPassi(Comando::GrigliaPasso, {.Tastiera = AccettaPasso, .Cursore = Puntatore::Croce});
    Agganci.DisegnaGriglia = DisegnaGriglia;
}

} // namespace korvine
