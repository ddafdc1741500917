// What the machines send back, combined for the job manager, and the pivots' section of a job.
#include "Bersagli.h"
#include "farm/fieldlayout/pivot/Pivot.h"
#include "farm/server/Lavorazioni.h"
#include "platform/Codifica.h"
#include "platform/Esito.h"

namespace korvine::fuzz {
namespace {

/// Three files of one machine: two tracks and a drawing, as the download brings them.
void ProvaLavorazioni(QByteArrayView byte)
{
    const std::vector<QByteArray> parti = Parti(byte, 3);
    const QString nomi[] = {"M1_x_B_20240501.TRK", "M1_x_B_20240502.TRK", "M1_x_A_20240502.DXF"};
    std::vector<FileLavorazione> file;
    for (std::size_t i = 0; i < parti.size(); ++i)
        file.push_back({nomi[i], parti[i]});
    try {
        QStringList nonLetti;
        for (const QString& riga : CombinaLavorazioni(file, nonLetti))
            if (riga.startsWith(u"PT="))
                (void)LeggiPuntoTraccia(riga);
    } catch (const Errore&) {
    }
}

std::vector<QByteArray> SemiLavorazioni()
{
    const auto traccia = [](double area, int passate) {
        QString testo = QString("PERIM=100\r\nAREATOT=4\r\nAREADONE=%1\r\nUTMZONE=32N\r\n[POINTS]\r\n").arg(area);
        for (int i = 0; i < 4; ++i)
            testo += QString("PT=%1§5000000§0§§§§08300%2.00§§§%3§§1;2\r\n")
                         .arg(500'000 + 10 * i)
                         .arg(i)
                         .arg(i * passate / 4 + 1);
        return InAnsi(testo);
    };
    const QByteArray disegno = InAnsi("0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nLINE\r\n8\r\n0\r\n10\r\n500000\r\n20\r\n"
                                      "5000000\r\n11\r\n500010\r\n21\r\n5000010\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n");
    return {Unisci({traccia(1.5, 1), traccia(2.25, 2), disegno}), Unisci({traccia(0, 3), {}, {}})};
}

/// Each line a value of the section [PIVOT], read and written back.
void ProvaPivot(QByteArrayView byte)
{
    for (const QString& riga : DividiRighe(DecodificaTesto(byte)))
        if (const std::optional<ElPivot> pivot = AnalizzaValorePivot(riga))
            (void)AnalizzaValorePivot(ValorePivot(*pivot));
}

std::vector<QByteArray> SemiPivot()
{
    return {InAnsi("100.50§200.25§0.00§40.00§3§§\r\n500000.00§5000000.00§12.30§250.00§Nord§irriguo§\r\n")};
}

const Bersagli bersagli{
    {.Nome = "lavorazioni", .Prova = ProvaLavorazioni, .Semi = SemiLavorazioni},
    {.Nome = "pivot", .Prova = ProvaPivot, .Semi = SemiPivot},
};

} // namespace
} // namespace korvine::fuzz
