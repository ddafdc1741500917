#include "farm/server/ui/FinAllarmi.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/Tabelle.h"
#include "farm/server/FileAllarmi.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"

#include <QListWidget>

namespace korvine {
namespace {

class TFinAllarmi : public Dialogo {
public:
    TFinAllarmi(QString nomeFile, ValoriAllarmi valori)
        : Dialogo("FinAllarmi", "Gestione allarmi"), m_nomeFile(std::move(nomeFile)), m_valori(valori)
    {
        m_lista = new QListWidget;
        m_lista->setSelectionMode(QAbstractItemView::NoSelection);
        for (int i = 0; i < 16; ++i) {
            auto* voce = new QListWidgetItem(m_lista);
            voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            voce->setCheckState(Qt::Unchecked);
        }
        MostraBande();
        QPushButton* salva = nullptr;
        QPushButton* annulla = nullptr;
        Componi({Controllo("CLBAllarmi", "Seleziona sensori per impostare allarmi:", m_lista),
                 CampoTesto("EDMin", "Valore minimo:", m_minimo).Larghezza(10).Numerico(true).AlCambio([this] {
                     EDMinChange();
                 }),
                 CampoTesto("EDMax", "Valore massimo:", m_massimo).Larghezza(10).Numerico(true).AlCambio([this] {
                     EDMaxChange();
                 })},
                {PulsanteOk("SBSalva", "Salva").In(salva)}, {PulsanteAnnulla("SBAnnulla").In(annulla)});
        salva->setIcon(Icona("Salva"));
        annulla->setIcon(Icona("Annulla"));
        m_lista->setMinimumHeight(m_lista->sizeHintForRow(0) * 17);
        AllaConferma([this] { return RiuscitoOAvvisa(SalvaFileAllarmi(m_nomeFile, m_valori)); });
    }

private:
    BandaAllarme& Banda(int voce)
    {
        return voce < 8 ? m_valori.SoglieTemperatura[voce] : m_valori.SoglieCorrente[voce - 8];
    }

    void MostraBande()
    {
        for (int i = 0; i < 16; ++i)
            m_lista->item(i)->setText(TestoBanda(i < 8 ? m_temperatura : m_ampere, i % 8 + 1, Banda(i)));
    }

    void EDMinChange() { Applica(false); }
    void EDMaxChange() { Applica(true); }

    /// Every change of the text goes at once to the checked items; an empty text, or one that is not yet a number,
    /// changes nothing.
    void Applica(bool massimo)
    {
        const std::optional<double> letto = LeggiMisura(massimo ? m_massimo : m_minimo);
        if (!letto)
            return;
        const double valore = ArrotondaDecimali(*letto, 2);
        for (int i = 0; i < 16; ++i)
            if (m_lista->item(i)->checkState() == Qt::Checked)
                (massimo ? Banda(i).Massimo : Banda(i).Minimo) = valore;
        MostraBande();
    }

    QString m_nomeFile;
    ValoriAllarmi m_valori;
    QListWidget* m_lista = nullptr;
    Didascalia m_temperatura = "Temperatura";
    Didascalia m_ampere = "Ampere";
    QString m_minimo = "0.00";
    QString m_massimo = "0.00";
};

} // namespace

bool ModificaFileAllarmi(const QString& file)
{
    if (!EsisteFile(file))
        return false;
    const Risultato<ValoriAllarmi> valori = CaricaValori(file);
    if (!RiuscitoOAvvisa(valori))
        return false;
    return TFinAllarmi(file, *valori).Esegui();
}

} // namespace korvine
