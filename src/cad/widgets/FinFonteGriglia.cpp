/*
 * Shows a settings window that edits the caller's font in place and can hold extra rows. The
 * lambdas keep references to locals and to `fonte`, which works because the modal call ends before
 * the function returns.
 */
#include "cad/widgets/FinFonteGriglia.h"

#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinFonte.h"

namespace korvine {

bool MostraFonteGriglia(QFont& fonte, const std::function<Elementi(Modulo&)>& altreRighe)
{
    Dialogo f("FinImpostaEditaInputPunti", "Imposta");
    f.SenzaPulsanteChiusura();
    const Elemento nome = f.Calcolato(
        "NomeFont", "Font attualmente impostato:", [&] { return Format("%s, %d", fonte.family(), fonte.pointSize()); });
    // Previews bold and italic on the dialog's own font, so family and size appear as text alone.
    const auto mostraStile = [&] {
        QFont stile = f.font();
        stile.setBold(fonte.bold());
        stile.setItalic(fonte.italic());
        nome.Nodo().Controllo->setFont(stile);
    };
    const auto scegli = [&] {
        fonte = ScegliFonteSemplice(fonte).value_or(fonte);
        mostraStile();
    };

    Elementi righe{f.Riquadro({}, "Font:", {nome, f.Pulsante("ImpostaFontButton", "Imposta nuovo font", scegli)})};
    if (altreRighe)
        std::ranges::copy(altreRighe(f), std::back_inserter(righe));
    f.Componi(righe);
    mostraStile();
    return EseguiModale(f) == QDialog::Accepted;
}

} // namespace korvine
