#include "farm/jobs/survey/ui/FinScegliPunto.h"

#include "cad/core/Messaggi.h"
#include "cad/widgets/Dialogo.h"
#include "cad/widgets/GrigliaTabella.h"
#include "farm/jobs/Schedario.h"

#include <QHeaderView>

namespace korvine {
namespace {

constexpr int ColonneVisibili = 5;

class TFScegliPunto : public Dialogo {
public:
    explicit TFScegliPunto(ModelloTabella& modello) : Dialogo("FScegliPunto", {})
    {
        SenzaPulsanteChiusura();
        auto* griglia = new GrigliaTabella(modello);
        for (int colonna = ColonneVisibili; colonna < modello.columnCount(); ++colonna)
            griglia->hideColumn(colonna);
        griglia->AdattaColonne();
        griglia->horizontalHeader()->setStretchLastSection(true);
        connect(griglia, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
        griglia->setEditTriggers(griglia->editTriggers() & ~QAbstractItemView::DoubleClicked);

        const auto intitola = [this, &modello] {
            setWindowTitle(
                Format(TraduciPerModulo("Linea corrente: %s/%s"), modello.RigaCorrente() + 1, modello.rowCount()));
        };
        modello.AlCambio(this, intitola);
        intitola();

        Componi({Controllo("GrigliaPunti", {}, griglia).Larghezza(72).Altezza(20)},
                {PulsanteOk("OK", "OK"), PulsanteAnnulla("Annulla")});
        AllaConferma([griglia] {
            griglia->ConcludiScrittura();
            return true;
        });
    }
};

} // namespace

std::optional<PuntoLavoro> ScegliPuntoLavoro()
{
    Tabella punti;
    if (const Esito esito = punti.Apri(FileLavoro(FileDi::Punti)); !esito) {
        MostraErrore(TraduciStringa("Errore durante l'apertura del lavoro") + "\n(" + esito.Motivo() + ")");
        return std::nullopt;
    }
    ModelloTabella modello(punti);
    if (!TFScegliPunto(modello).Esegui() || !modello.RecordCorrente())
        return std::nullopt;
    return Schedario<PuntoLavoro>(punti).Leggi(*modello.RecordCorrente());
}

} // namespace korvine
