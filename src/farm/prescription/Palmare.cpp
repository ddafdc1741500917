#include "farm/prescription/Palmare.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/Tabelle.h"
#include "farm/prescription/Scambio.h"
#include "platform/Conversioni.h"
#include "platform/File.h"

namespace korvine {
namespace {

std::vector<Punto3D> LeggiPunti(const QStringList& righe)
{
    std::vector<Punto3D> punti;
    for (const QString& riga : righe) {
        const QStringList campi = riga.split(u';');
        const auto est = LeggiReale(campi.value(2));
        const auto nord = LeggiReale(campi.value(3));
        if (campi.value(1) == u"1" && est && nord)
            punti.push_back({*est, *nord, LeggiQuota(campi.value(4)).value_or(QuotaMancante)});
    }
    return punti;
}

} // namespace

void ImportaPuntiPalmareASCII(const QString& file)
{
    const auto righe = LeggiRighe(file);
    if (!RiuscitoOAvvisa(righe))
        return;
    const std::vector<Punto3D> punti = LeggiPunti(*righe);
    if (punti.empty()) {
        MostraErrore(TraduciFormato("Nessun punto trovato nel file %s", file));
    } else if (const std::optional<bool> sostituisci = ChiediSeSostituirePunti()) {
        const Clessidra clessidra;
        RiuscitoOAvvisa(ImportaPunti(punti, *sostituisci));
    }
}

} // namespace korvine
