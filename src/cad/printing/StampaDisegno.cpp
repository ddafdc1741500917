/*
 * Plots the drawing onto a page. `InquadraturaStampa` turns the chosen range and scale into a
 * framing of the sheet, and `StampaEntita` gives that same framing to the image hook and to the
 * entity painter, so that both line up. Lengths on the sheet are in tenths of a millimetre, and
 * world units are metres. The displayed range comes from the global `Vista`, which is replaced
 * only while the hook runs.
 */
#include "cad/printing/StampaDisegno.h"

#include "cad/core/Agganci.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/entities/Generi.h"
#include "cad/entities/PittoreTela.h"
#include "platform/TelaPagine.h"

#include <QScopedValueRollback>

namespace korvine {
namespace {

constexpr double MetriPerDecimo = 0.0001;

Rettangolo IntervalloDi(const ImpostazioniStampa& stampa)
{
    if (stampa.Intervallo == IntervalloStampa::Estensione)
        return Database.EstensioniDisegno.Pianta;
    if (stampa.Intervallo == IntervalloStampa::Finestra)
        return Rettangolo::DaAngoli(stampa.FinestraDa, stampa.FinestraA);
    return {Vista.OrigineVista, SchermoAMondo({Vista.LarghezzaVista - 1, 0})};
}

double ScalaAdatta(const Rettangolo& intervallo, const Foglio& foglio)
{
    // A range without size, such as that of a single point, would give a scale of 0.
    if (intervallo.Larghezza() < TolleranzaGeometrica && intervallo.Altezza() < TolleranzaGeometrica)
        return 1;
    const QSizeF utile = foglio.Dimensioni.shrunkBy(foglio.Margini);
    // The larger ratio makes both sides fit: 100 by 40 units on 2000 by 1600 tenths give 0.05 and
    // 0.025, and at 0.05 the range takes 2000 by 800.
    return std::max(intervallo.Larghezza() / utile.width(), intervallo.Altezza() / utile.height());
}

double Denominatore(const ImpostazioniStampa& stampa)
{
    return stampa.Scala == ScalaPersonalizzata ? stampa.Denominatore : stampa.Scala == NessunaScala ? 1 : stampa.Scala;
}

/// The hook draws what `Vista` shows, so for this one call the view is the sheet.
void StampaImmagini(Tela& tela, const Inquadratura& inquadratura)
{
    if (!Agganci.DisegnaImmagini)
        return;
    const QSizeF lati = tela.Dimensioni();
    // The rollback restores the screen's view when the function ends, even through an exception.
    const QScopedValueRollback foglio(Vista,
                                      StatoVista{inquadratura, Arrotonda(lati.width()), Arrotonda(lati.height())});
    Agganci.DisegnaImmagini(tela);
}

} // namespace

Inquadratura InquadraturaStampa(const ImpostazioniStampa& stampa, const Foglio& foglio)
{
    const Rettangolo intervallo = IntervalloDi(stampa);
    const double scala = stampa.ScalaAuto ? ScalaAdatta(intervallo, foglio) : MetriPerDecimo * Denominatore(stampa);
    const Punto2D margine{foglio.Margini.left(), foglio.Margini.bottom()};
    // The sheet's corner lies before the range: at 1:1000, which is 0.1 units for each tenth, a
    // margin of 50 and an offset of 100 put it 15 units before `Min`. The offset shifts a fitted
    // plot too.
    return {scala, intervallo.Min - (margine + stampa.Origine) * scala};
}

Pagine StampaEntita(const ImpostazioniStampa& stampa)
{
    Avanzamento avanzamento(Database.ListaEntita.Conta());
    const Foglio foglio = FoglioDi(stampa.Stampante);
    TelaPagine tela(foglio, QSizeF(stampa.Correzione.X, stampa.Correzione.Y) / 100);
    tela.Penna.Spessore = stampa.DimLinee;
    tela.FigureLevigate = stampa.OttimizzaImmagini;

    // A correction changes how many units the canvas is high, and it is the top edge that must stay put.
    Inquadratura inquadratura = InquadraturaStampa(stampa, foglio);
    // At scale 0.1, with a sheet 2970 high and a canvas of 2700, the origin rises by 27 units and
    // the top edge stays 297 above the old origin.
    inquadratura.OrigineVista.Y -= (tela.Dimensioni().height() - foglio.Dimensioni.height()) * inquadratura.ScalaVista;

    StampaImmagini(tela, inquadratura);
    PittoreTela pittore(tela, inquadratura);
    pittore.Sfondo = Bianco;
    for (const Entita entita : EntitaDi(Database.ListaEntita)) {
        DisegnaEntita(pittore, entita);
        avanzamento.Raggiunto(entita.Indice());
    }
    return tela.Concludi("VEXIL - Stampa dxf");
}

} // namespace korvine
