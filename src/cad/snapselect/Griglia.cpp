#include "cad/snapselect/Griglia.h"

#include "cad/core/Agganci.h"
#include "cad/core/Comandi.h"
#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "platform/Conversioni.h"
#include "platform/Tela.h"

namespace korvine {
namespace {

bool GrigliaDistinguibile()
{
    const double passo = Impostazioni.PassoGriglia;
    return std::min({passo, std::abs(ConvertiUcsLunghezzaX(VersoUcs::AMondo, passo)),
                     std::abs(ConvertiUcsLunghezzaY(VersoUcs::AMondo, passo))}) > 2 * Vista.ScalaVista;
}

/// The grid in the UCS. An index counts steps from the first corner.
struct Reticolo {
    Rettangolo Limiti{ConvertiUcs(VersoUcs::DaMondo, Impostazioni.LimitiGriglia.Min),
                      ConvertiUcs(VersoUcs::DaMondo, Impostazioni.LimitiGriglia.Max)};
    double Passo = Impostazioni.PassoGriglia;

    Punto2D IndiceDi(Punto2D mondo) const { return (ConvertiUcs(VersoUcs::DaMondo, mondo) - Limiti.Min) / Passo; }
    Punto2D Nodo(Punto2D indice) const { return ConvertiUcs(VersoUcs::AMondo, Limiti.Min + indice * Passo); }
    Rettangolo Indici() const { return {{0, 0}, (Limiti.Allargato(TolleranzaGeometrica).Max - Limiti.Min) / Passo}; }
};

/// The whole indices of the dots that may be in view.
Rettangolo IndiciInVista(const Reticolo& reticolo)
{
    const auto [min, max] = FinestraVisibile();
    Rettangolo vista;
    for (const Punto2D angolo : {min, max, Punto2D{min.X, max.Y}, Punto2D{max.X, min.Y}})
        vista.Includi(reticolo.IndiceDi(angolo));
    const Punto2D ultimo = reticolo.Indici().Max;
    return {{std::floor(std::max(vista.Min.X, 0.0)), std::floor(std::max(vista.Min.Y, 0.0))},
            {std::floor(std::min(vista.Max.X + 1, ultimo.X)), std::floor(std::min(vista.Max.Y + 1, ultimo.Y))}};
}

void Chiedi(Comando codice, const QString& richiesta)
{
    ScriviRichiesta("IMPOSTA GRIGLIA", TraduciStringa(richiesta));
    ProseguiCome(codice);
}

/// The corners given so far: the grid in use changes only once the command is complete.
Rettangolo Bozza;

void AccettaPrimoAngolo(Punto2D angolo)
{
    Bozza.Min = angolo;
    Chiedi(Comando::GrigliaSecondoAngolo, Frase("Specificare angolo superiore destro"));
}

void RifiutaValore()
{
    ScriviMessaggio("Valore non valido - Reinserirlo");
}

/// A corner left of or below the first would make a grid without dots, as would a step of 0 or less.
void AccettaSecondoAngolo(Punto2D angolo)
{
    if (!AngoliInOrdine(Bozza.Min, angolo))
        return RifiutaValore();
    Bozza.Max = angolo;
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
    });
}

void AccettaPasso(const QString& riga)
{
    const auto passo = LeggiReale(riga);
    if (!passo || !(*passo > 0))
        return RifiutaValore();
    Impostazioni.LimitiGriglia = Bozza;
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
    const Rettangolo indici = IndiciInVista(reticolo);
    if (indici.Vuoto())
        return;
    for (int j = 0; j <= indici.Altezza(); ++j)
        for (int i = 0; i <= indici.Larghezza(); ++i) {
            const Pixel pixel = MondoASchermo(reticolo.Nodo(indici.Min + Punto2D(i, j)));
            tela.Pixel(QPointF(pixel.X, pixel.Y), Impostazioni.ColoreSfondo ^ Bianco);
        }
}

std::optional<Punto2D> AgganciaAllaGriglia(Punto2D punto)
{
    // Only the drawing of a grid too dense to see is skipped: a click still goes to its nearest node.
    if (!(Impostazioni.PassoGriglia > 0))
        return std::nullopt;
    const Reticolo reticolo;
    const Punto2D indice = reticolo.IndiceDi(punto);
    if (!reticolo.Indici().Contiene(indice))
        return std::nullopt;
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
