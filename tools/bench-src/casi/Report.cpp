// A table report of 10,000 points, from its lines to a PDF file.
#include "bench-src/Banco.h"
#include "cad/printing/ImpaginaReport.h"
#include "platform/Conversioni.h"
#include "platform/Stampanti.h"

#include <QGuiApplication>

namespace korvine::banco {
namespace {

void TabellaInPDF()
{
    // QGuiApplication keeps a reference to this count, so it must be declared before the
    // application and outlive it.
    int nessunArgomento = 0;
    // Qt reads the platform name while the application is being built, so this must come first.
    // The offscreen platform gives fonts without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication perLeFonti(nessunArgomento, nullptr);
    TabellaReport tabella({{.Nome = "NOME", .Larghezza = 8},
                           {.Nome = "EST", .Larghezza = 15, .Decimali = 2},
                           {.Nome = "NORD", .Larghezza = 15, .Decimali = 2},
                           {.Nome = "QUOTA", .Larghezza = 10, .Decimali = 3},
                           {.Nome = "DESCRIZIONE", .Larghezza = 25},
                           {.Nome = "NOTE", .Larghezza = 20}});
    // The rows are made once, outside the timing. The last, i = 9999, has EST 503699.63 and
    // belongs to "Filare 199".
    for (int i = 0; i < 10'000; ++i)
        tabella.Riga({Format("P%d", i), TestoReale(500'000 + i * 0.37), TestoReale(5'000'000 + i * 0.19),
                      TestoReale(100 + i * 0.003), Format("Filare %d", i / 50), "Rilievo GPS"});
    const ImpostazioniReport impostazioni{.Griglia = {.Verticale = true, .Orizzontale = true, .LineeEsterne = true}};
    for (int volta = 0; volta < 3; ++volta)
        Cronometra([&] {
            const auto pagine = ImpaginaReport(tabella.Linee(), impostazioni, {});
            // A failed write throws; nothing in the runner catches it, so the child process dies
            // and the case counts as failed.
            if (const Esito esito = ScriviPDF(FileDiLavoro("tabella.pdf"), *pagine); !esito)
                throw Errore(esito.Motivo());
        });
}

const Casi casi{{.Nome = "report-pdf", .Esegui = TabellaInPDF, .Tempo = {1.0 / 4, G}}};

} // namespace
} // namespace korvine::banco
