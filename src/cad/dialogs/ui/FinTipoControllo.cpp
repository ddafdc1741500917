// The dialog that chooses the corrections of the drawing check, and the check's report.
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/ControlloDisegno.h"
#include "cad/dialogs/FinestraTesto.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {
namespace {

/// A longer report would not fit a message box.
constexpr int MaxRigheMessaggio = 24;

// The captions of the option group in ChiediOpzioni follow this order, so the two must be changed
// together.
enum class TipoControllo { Completo, SoloErrori, Personalizzato, Nessuno };

// The full check sets the first seven corrections by position, so the order of the fields in
// OpzioniControllo matters here. Every other type starts from the defaults, with Poly2Vert set for
// the errors-only check.
OpzioniControllo OpzioniDi(TipoControllo tipo)
{
    if (tipo == TipoControllo::Completo)
        return {true, true, true, true, true, true, true};
    return {.Poly2Vert = tipo == TipoControllo::SoloErrori};
}

// No value means the user cancelled and no check must run. When the option hides the dialog, the
// full check is returned without asking.
std::optional<OpzioniControllo> ChiediOpzioni()
{
    TipoControllo tipo = TipoControllo::Completo;
    OpzioniControllo o = OpzioniDi(tipo);
    if (OpzioneNascosta(IniCAD(), "CheckEntOptHide")) {
        // Set apart because the seven values of the full check do not reach this flag.
        o.RigeneraGestori = true;
        return o;
    }

    Dialogo f("FinTipoControllo", "Controllo entità");
    f.SenzaPulsanteChiusura();
    // The controls and handlers refer to the local `tipo` and `o`, which outlive the dialog's run.
    // Changing the type refills all the flags, so ticks made under the custom type are lost when
    // another type is picked.
    f.Componi({
        f.GruppoOpzioni("Tipo", "Scegliere il tipo di controllo:", tipo,
                        {"Correzione automatica di errori ed imperfezioni", "Correzione automatica di errori",
                         "Correzione personalizzata...", "Nessuna correzione"})
            .AlCambio([&] { o = OpzioniDi(tipo); }),
        f.Riquadro("CorrezPers", "Correzione personalizzata:",
                   {
                       f.Spunta("Poly2Vert", "Polilinea/Area/Faccia 3D/Tratteggio con meno di 2 vertici", o.Poly2Vert),
                       f.Spunta("Linea2Vert", "Linea con i 2 vertici coincidenti", o.Linea2Vert),
                       f.Spunta("CerchioRaggio0", "Cerchio/Arco con raggio uguale a 0 o angolo giro", o.CerchioRaggio0),
                       f.Spunta("ArcoAmpiezza0", "Arco con ampiezza uguale a 0", o.ArcoAmpiezza0),
                       f.Spunta("TestoAltezza0", "Testo con altezza uguale a 0", o.TestoAltezza0),
                       f.Spunta("TestoVuoto", "Testo vuoto o attributo senza etichetta", o.TestoVuoto),
                       f.Spunta("BloccoScala", "Blocco con fattore di scala uguale a 0", o.BloccoScala),
                       f.Spunta("RigeneraGestori", "Rigenerazione dei gestori delle entita'", o.RigeneraGestori),
                   })
            .VisibileSe([&] { return tipo == TipoControllo::Personalizzato; }),
    });
    // The flags are returned as they stand, whatever the type: the type itself is not needed by
    // the check.
    return f.Esegui() ? std::optional(o) : std::nullopt;
}

} // namespace

void AvviaControlloDisegno()
{
    const std::optional<OpzioniControllo> opzioni = ChiediOpzioni();
    if (!opzioni)
        return;
    AnnullaComandoCorrente(); // it may hold the index of a record, or an unfinished polyline
    const QStringList rapporto = ControllaDisegno(*opzioni);
    // A report of 24 lines still goes to the message box; one of 25 opens the scrolling window,
    // placed at its end.
    if (rapporto.size() > MaxRigheMessaggio)
        MostraFinestraTesto(Frase("Controllo entità"), rapporto, {.InFondo = true});
    else
        MostraMessaggio(rapporto.join('\n'));
}

} // namespace korvine
