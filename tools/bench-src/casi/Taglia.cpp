// One trim in the large drawing, until the picture shows it.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

/// Five long lines are trimmed at what `selezione` takes: a fence to the west of the drawing, or everything.
void TagliaLinee(const QString& selezione)
{
    QString copione = "open " + DisegnoGrande() + "\nview 499800,4999800 503200,5002200\n" +
                      "command 1\ntype 499900,5000000\ntype 499900,5002000\nkey Esc\n" + selezione + "\n";
    for (int i = 1; i <= 5; ++i)
        copione += QString("command 1\ntype 499850,%1\ntype 503000,%1\n").arg(5000000 + i * 300);
    copione += "command 209\n";
    for (int i = 1; i <= 5; ++i)
        copione += Misurato(QString("click 499870,%1").arg(5000000 + i * 300));
    Recita(copione + "expect Entità tagliata\n");
}

const Casi casi{
    {.Nome = "trim", .Esegui = [] { TagliaLinee("click 499900,5000100"); }, .Tempo = {1.0 / 20, G}},
    {.Nome = "trim-at-everything", .Esegui = [] { TagliaLinee("command 398"); }},
};

} // namespace
} // namespace korvine::banco
