/*
 * Turns a list of pivots into translated lines of text, without storing or drawing anything: the
 * list and the outline's area both come from the caller. The report puts its totals first and then
 * appends the block of each pivot in list order, so numbering follows the list.
 */
#include "farm/fieldlayout/pivot/ReportPivot.h"

#include "platform/Format.h"
#include "platform/Traduttore.h"

#include <numbers>

namespace korvine {
namespace {

/// Below this an outline counts as missing.
constexpr double AreaMinimaLavoro = 0.5;

QString Dato(const char* formato, double valore)
{
    return "   " + TraduciFormato(formato, Format("%.2f", valore));
}

} // namespace

QStringList ScriviDatiPivot(const CPivot& lista, int indice)
{
    // `at` throws on an index outside the list, so callers check the selection first.
    const ElPivot& pivot = lista.at(indice);
    const QString nota = pivot.Nota.trimmed();
    const double r = pivot.Raggio;
    // The number shown is the index plus one; a note of nothing but blanks leaves out the
    // brackets.
    return {Format("%s) ", indice + 1) + TraduciStringa("Pivot") +
                Format(" %s %s", pivot.Nome, nota.isEmpty() ? QString() : " (" + nota + ")"),
            Dato(Frase("Centro Est = %s"), pivot.Centro.X),
            Dato(Frase("Centro Nord = %s"), pivot.Centro.Y),
            Dato(Frase("Raggio = %s m"), r),
            Dato(Frase("Diametro = %s m"), 2 * r),
            Dato(Frase("Area = %s mq"), std::numbers::pi * r * r),
            Dato(Frase("Circonferenza = %s m"), 2 * std::numbers::pi * r)};
}

QString RigaSommaAree(const CPivot& lista, double areaLavoro)
{
    const double somma = SommaAreePivot(lista);
    QString riga = Format(TraduciPerModulo("Somma aree: %s mq"), Format("%.0f", somma));
    // An empty list reads 0 % whatever the outline, even when there is none.
    if (lista.empty())
        return riga + " (0 %)";
    // Guards the division. One pivot of radius 40 on 10000 m2: 5026.55 gives "5027 mq" and "(50
    // %)".
    if (areaLavoro > 0)
        riga += " (" + Format("%.0f", somma * 100 / areaLavoro) + " %)";
    return riga;
}

QString TitoloReportPivot()
{
    return TraduciFormato("Pivot del lavoro %s", Lavoro.LavoroCorrente);
}

QStringList RigheReportPivot(const CPivot& lista, double areaLavoro, bool conTitolo)
{
    QStringList righe;
    if (conTitolo)
        righe << TitoloReportPivot() << QString();
    const double somma = SommaAreePivot(lista);
    righe << TraduciFormato("Numero totale di pivot = %s", QString::number(lista.size()))
          << TraduciFormato("Somma aree dei pivot = %s mq", Format("%.0f", somma));
    if (areaLavoro > AreaMinimaLavoro)
        righe << TraduciFormato("Area totale del lavoro = %s mq", Format("%.0f", areaLavoro))
              << TraduciFormato("Copertura dei pivot = %s", Format("%.1f", somma * 100 / areaLavoro) + " %")
              << TraduciFormato("Area scoperta dai pivot = %s mq", Format("%.0f", areaLavoro - somma));
    // A row holding one blank separates the blocks, so each pivot adds eight rows.
    for (int i = 0; i < static_cast<int>(lista.size()); ++i)
        righe << " " << ScriviDatiPivot(lista, i);
    return righe;
}

} // namespace korvine
