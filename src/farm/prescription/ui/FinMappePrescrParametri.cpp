// The window that edits the four parameter sets. Each has its own save button, and closing saves nothing.
#include "cad/core/LimitiImpostazioni.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/FinColore.h"
#include "farm/jobs/Tabelle.h"
#include "farm/prescription/ParametriMappe.h"
#include "farm/prescription/ui/Finestre.h"

#include <QSlider>

namespace korvine {
namespace {

class TFinMappePrescrParametri : public Dialogo {
public:
    explicit TFinMappePrescrParametri(const QStringList& tipiMacchina)
        : Dialogo("FinMappePrescrParametri", "MAPPE PRESCRIZIONE - PARAMETRI"), m_tipiMacchina(tipiMacchina)
    {
        // Two columns, so that the four sets line up whatever the length of their labels.
        Componi(
            {Affiancati({Pila({Insieme(0, "KG", "Step peso", "Max peso"), Insieme(2, "SEMI", "Step numero semi", {})}),
                         Pila({Insieme(1, "LITRI", "Step litri", "Max litri"),
                               Insieme(3, "DISTANZA", "Step distanza (cm)", {})})})},
            {});
    }

private:
    Elemento Insieme(std::size_t indice, const Didascalia& titolo, const Didascalia& passo, const Didascalia& massimo)
    {
        const GrandezzaMappa& grandezza = GrandezzeMappa[indice];
        ParametriMappa& parametri = m_parametri[indice] = LeggiParametriMappa(grandezza).value_or(ParametriMappa{});
        const QString tipo = grandezza.Tipo;
        const auto scegliColore = [&tinta = parametri.Tinta] { tinta = ScegliColore(Bianco).value_or(tinta); };
        const auto salva = [this, &grandezza, &parametri, tipo] {
            if (Convalida("EdStep" + tipo) && (!grandezza.ConMassimo || Convalida("EdMax" + tipo)))
                RiuscitoOAvvisa(SalvaParametriMappa(grandezza, parametri));
        };

        Elementi righe{
            TendinaLibera("CB" + tipo, "Tipo macchina", parametri.TipoMacchina, m_tipiMacchina).Larghezza(26),
            CampoTesto("EdStep" + tipo, passo, parametri.Step).Larghezza(10).Numerico(Limiti::PassoMappa)};
        if (grandezza.ConMassimo)
            righe.push_back(
                CampoTesto("EdMax" + tipo, massimo, parametri.Max).Larghezza(10).Numerico(Limiti::MassimoMappa));
        righe.push_back(CampoColore("BtnColori" + tipo, "Range colore", parametri.Tinta, scegliColore));
        righe.push_back(Controllo("Bar" + tipo, "Range intensità punti", BarraIntensita(parametri.Intens)));
        righe.push_back(PulsanteIcona("BtnSave" + tipo, "Salva", salva, "Salva"));
        return Riquadro("Pannello" + tipo, titolo, righe);
    }

    static QSlider* BarraIntensita(int& intensita)
    {
        auto* barra = new QSlider(Qt::Horizontal);
        barra->setRange(Limiti::IntensitaMappa.MinimoIntero(), Limiti::IntensitaMappa.MassimoIntero());
        barra->setPageStep(1);
        barra->setValue(intensita);
        connect(barra, &QSlider::valueChanged, barra, [&intensita](int valore) { intensita = valore; });
        return barra;
    }

    QStringList m_tipiMacchina;
    std::array<ParametriMappa, GrandezzeMappa.size()> m_parametri;
};

} // namespace

void MostraParametriMappePrescrizione()
{
    const auto tipi = LeggiTipiMacchina();
    TFinMappePrescrParametri(RiuscitoOAvvisa(tipi) ? *tipi : QStringList()).Esegui();
}

} // namespace korvine
