/*
 * Turns the points of a job into a text table and prints it. StampaDatiPuntiLavoro reads the
 * points, ReportPunti lays them out one row each, and the type column comes from TipoDelPunto.
 * ReportPunti works only on the points it is given, in their order, and a failed read prints
 * nothing.
 */
#include "farm/jobs/survey/ReportPunti.h"

#include "cad/printing/ReportTesto.h"
#include "cad/printing/TabellaReport.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

// Shared by the column definitions and the number texts, so that the two agree.
constexpr int Decimali = 2;

// Pivot is tested first, so a pivot's point shows as such whatever its group. Points of other
// groups get an empty cell.
QString TipoDelPunto(const PuntoLavoro& punto)
{
    if (punto.DiPivot())
        return TraduciStringa("Pivot");
    switch (punto.Gruppo) {
    case GruppoPunto::SestoManuale: return TraduciStringa("Sesto (Utente)");
    case GruppoPunto::SestoAutomatico: return TraduciStringa("Sesto (Auto)");
    default: return {};
    }
}

} // namespace

QStringList ReportPunti(const QString& lavoro, std::span<const PuntoLavoro> punti)
{
    TabellaReport tabella({{.Nome = TraduciStringa("NOME"), .Larghezza = 8},
                           {.Nome = TraduciStringa("EST"), .Larghezza = 15, .Decimali = Decimali},
                           {.Nome = TraduciStringa("NORD"), .Larghezza = 15, .Decimali = Decimali},
                           {.Nome = TraduciStringa("QUOTA"), .Larghezza = 10, .Decimali = Decimali},
                           {.Nome = TraduciStringa("NOTA"), .Larghezza = 25},
                           {.Nome = TraduciStringa("TIPO"), .Larghezza = 20}});
    tabella.Testo();
    tabella.Testo(TraduciFormato("DATI %s", lavoro));
    tabella.Testo();
    for (const PuntoLavoro& punto : punti) {
        const auto [est, nord, quota] = punto.Posizione;
        // An unknown height leaves its cell blank, so that it cannot be read as a measured value.
        tabella.Riga({punto.Nome, TestoDecimali(est, Decimali), TestoDecimali(nord, Decimali),
                      QuotaNota(quota) ? TestoDecimali(quota, Decimali) : QString(), punto.Descrizione,
                      TipoDelPunto(punto)});
    }
    return tabella.Linee();
}

void StampaDatiPuntiLavoro()
{
    if (const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi(); RiuscitoOAvvisa(punti))
        StampaListaTesto(ReportPunti(Lavoro.LavoroCorrente, *punti));
}

} // namespace korvine
