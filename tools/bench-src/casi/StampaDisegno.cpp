// Plotting the large drawing to a PDF, and showing it in the preview.
#include "bench-src/Banco.h"

namespace korvine::banco {
namespace {

QString Preparazione()
{
    return "ini CAD.INI STAMPA Stampante PDFCreator\nopen " + DisegnoGrande() + "\ncommand 605\npress Estensione\n";
}

void Stampa()
{
    const QString pdf = FileDiLavoro("disegno.pdf");
    QFile::remove(pdf);
    Recita(Preparazione() + Misurato("press StampaButton\nfile " + pdf));
}

void Anteprima()
{
    Recita(Preparazione() + Misurato("press AnteprimaButton") + "press ChiudiButton\npress AnnullaButton\n");
}

const Casi casi{
    {.Nome = "plot-pdf", .Esegui = Stampa, .Tempo = {1.0 / 4, G}, .Processi = 3},
    {.Nome = "plot-preview", .Esegui = Anteprima},
};

} // namespace
} // namespace korvine::banco
