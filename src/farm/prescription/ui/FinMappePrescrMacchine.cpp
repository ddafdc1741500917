// The window that gives a machine its parameter set, and prepares the drawing's layers for its map.
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/Tabelle.h"
#include "farm/prescription/ParametriMappe.h"
#include "farm/prescription/ui/Finestre.h"

namespace korvine {
namespace {

class TFinMappePrescrMacchine : public Dialogo {
public:
    TFinMappePrescrMacchine() : Dialogo("FinMappePrescrMacchine", "MAPPE PRESCRIZIONE - MACCHINE")
    {
        Componi({Riquadro("Pannello", "SCEGLI E ASSOCIA MACCHINA",
                          {TendinaLibera("CBTipoMacchina", "Tipo macchina", m_tipo, TipiMacchinaSalvati()),
                           InLinea({CampoTesto("EdNomeMacchina", "Nome macchina", m_nome).Larghezza(30),
                                    PulsanteIcona(
                                        "BtnAssociaMacchina", "Associa macchina", [this] { Associa(); }, "Aggiungi")}),
                           Calcolato("Stato", {}, [this] { return m_stato; })})},
                {Pulsante("BtnCreaLayer", "GENERA STRUTTURA MAPPA DI PRESCRIZIONE", [this] { CreaLayer(); })});
    }

private:
    std::optional<AssociazioneMacchina> Associa()
    {
        m_stato.clear();
        const auto associazione = CaricaParametriMacchina(m_tipo);
        if (!RiuscitoOAvvisa(associazione))
            return std::nullopt;
        m_stato = Format("%s: step %d %s", m_nome.isEmpty() ? m_tipo : m_nome, associazione->StepMappa,
                         associazione->UnitaMappa);
        return *associazione;
    }

    void CreaLayer()
    {
        if (const auto associazione = Associa())
            if (const Risultato<int> creati = CreaLayerClassi(*associazione); RiuscitoOAvvisa(creati))
                m_stato += " - " + Format(TraduciPerModulo("Layer creati: %d"), *creati);
    }

    QString m_tipo;
    QString m_nome;
    QString m_stato;
};

} // namespace

void MostraMacchineMappePrescrizione()
{
    TFinMappePrescrMacchine().Esegui();
}

} // namespace korvine
