/*
 * Edits the settings of four kinds of plan text through one shared set of millimetre fields. The
 * fields work on the buffer `m_mostrati`, and `CambiaTesto` moves the buffer to and from
 * `m_parametri` when another kind is picked in the list. The tick beside each kind lives in the
 * list alone until `Salva` reads it. `Salva` must run after the dialog has closed and while the
 * object still exists, as it reads the widgets; it writes just the kinds gathered in `m_visti`.
 */
#include "farm/jobs/plan/ui/FinParametriTesti.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/plan/TestiPlanimetria.h"
#include "platform/Conversioni.h"

#include <QGroupBox>
#include <QListWidget>

#include <set>

namespace korvine {
namespace {

class TFinParametriTestiPlanPunti : public Dialogo {
public:
    TFinParametriTestiPlanPunti() : Dialogo("FinParametriTestiPlanPunti", "Parametri testi")
    {
        const Elemento elenco = Lista("ElencoTesti", {}, m_scelto, {"Punto", "Quota", "Nota", "Info lavoro"})
                                    .In(m_elenco)
                                    .Larghezza(16)
                                    .AlCambio([this] { CambiaTesto(); });
        const Elementi misure{
            Misura("HTesto", "Altezza testo:", m_mostrati.HTesto, Limiti::AltezzaTestoCarta,
                   Frase("ATTENZIONE: L'altezza testo non e' corretta!")),
            Misura("SpostEst", "Spostamento in est:", m_mostrati.SpostEst, Limiti::MillimetriSullaCarta,
                   Frase("ATTENZIONE: Lo spostamento in est non e' corretto!")),
            Misura("SpostNord", "Spostamento in nord:", m_mostrati.SpostNord, Limiti::MillimetriSullaCarta,
                   Frase("ATTENZIONE: Lo spostamento in nord non e' corretto!")),
        };
        const Elemento gruppo = Riquadro("GruppoInfo", "Punto", misure).In(m_gruppo);

        const FileIni ini = IniProgramma();
        // The row number is used as the value of `TestoPlanimetria`, here and in `Salva`, so the
        // order of the names in the list must follow that type.
        for (int i = 0; i < m_elenco->count(); ++i) {
            m_parametri.push_back(CaricaParametriTesto(ini, TestoPlanimetria{i}));
            m_elenco->item(i)->setCheckState(m_parametri.back().Abilita ? Qt::Checked : Qt::Unchecked);
        }
        m_mostrati = m_parametri.front();
        // Connected after the loop above, or setting the first ticks would put every kind in
        // `m_visti`. A tick changed later counts as seen even when its row was not selected.
        connect(m_elenco, &QListWidget::itemChanged, this, [this](QListWidgetItem* voce) {
            m_visti.insert(m_elenco->row(voce));
            Aggiorna();
        });
        Componi({Affiancati({elenco, gruppo})}, {PulsanteOk()});
    }

    // Esc, which Qt turns into a reject, ends the dialog as the OK button does.
    void reject() override { accept(); }

    Esito Salva()
    {
        // The kind still on show has not been through `CambiaTesto`, so its fields are stored here
        // first.
        m_parametri[m_tenuto] = m_mostrati;
        FileIni ini = IniProgramma();
        return ini.Raggruppa([&] {
            for (const int i : m_visti) {
                m_parametri[i].Abilita = Spuntato(i);
                SalvaParametriTesto(ini, TestoPlanimetria{i}, m_parametri[i]);
            }
        });
    }

private:
    Elemento Misura(const QString& nome, const Didascalia& etichetta, QString& valore, const Intervallo& limiti,
                    const char* errore)
    {
        return CampoTesto(nome, etichetta, valore)
            .Larghezza(8)
            .Unita(QString("mm"))
            .AttivoSe([this] { return Spuntato(m_tenuto); })
            .Verifica([&valore] { return LeggiMisura(valore).has_value(); }, errore)
            .Numerico(limiti)
            .AllUscita([this, nome] { Convalida(nome); });
    }

    bool Spuntato(int indice) const { return m_elenco->item(indice)->checkState() == Qt::Checked; }

    void CambiaTesto()
    {
        // A bad value, which was complained about when its field was left, stays in sight.
        const auto ammesso = [](const QString& testo, const Intervallo& limiti) {
            const std::optional<double> valore = LeggiMisura(testo);
            return valore && limiti.Ammette(*valore);
        };
        const bool validi = ammesso(m_mostrati.HTesto, Limiti::AltezzaTestoCarta) &&
                            ammesso(m_mostrati.SpostEst, Limiti::MillimetriSullaCarta) &&
                            ammesso(m_mostrati.SpostNord, Limiti::MillimetriSullaCarta);
        // A bad value holds the user on a ticked kind: with row 0 shown and row 2 clicked,
        // `m_scelto` goes back to 0 and nothing is copied. An unticked kind may be left, since its
        // fields are disabled and could not be corrected.
        if (m_scelto < 0 || (!validi && Spuntato(m_tenuto))) {
            m_scelto = m_tenuto;
            return;
        }
        // The fields are stored before `m_tenuto` moves; the other way round, the values of the
        // old kind would overwrite those of the new one.
        m_parametri[m_tenuto] = m_mostrati;
        m_tenuto = m_scelto;
        m_visti.insert(m_tenuto);
        m_mostrati = m_parametri[m_tenuto];
        m_gruppo->setTitle(m_elenco->item(m_tenuto)->text());
    }

    std::vector<ParametriTesto> m_parametri;
    ParametriTesto m_mostrati; ///< What the fields edit: the settings of kind `m_tenuto`.
    int m_scelto = 0;
    int m_tenuto = 0;
    std::set<int> m_visti{0};
    QListWidget* m_elenco = nullptr;
    QGroupBox* m_gruppo = nullptr;
};

} // namespace

void MostraParametriTesti()
{
    TFinParametriTestiPlanPunti finestra;
    finestra.Esegui();
    if (const Esito esito = finestra.Salva(); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
