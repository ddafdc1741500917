/*
 * Draws a set of jobs into one drawing started from a prototype. The surveys come first, each with
 * its area, points and titles, and the drawing is saved under the last survey's name. The passes
 * of the machine jobs are added only after that, so they are on screen but not in the saved file.
 */
#include "farm/jobs/archive/Cartografia.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/Zoom.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/plan/AreaLavoro.h"
#include "farm/jobs/plan/EntitaGenerate.h"
#include "farm/jobs/plan/Passate.h"
#include "farm/jobs/plan/PuntiPlanimetria.h"

#include <QScopedValueRollback>

namespace korvine {
namespace {

constexpr double AltezzaTitoli = 5;

// An empty import type counts as a survey too.
bool DaRilievo(const SchedaLavoro& scheda)
{
    return QStringList{"", "KCE", "VXG", "GPS"}.contains(scheda.TipoImport);
}

void ScriviTitolo(const QString& testo, Punto2D punto)
{
    CreaEntitaTesto(
        AttributiPlanimetria("TITLES", Bianco),
        {.Testo = testo, .Stile = Database.StileTestoCorrente, .Punto = ConQuota(punto, 0), .Altezza = AltezzaTitoli});
}

void DisegnaRilievo(const SchedaLavoro& scheda)
{
    // The calls below take no job, or only options, and depend on the current one. The rollback
    // restores the user's job on every way out, an exception included.
    const QScopedValueRollback corrente(Lavoro.LavoroCorrente, scheda.Nome);
    AggiornaSuperficiLavoro();
    DisegnaAreaLavoro(scheda.ColorePlanimetria.value_or(ColoreLavoroPredefinito));
    DisegnaPuntiPlanimetria(
        {.CampiQuota = {NomeCampoQuota(1)}, .Scala = 100, .ContornoLimiti = true, .QuotaZero = true});
    // Without an outline the titles would lie at the origin, thousands of kilometres from the fields.
    if (const MisureContorno contorno = CalcolaContornoLavoro(); contorno.Centro != Punto2D{} || contorno.Area > 0) {
        ScriviTitolo(scheda.Nome, contorno.Centro);
        // The area goes one text height below the name: with the centre at Y 100, at Y 95.
        ScriviTitolo(TraduciFormato("Area: %s mq.", Format("%.0f", contorno.Area)),
                     contorno.Centro - Punto2D{0, AltezzaTitoli});
    }
}

void MostraTutto()
{
    AggiornaVisibilitaEntita();
    AggiornaStatoOggetti();
    EseguiZoomEstensione({.Annullabile = false, .Tutto = true});
}

} // namespace

bool EntraInCartografia(const SchedaLavoro& scheda)
{
    return DaRilievo(scheda) || TipoDaGuida(scheda.TipoImport);
}

void DisegnaCartografiaLavori(const std::vector<SchedaLavoro>& lavori)
{
    if (!CaricaPrototipo(ModoPrototipo::Prototipo1))
        return;
    const Clessidra clessidra;
    // Stays the current job if the list holds no survey, so the file name still has an ending.
    QString ultimo = Lavoro.LavoroCorrente;
    for (const SchedaLavoro& scheda : lavori)
        if (DaRilievo(scheda)) {
            DisegnaRilievo(scheda);
            ultimo = scheda.Nome;
        }
    MostraTutto();
    Database.DisegnoModificato = true; // until it has really been saved
    Database.NomeDisegnoCorrente = Programma.CartellaDisegni + "TAV_SOVR_" + ultimo + ".dxf";
    SalvaDisegno();

    for (const SchedaLavoro& scheda : lavori)
        if (TipoDaGuida(scheda.TipoImport))
            DisegnaPassateLavoro(scheda.Nome);
    // Needed a second time, because the passes were drawn after the first zoom.
    MostraTutto();
}

} // namespace korvine
