/*
 * Moves the settings of a planting layout between ini files and memory, and turns them into a
 * layout ready to compute. The same reading and writing code serves the program's section and the
 * job's, with the file and the section passed in. The end-post settings share those sections but
 * are written by functions of their own, so saving one group leaves the other alone. Where the job
 * lacks its own settings, the readers fall back to the program's. In a job the layout has to be
 * written before the end posts, which are stored only beside an existing layout section.
 */
#include "farm/fieldlayout/ImpostazioniSesto.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "farm/fieldlayout/PaliTestata.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/SestoLavoro.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* Sezione = "FAISESTO";
// Besides holding a flag, this key marks a job that stored its own end-post settings: the readers
// test its presence, not its value. The program's reader and writer spell the same name out, so a
// change has to reach them too.
constexpr const char* ChiaveTrasversali = "PuntiTestTrasv";
/// The head lines of a job's end posts, "x1_y1_x2_y2" each, joined by ";".
constexpr const char* ChiaveLinee = "LineeTestata";

/// The point of two numbers joined by "_"; nothing where either is not a coordinate.
std::optional<Punto2D> PuntoDaCampi(const QString& testo, int primo)
{
    // Fields count from 1, so in "5_6_7_8" a `primo` of 3 gives the point (7, 8).
    const std::optional<double> x = LeggiMisura(CampoStringa(testo, primo, "_"));
    const std::optional<double> y = LeggiMisura(CampoStringa(testo, primo + 1, "_"));
    return x && y ? std::optional(Punto2D{*x, *y}) : std::nullopt;
}

/// A distance kept as typed, or its default where the settings hold none that the layout's form takes.
QString TestoDistanza(const FileIni& ini, const QString& sezione, const char* chiave)
{
    // The fallback is "0", which still reads as a number but which the layout refuses, so a bad
    // stored spacing never turns into a usable one.
    return LeggiTestoNelIntervallo(ini, sezione, chiave, "0", Limiti::DistanzaSesto);
}

// P2 comes before P1, and LeggiImpostazioniSesto counts on that order. P1 (1, 2), P2 (3, 4) and P3
// (5, 6) give the fields 3, 4, 1, 2, 5, 6, where P1 starts at field 3. Changing the order would
// swap the points of jobs already stored.
QString TestoPunti(const ImpostazioniSesto& dati)
{
    QStringList campi;
    for (const Punto2D punto : {dati.P2, dati.P1, dati.P3})
        campi << TestoReale(punto.X) << TestoReale(punto.Y);
    return campi.join('_');
}

/// Empty, for none, or a distance that the end posts' dialog takes.
QString TestoDistanzaPali(const FileIni& ini, const QString& sezione)
{
    // Blank is a valid answer here, meaning no distance, so it is settled before the limits are
    // applied. A text outside the limits ends up empty as well, not "0" as for the spacings.
    const QString testo = ini.LeggiTesto(sezione, "DelPaliDistInf");
    return TagliaSpazi(testo).isEmpty()
               ? QString()
               : LeggiTestoNelIntervallo(ini, sezione, "DelPaliDistInf", QString(), Limiti::DistanzaPaliTestata);
}

} // namespace

ImpostazioniSesto LeggiImpostazioniSesto(const FileIni& ini, const QString& sezione)
{
    const QString punti = ini.LeggiTesto(sezione, "PuntiAB");
    // Layout has to be brought within its limits here, because SestoDaImpostazioni converts the
    // number to the enumeration without checking it.
    ImpostazioniSesto letto{.DistanzaFile = TestoDistanza(ini, sezione, "DistanzaFile"),
                            .DistanzaPali = TestoDistanza(ini, sezione, "DistanzaPali"),
                            .DistanzaPiante = TestoDistanza(ini, sezione, "DistanzaPiante"),
                            .AlternaPiante = ini.LeggiBooleano(sezione, "AlternaPiante"),
                            .Layout = LeggiNelIntervallo(ini, sezione, "Layout", 0, Limiti::DisposizioneSesto),
                            .SelezionaPuntoC = ini.LeggiBooleano(sezione, "SelezionaPuntoC"),
                            .DelPaliDistInf = TestoDistanzaPali(ini, sezione),
                            .PuntiTestTrasv = ini.LeggiBooleano(sezione, "PuntiTestTrasv")};
    // The three reference points go together: one that does not read leaves all three at the origin.
    const auto p1 = PuntoDaCampi(punti, 3), p2 = PuntoDaCampi(punti, 1), p3 = PuntoDaCampi(punti, 5);
    if (p1 && p2 && p3) {
        letto.P1 = *p1;
        letto.P2 = *p2;
        letto.P3 = *p3;
    }
    return letto;
}

// Fills the `ini` it is given and leaves grouping the writes to the caller. As it does not write
// the end-post keys, a job that has only been through here still counts as one without end-post
// settings of its own.
void ScriviImpostazioniSesto(FileIni& ini, const QString& sezione, const ImpostazioniSesto& dati)
{
    ini.ScriviTesto(sezione, "DistanzaFile", dati.DistanzaFile);
    ini.ScriviTesto(sezione, "DistanzaPali", dati.DistanzaPali);
    ini.ScriviTesto(sezione, "DistanzaPiante", dati.DistanzaPiante);
    ini.ScriviBooleano(sezione, "AlternaPiante", dati.AlternaPiante);
    ini.ScriviIntero(sezione, "Layout", dati.Layout);
    ini.ScriviBooleano(sezione, "SelezionaPuntoC", dati.SelezionaPuntoC);
    ini.ScriviTesto(sezione, "PuntiAB", TestoPunti(dati));
}

ImpostazioniSesto LeggiImpostazioniSesto()
{
    return LeggiImpostazioniSesto(IniProgramma(), Sezione);
}

Esito SalvaImpostazioniSesto(const ImpostazioniSesto& dati)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] { ScriviImpostazioniSesto(ini, Sezione, dati); });
}

std::optional<ImpostazioniSesto> LeggiImpostazioniSestoLavoro()
{
    const FileIni ini = IniLavoro();
    if (!ini.EsisteSezione(SezioneSestoLavoro))
        return std::nullopt;
    ImpostazioniSesto lavoro = LeggiImpostazioniSesto(ini, SezioneSestoLavoro);
    // A job whose end posts were stored before it kept their keys takes the program's.
    if (!ini.EsisteChiave(SezioneSestoLavoro, ChiaveTrasversali)) {
        // Both values are taken together, so the distance and the flag come from the same source,
        // never one from the job and one from the program.
        const ImpostazioniSesto programma = LeggiImpostazioniSesto();
        lavoro.DelPaliDistInf = programma.DelPaliDistInf;
        lavoro.PuntiTestTrasv = programma.PuntiTestTrasv;
    }
    return lavoro;
}

ImpostazioniSesto ImpostazioniSestoIniziali()
{
    // The argument of value_or is evaluated in any case, so the program's settings are read even
    // when the job has its own.
    return LeggiImpostazioniSestoLavoro().value_or(LeggiImpostazioniSesto());
}

// Counterpart of SalvaImpostazioniSesto in the same section: it touches the two end-post keys and
// leaves the spacings and points as last confirmed.
Esito SalvaImpostazioniPaliTestata(const QString& delPaliDistInf, bool puntiTestTrasv)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "DelPaliDistInf", delPaliDistInf);
        ini.ScriviBooleano(Sezione, "PuntiTestTrasv", puntiTestTrasv);
    });
}

ImpostazioniTestata ImpostazioniTestataCorrenti()
{
    const std::span<const Segmento> linee = LineeTestataLavoro();
    // The lines are copied into the result, which stays as it is if the picked lines change later.
    return {.Trasversali = LeggiImpostazioniSesto().PuntiTestTrasv, .Linee = {linee.begin(), linee.end()}};
}

ImpostazioniTestata ImpostazioniTestataLavoro()
{
    const FileIni ini = IniLavoro();
    // The same test as in LeggiImpostazioniSestoLavoro, so both agree on whether a job has
    // end-post settings of its own. The flag and the lines then come from one place.
    if (!ini.EsisteChiave(SezioneSestoLavoro, ChiaveTrasversali))
        return ImpostazioniTestataCorrenti();
    ImpostazioniTestata testata{.Trasversali = ini.LeggiBooleano(SezioneSestoLavoro, ChiaveTrasversali)};
    // A line whose numbers do not read is none: the end posts are counted from those that do.
    for (const QString& linea : DividiCampiDelimitati(ini.LeggiTesto(SezioneSestoLavoro, ChiaveLinee), u';'))
        if (const auto inizio = PuntoDaCampi(linea, 1), fine = PuntoDaCampi(linea, 3); inizio && fine)
            testata.Linee.push_back({*inizio, *fine});
    return testata;
}

void ScriviImpostazioniTestataLavoro(FileIni& ini, const QString& delPaliDistInf, const ImpostazioniTestata& testata)
{
    // Writing the keys would create the section, and LeggiImpostazioniSestoLavoro takes its
    // existence as proof of a stored layout. It would then give a layout of mere defaults instead
    // of nothing.
    if (!ini.EsisteSezione(SezioneSestoLavoro))
        return;
    QStringList linee;
    // Start before end and X before Y, as ImpostazioniTestataLavoro reads them from fields 1 and
    // 3.
    for (const Segmento& linea : testata.Linee)
        linee << QStringList{TestoReale(linea.Inizio.X), TestoReale(linea.Inizio.Y), TestoReale(linea.Fine.X),
                             TestoReale(linea.Fine.Y)}
                     .join(u'_');
    ini.ScriviTesto(SezioneSestoLavoro, "DelPaliDistInf", delPaliDistInf);
    // Written even when false, since it is the presence of the key that makes the job's own
    // settings count.
    ini.ScriviBooleano(SezioneSestoLavoro, ChiaveTrasversali, testata.Trasversali);
    // Written also for an empty list, so that lines from earlier end posts do not stay in the job.
    ini.ScriviTesto(SezioneSestoLavoro, ChiaveLinee, linee.join(u';'));
}

// P1 becomes the origin, P2 gives the direction and P3 the side. Nothing is computed or refused
// here: unreadable spacings pass on as 0.
CCreaSesto SestoDaImpostazioni(const ImpostazioniSesto& dati, bool perpendicolare)
{
    // A distance that does not read is none, which the layout refuses as it refuses 0.
    const auto distanza = [](const QString& testo) { return LeggiMisura(testo).value_or(0); };
    CCreaSesto sesto{.DistanzaFile = distanza(dati.DistanzaFile),
                     .DistanzaPali = distanza(dati.DistanzaPali),
                     .DistanzaPiante = distanza(dati.DistanzaPiante),
                     .Layout = DisposizioneSesto{dati.Layout},
                     .AlternaPiante = dati.AlternaPiante,
                     .PuntoOrigine = dati.P1,
                     .PuntoDirezione = dati.P2,
                     .PuntoLato = dati.P3};
    if (perpendicolare) {
        // The two swaps belong together. With rows 3 apart and posts 6 apart, the turned layout
        // has rows 6 apart and posts 3 apart and runs from P1 towards P3, so the spacings stay
        // with their directions on the ground. The origin and the plant spacing do not change.
        std::swap(sesto.DistanzaFile, sesto.DistanzaPali);
        std::swap(sesto.PuntoDirezione, sesto.PuntoLato);
    }
    return sesto;
}

} // namespace korvine
