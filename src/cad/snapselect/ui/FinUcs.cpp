/*
 * Edits a coordinate system through a modal dialog whose fields are bound by reference to the
 * caller's struct, and tells the caller how the dialog was left. Ok runs the checks; a pick button
 * closes at once with its own result, leaving the unfinished values in the struct so that the
 * dialog can be opened again after the pick. Cancelling puts the struct back as it was.
 */
#include "cad/snapselect/ui/FinUcs.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/widgets/Dialogo.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// The origin and the scales are set in CAD.INI: the dialog carries them without showing them.
bool MostraOrigineEScala()
{
    return false;
}

class TFinUcs : public Dialogo {
public:
    explicit TFinUcs(ParametriUcs& ucs) : Dialogo("FinUcs", "Imposta UCS")
    {
        const int decimali = Impostazioni.DecimaliCoordinate;
        // The check holds `ucs` by reference, so it judges the value that the field has written,
        // not the one at opening.
        const Elemento rotazione = Numero("edRot", {}, ucs.Rotazione, Impostazioni.DecimaliAngoli)
                                       .Verifica([&ucs] { return Limiti::RotazioneUcs.Ammette(ucs.Rotazione); },
                                                 "Inserire un valore compreso tra 0 e 400");
        Componi({
            Riquadro("GruppoOrigine", "Origine",
                     {InLinea({Numero("edOrigX", TraduciDizionario("Est"), ucs.Origine.X, decimali),
                               DaGrafica("SelOrig", SceltaUcs::PrendiOrigine)}),
                      Numero("edOrigY", TraduciDizionario("Nord"), ucs.Origine.Y, decimali),
                      Numero("edOrigZ", TraduciDizionario("Quota"), ucs.Origine.Z, decimali)})
                .VisibileSe(MostraOrigineEScala),
            Riquadro("GruppoRot", "Rotazione Asse X sul piano XY",
                     {InLinea({rotazione, DaGrafica("SelRot", SceltaUcs::PrendiRotazione)})}),
            Riquadro("GruppoScala", "Scala",
                     {Scala("edScalaX", TraduciDizionario("Est"), ucs.Scala.X),
                      Scala("edScalaY", TraduciDizionario("Nord"), ucs.Scala.Y),
                      Scala("edScalaZ", TraduciDizionario("Quota"), ucs.Scala.Z)})
                .VisibileSe(MostraOrigineEScala),
        });
    }

    // `m_scelta` counts only when `Esegui` gives true; Esc and Annulla give `Annulla` whatever it
    // holds.
    SceltaUcs Chiedi() { return Esegui() ? m_scelta : SceltaUcs::Annulla; }

private:
    Elemento Numero(const QString& nome, const QString& testo, double& valore, int decimali)
    {
        return CampoReale(nome, testo, valore, {.Decimali = decimali, .Errore = Frase("Valore non valido")});
    }

    Elemento Scala(const QString& nome, const QString& testo, double& valore)
    {
        return Numero(nome, testo, valore, Impostazioni.DecimaliAngoli)
            .Verifica([&valore] { return Limiti::Scala.Ammette(valore); }, "Inserire un valore maggiore di 0");
    }

    /// Leaves the dialog, unchecked, for a pick in the drawing.
    Elemento DaGrafica(const QString& nome, SceltaUcs scelta)
    {
        // `done` goes round `accept`, and with it `Convalida`, while `Accepted` still makes
        // `Esegui` keep the bound values.
        const auto esci = [this, scelta] {
            m_scelta = scelta;
            done(Accepted);
        };
        return Pulsante(nome, QString("->"), esci).Suggerimento("Seleziona da grafica");
    }

    // Ok never sets this, so the initial value is what Ok reports.
    SceltaUcs m_scelta = SceltaUcs::Conferma;
};

} // namespace

SceltaUcs MostraFinUcs(ParametriUcs& parametri)
{
    const SceltaUcs scelta = TFinUcs(parametri).Chiedi();
    // Both ends of the range pass the check but mean the same direction, so the upper one is
    // stored as 0: with the limit at the 400 of the message, 400 becomes 0 and 399 stays. After a
    // pick the value is left as typed.
    if (scelta == SceltaUcs::Conferma && parametri.Rotazione == Limiti::RotazioneUcs.Massimo)
        parametri.Rotazione = 0;
    return scelta;
}

} // namespace korvine
