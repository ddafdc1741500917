// Opening, saving and redrawing the large drawing, and one five times as large.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

template <int Volte>
void Apri()
{
    // Command 601 comes before the clock, so only the step that hands over the file is timed. That
    // is one measure in a process, hence the three processes below.
    Recita("command 601\n" + Misurato("file " + DisegnoGrande(Volte)));
}

template <int Volte>
void Salva()
{
    const QString copia = FileDiLavoro("salvato.dxf");
    // The saves go to a copy, because the large drawing is shared with other cases. An old copy is
    // removed first, since QFile::copy does not overwrite.
    QFile::remove(copia);
    QFile::copy(DisegnoGrande(Volte), copia);
    Recita("open " + copia + "\n" + Misurato("command 602").repeated(5));
}

template <int Volte>
void Ridisegna()
{
    // The two views differ in place and size, so each step has a real change to redraw: five
    // rounds, ten measures.
    const QString andata = Misurato("view 499900,4999900 503100,5002100");
    const QString ritorno = Misurato("view 500000,5000000 503000,5002000");
    Recita("open " + DisegnoGrande(Volte) + "\n" + QString(andata + ritorno).repeated(5));
}

// The x5 cases are held to their smaller twins, not to G: five times the entities may take six
// times as long, which leaves a fifth for growth that is not linear.
const Casi casi{
    {.Nome = "dxf-open", .Esegui = Apri<1>, .Tempo = {1.0 / 12, G}, .MemoriaMB = 120, .Processi = 3},
    {.Nome = "dxf-save", .Esegui = Salva<1>, .Tempo = {1.0 / 8, G}},
    {.Nome = "redraw", .Esegui = Ridisegna<1>, .Tempo = {1.0 / 150, G}},
    {.Nome = "dxf-open-x5", .Esegui = Apri<5>, .Tempo = {6, "dxf-open"}, .Processi = 3},
    {.Nome = "dxf-save-x5", .Esegui = Salva<5>, .Tempo = {6, "dxf-save"}},
    {.Nome = "redraw-x5", .Esegui = Ridisegna<5>, .Tempo = {6, "redraw"}},
};

} // namespace
} // namespace korvine::banco
