/*
 * Shows recorded pages in a maximised modal window, either for a plot or for a report. Both entry
 * points build the same dialog on the stack, arrange its page view and buttons in their own way,
 * then run it. Apart from the closing button, the buttons act on the view, which keeps track of
 * the page shown. Their callbacks refer to the local dialog, which lives until the modal run
 * returns.
 */
#include "cad/printing/ui/FinAnteprima.h"

#include "cad/printing/ui/VistaPagina.h"
#include "cad/widgets/Dialogo.h"

#include <QScreen>

namespace korvine {
namespace {

// In per cent of the true size.
constexpr double PassoZoomDisegno = 20;
constexpr double PassoZoomTesto = 25;

/// What the two previews share; each lays the pieces out in its own way.
class TFinAnteprima : public Dialogo {
public:
    TFinAnteprima(const QString& nome, const Pagine& pagine)
        : Dialogo(nome, "Anteprima di stampa"), Vista(new VistaPagina(pagine)), Sfondo(Controllo("Sfondo", {}, Vista))
    {
    }

    Elemento Chiudi() { return Predefinito(PulsanteAnnulla("ChiudiButton", "Chiudi")); }

    Elemento ZoomIn(double passo)
    {
        return Pulsante(
            "ZoomInButton", "Zoom In", [=, this] { Vista->Ingrandisci(passo); }, "ZoomIn");
    }

    // Sends the step with its sign turned, so a plot's 20 reaches the view as -20.
    Elemento ZoomOut(double passo)
    {
        return Pulsante(
            "ZoomOutButton", "Zoom Out", [=, this] { Vista->Ingrandisci(-passo); }, "ZoomOut");
    }

    Elemento ZoomPagina()
    {
        return Pulsante(
            "ZoomPaginaButton", "Zoom Pag.", [this] { Vista->MostraPaginaIntera(); }, "ZoomTutto");
    }

    void Mostra()
    {
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        resize(screen()->availableSize());
        setWindowState(Qt::WindowMaximized);
        Esegui();
    }

    // Must stay declared before Sfondo: members are initialised in this order, and Sfondo is built
    // around Vista.
    VistaPagina* const Vista;
    const Elemento Sfondo;
};

// Takes only an element made by Pulsante, since the cast to QPushButton is not checked. The button
// starts unpressed, and each click flips its look and the view's setting separately.
Elemento Interruttore(Elemento pulsante)
{
    static_cast<QPushButton*>(pulsante.Nodo().Controllo)->setCheckable(true);
    return pulsante;
}

} // namespace

void MostraAnteprima(const Pagine& pagine)
{
    TFinAnteprima f("FinAnteprima", pagine);
    const Elemento pulsanti = f.Pulsantiera({
        f.Chiudi(),
        f.ZoomIn(PassoZoomDisegno),
        f.ZoomOut(PassoZoomDisegno),
        f.ZoomPagina(),
        Interruttore(f.Pulsante("GrigliaButton", "Griglia", [&f] { f.Vista->InvertiGriglia(); }))
            .Suggerimento("Mostra una griglia di riferimento con passo 5 cm."),
        Interruttore(f.Pulsante("RighelloButton", "Righello", [&f] { f.Vista->InvertiRighelli(); }))
            .Suggerimento("Mostra il righello con misura reale in cm."),
    });
    f.Componi({f.Affiancati({f.Sfondo, pulsanti})}, {});
    f.Mostra();
}

void MostraAnteprimaTesto(const Pagine& pagine)
{
    TFinAnteprima f("FinAnteprimaTesto", pagine);
    // The view counts pages from 0, so the first of three reads "1 / 3".
    const auto numero = [&f] { return f.Vista->PaginaMostrata() + 1; };
    const int totale = static_cast<int>(pagine.Elenco.size());
    f.Componi({f.Sfondo}, {f.Chiudi()},
              {f.ZoomIn(PassoZoomTesto), f.ZoomOut(PassoZoomTesto), f.ZoomPagina(),
               f.Pulsante(
                   "PaginaPrecButton", "Pag. Prec.", [&f] { f.Vista->Sfoglia(-1); }, "Precedente"),
               f.Pulsante(
                   "PaginaSuccButton", "Pag. Succ.", [&f] { f.Vista->Sfoglia(1); }, "Successivo"),
               f.Calcolato("NumeroPagina", {}, [=] { return QString("%1 / %2").arg(numero()).arg(totale); })});
    f.Mostra();
}

} // namespace korvine
