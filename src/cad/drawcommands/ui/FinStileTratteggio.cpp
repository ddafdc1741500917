// The dialog that chooses the fill of new hatches, areas and 3D faces.
#include "cad/core/Comandi.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawcommands/ComandiDrawCommands.h"
#include "cad/drawcommands/StileTratteggio.h"
#include "cad/widgets/Dialogo.h"

namespace korvine {
namespace {

// Keeps the order of the pattern list, so that a row of the dialog's list is also the fill code.
// Sorting or filtering here would break that.
QStringList NomiModelli()
{
    QStringList nomi;
    for (const InfoModelloTratteggio& modello : Database.ListaModelliTratteggio)
        nomi += modello.Nome;
    return nomi;
}

class TFinStileTratteggio : public Dialogo {
public:
    TFinStileTratteggio() : Dialogo("FinStileTratteggio", "Stile Tratteggio")
    {
        SenzaPulsanteChiusura();
        // The controls work directly on the members below. The buttons for no fill and for solid
        // fill just set `m_riempimento` to a code that is not a row, and the calculated label then
        // shows it by name.
        Componi({
            Scritta("Label1", "Specificare il tipo di tratteggio desiderato:"),
            Affiancati({
                Lista("Elenco", {}, m_riempimento).VociDa(NomiModelli).Altezza(10).Larghezza(36),
                Pulsantiera({
                    Pulsante("CaricaButton", "Carica...", [this] { Carica(); }),
                    Pulsante("NessunoButton", "Nessuno", [this] { m_riempimento = RiempimentoNessuno; }),
                    Pulsante("PienoButton", "Pieno", [this] { m_riempimento = RiempimentoSolido; }),
                }),
            }),
            Calcolato("Selezionato", "Tratteggio selezionato: ", [this] { return NomeScelto(); }),
            InLinea({CampoScala(), Spunta("ScalaAuto", "Automatico", m_automatica)}),
        });
    }

    Esito Applica() const
    {
        // The automatic scale is stored as a special value in place of a factor, so the number in
        // the field is dropped when the box is ticked.
        return ImpostaStileTratteggio(m_riempimento, m_automatica ? ScalaTratteggioAutomatica : m_scala);
    }

private:
    Elemento CampoScala()
    {
        // The field is disabled while the scale is automatic. Otherwise the number must pass both
        // the reading and the limits of `Limiti::Scala`.
        return CampoReale("Scala", "Fattore ingrandimento tratteggi: ", m_scala,
                          {.Decimali = Impostazioni.DecimaliCoordinate,
                           .Errore = Frase("Il fattore di ingrandimento non e' corretto")})
            .AttivoSe([this] { return !m_automatica; })
            .Verifica([this] { return Limiti::Scala.Ammette(m_scala); },
                      Frase("Il fattore di ingrandimento deve essere maggiore di zero"));
    }

    QString NomeScelto() const
    {
        // An index within the list names its pattern. What remains is a code without a row: solid,
        // or else shown as no hatch.
        if (Database.ListaModelliTratteggio.Valido(m_riempimento))
            return Database.ListaModelliTratteggio[m_riempimento].Nome;
        return m_riempimento == RiempimentoSolido ? TraduciPerModulo("Tratteggio Pieno")
                                                  : TraduciPerModulo("Nessun Tratteggio");
    }

    // Replaces the library at once, not on confirmation: leaving the dialog by cancelling drops
    // the chosen fill and scale but keeps the loaded patterns.
    void Carica()
    {
        const auto file = ScegliFile({.Titolo = TraduciDizionario("Carica Tratteggio"),
                                      .Filtro = TraduciDizionario("File di tratteggio|*.pat|Tutti i files|*.*"),
                                      .Percorso = Programma.CartellaTipi,
                                      .Estensione = "pat"});
        if (!file)
            return;
        // The name is read before the swap, because afterwards the same index may belong to
        // another pattern.
        const QString nome = NomeScelto();
        SostituisciLibreriaTratteggi(*file);
        // Codes below zero do not depend on the library and stay. The dialog's own choice has to
        // be found again by name, since `SostituisciLibreriaTratteggi` renumbers the drawing and
        // knows nothing of this member.
        if (m_riempimento >= 0)
            m_riempimento = CercaTratteggio(nome);
    }

    int m_riempimento = Database.TratteggioCorrente; ///< A fill code, and so the row of the list.
    // An exact comparison is enough, as the special value is stored as it is and not computed.
    // This member must be declared before `m_scala`, whose initializer reads it.
    bool m_automatica = Impostazioni.ScalaTratteggio == ScalaTratteggioAutomatica;
    // In automatic mode the field starts at 1 instead of the special value -1, so unticking the
    // box leaves a usable factor.
    double m_scala = m_automatica ? 1 : Impostazioni.ScalaTratteggio;
};

void MostraStileTratteggio()
{
    TFinStileTratteggio finestra;
    if (!finestra.Esegui())
        return;
    // Reached only when the dialog was confirmed. An error here comes from writing the settings
    // file; the style in memory has been set by then.
    if (const Esito esito = finestra.Applica(); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace

void RegistraComandoStileTratteggio()
{
    RegistraComando({Comando::ImpostaTratteggio, Frase("Imposta tratteggio"), MostraStileTratteggio});
}

} // namespace korvine
