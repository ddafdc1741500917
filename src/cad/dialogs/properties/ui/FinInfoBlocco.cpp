// The form of block references, with the grid of their attributes.
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/properties/ui/FinInfo.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "platform/Testo.h"

#include <QAction>
#include <QTableWidget>

namespace korvine {
namespace {

// The order must match the cells built in RigheAttributi and the headings given to the grid.
enum Colonna { Numero, Flag, Etichetta, Valore };

// The reference's own attributes come first and the block's constant ones after them.
// PreparaGriglia and the write-back in MostraInfoBlocco both depend on that order.
std::vector<QStringList> RigheAttributi(Bozza& bozza)
{
    std::vector<QStringList> righe;
    const auto aggiungi = [&](const InfoEntita& attributo, const QString& segno) {
        // The size is read before the row is added, so numbering starts at 1 and runs on: after
        // two own attributes the first constant is 3. An invisible constant is flagged [I][C].
        righe.push_back({QString::number(righe.size() + 1), (AttributoInvisibile(attributo) ? "[I]" : "") + segno,
                         attributo.Etichetta(), attributo.Contenuto});
    };
    for (const InfoEntita& attributo : bozza.Seguito())
        aggiungi(attributo, {});
    for (const InfoEntita& costante : AttributiCostanti(bozza.Testa().Contenuto))
        aggiungi(costante, "[C]");
    return righe;
}

/// Only the first `modificabili` rows can be edited; a menu shows or hides the flags.
void PreparaGriglia(QTableWidget& griglia, int modificabili)
{
    const auto editabile = griglia.editTriggers();
    // The connection is queued so that the handler, which itself moves the current cell, runs
    // after the grid has finished its own change.
    QObject::connect(
        &griglia, &QTableWidget::currentCellChanged, &griglia,
        [=, &griglia](int riga, int colonna) {
            griglia.setEditTriggers(riga < modificabili ? editabile : QTableWidget::NoEditTriggers);
            if (riga >= modificabili && colonna == Valore) {
                // Moving to the label column keeps the message from repeating: the change this
                // causes arrives with a column other than Valore.
                griglia.setCurrentCell(riga, Etichetta);
                MostraMessaggio(TraduciStringa("Questo attributo e' costante e non puo' essere modificato."));
            }
        },
        Qt::QueuedConnection);

    auto* tipi = new QAction(TraduciDizionario("Visualizza Tipo Attributi"), &griglia);
    tipi->setObjectName("VisualizzaTipoAttributi1");
    tipi->setCheckable(true);
    griglia.addAction(tipi);
    griglia.setContextMenuPolicy(Qt::ActionsContextMenu);
    // The column starts hidden to match the unchecked action. Since toggled fires only on a
    // change, a setting of false leaves it hidden, and true shows it through the connection, which
    // must therefore exist before setChecked.
    griglia.hideColumn(Flag);
    QObject::connect(tipi, &QAction::toggled, &griglia,
                     [&griglia](bool visibili) { griglia.setColumnHidden(Flag, !visibili); });
    tipi->setChecked(IniCAD().LeggiBooleano("BLOCKS", "ShowAttType"));
}

} // namespace

Prosegui MostraInfoBlocco(Bozza& bozza, Turno turno)
{
    const QStringList nomi = NomiBlocchi();
    const auto trovato =
        std::ranges::find_if(nomi, [&](const QString& nome) { return UgualiSenzaCaso(nome, bozza.Testa().Contenuto); });
    // The name is matched without regard to case. If it is not in the list the index is -1, and
    // the fallback given to nomi.value below keeps the stored name.
    int scelto = trovato == nomi.end() ? -1 : static_cast<int>(trovato - nomi.begin());
    std::vector<QStringList> righe = RigheAttributi(bozza);

    FinInfo f("FinInfoBlocco", "Blocco", bozza, turno);
    QTableWidget* griglia = nullptr;
    const Elemento attributi =
        f.Riquadro("LbAttributi", "Attributi del blocco",
                   {f.Griglia("SGAttributi", {"", "FLAG", "ETICHETTA", "VALORE"}, righe, {.Modificabili = {Valore}})
                        .In(griglia)
                        .Altezza(4)});
    // The count of own attributes is also the index of the first constant row.
    PreparaGriglia(*griglia, static_cast<int>(bozza.Seguito().size()));

    const Prosegui scelta = f.Mostra(
        {
            f.Riquadro("Gruppo1", "Coordinate:", f.Coordinate(f.Testa.P1)),
            f.Riquadro("GBVarie", "Scala:",
                       {
                           f.Numero("Scalax", "Scala Est:", LunghezzaUcs(f.Testa.P2.X, Asse::Est)),
                           f.Numero("Scalay", "Scala Nord:", LunghezzaUcs(f.Testa.P2.Y, Asse::Nord)),
                           f.Numero("Scalaz", "Scala Quota:", Semplice(f.Testa.P2.Z)),
                       }),
            f.Generali(false),
        },
        {
            f.Tendina("NomeBlocco", "Nome del blocco:", scelto, nomi).AlCambio([&] {
                f.Testa.Contenuto = nomi.value(scelto, f.Testa.Contenuto);
            }),
            f.Numero("Angolo", "Angolo di rotazione:", RotazioneRelativa(f.Testa.Angolo1)),
            attributi.VisibileSe([&] { return !righe.empty(); }),
        });
    // Runs after any way of closing. With three own attributes and two constants, rows 0 to 2 go
    // back to the records and rows 3 and 4 are left out.
    for (std::size_t i = 0; InfoEntita & attributo : bozza.Seguito())
        attributo.Contenuto = righe[i++][Valore];
    return scelta;
}

} // namespace korvine
