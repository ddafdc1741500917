/*
 * Reads points from a collector's text export and imports them into the job. AnalizzaPuntiPalmare
 * only parses and throws on the first bad line, while ImportaPuntiPalmareASCII reads the file,
 * shows the errors and asks whether to replace the existing points.
 */
#include "farm/prescription/Palmare.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/RecordLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/prescription/Scambio.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr QChar Separatore = u';';
constexpr const char* PuntoRilevato = "1";

/// Field `campo`, from 0, of line `riga`, from 0, as a number; the line is named when it is none.
double Numero(const QStringList& campi, int campo, int riga)
{
    // A field that is absent reads as empty text here, so it does not index past the list.
    const QString testo = TagliaSpazi(campi.value(campo));
    if (const std::optional<double> numero = LeggiReale(testo))
        return *numero;
    throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", riga + 1, testo));
}

} // namespace

std::vector<Punto3D> AnalizzaPuntiPalmare(const QStringList& righe)
{
    std::vector<Punto3D> punti;
    for (const auto& [record, i] : RecordDelimitati(righe, Separatore)) {
        const QStringList campi = DividiCampiDelimitati(record, Separatore);
        if (campi.value(1) != QLatin1String(PuntoRilevato))
            continue;
        // Only the height may be absent: "P1;1;500;600" has four fields and passes, while
        // "P1;1;500" stops here.
        if (campi.size() < 4)
            throw Errore(TraduciFormato("Riga %d: mancano le coordinate", i + 1));
        const double est = Numero(campi, 2, i);
        const double nord = Numero(campi, 3, i);
        // A blank height is unknown; one that is there and no number, as "812,40", is named like the rest.
        const std::optional<double> quota = LeggiQuota(TagliaSpazi(campi.value(4)));
        // Numero runs only when LeggiQuota has refused the text, and its exception names the line.
        punti.push_back({est, nord, quota ? *quota : Numero(campi, 4, i)});
    }
    return punti;
}

void ImportaPuntiPalmareASCII(const QString& file)
{
    const auto righe = LeggiRighe(file);
    if (!RiuscitoOAvvisa(righe))
        return;
    std::vector<Punto3D> punti;
    try {
        // The points are assigned only once the whole file has parsed, so one bad line means that
        // nothing is imported.
        punti = AnalizzaPuntiPalmare(*righe);
    } catch (const Errore& errore) {
        MostraErrore(MotivoDelFile(file, errore.Motivo()));
        return;
    }
    if (punti.empty()) {
        // The question comes only when there is something to import, and no answer leaves the job
        // as it is.
        MostraErrore(TraduciFormato("Nessun punto trovato nel file %s", file));
    } else if (const std::optional<bool> sostituisci = ChiediSeSostituirePunti()) {
        const Clessidra clessidra;
        RiuscitoOAvvisa(ImportaPunti(punti, *sostituisci));
    }
}

} // namespace korvine
