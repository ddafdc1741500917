#include "farm/jobs/FinestreLavoro.h"

#include <QPointer>

#include <vector>

namespace korvine {
namespace {

struct FinestraDelLavoro {
    QPointer<QObject> Finestra;
    std::function<bool()> Chiudi;
};

std::vector<FinestraDelLavoro>& Aperte()
{
    static std::vector<FinestraDelLavoro> aperte;
    return aperte;
}

} // namespace

void RegistraFinestraDelLavoro(QObject& finestra, std::function<bool()> chiudi)
{
    Aperte().push_back({&finestra, std::move(chiudi)});
}

bool ChiudiFinestreDelLavoro()
{
    // A copy: a window that closes may open or close another.
    const std::vector<FinestraDelLavoro> aperte = std::exchange(Aperte(), {});
    bool chiuse = true;
    for (const FinestraDelLavoro& voce : aperte) {
        if (!voce.Finestra)
            continue;
        if (!voce.Chiudi()) {
            chiuse = false;
            Aperte().push_back(voce);
        }
    }
    return chiuse;
}

} // namespace korvine
