/*
 * Loads, checks and stores what the planting tools' window holds, in one ini section that its
 * pages share. A page's texts go through VerificaPaginaSesto before a tool runs on them, and
 * SalvaImpostazioniAttrezzi stores the keys of that page alone. LeggiImpostazioniAttrezzi reads
 * the keys of all pages back at once and swaps values outside their limits for defaults. Distances
 * stay text throughout, so a field shows again what was typed. The tool distances are checked
 * against the same limits on reading and on the page.
 */
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/printing/TabellaReport.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

// One section serves all the pages. The prefix of a key tells them apart, such as OffsetOut_ for
// the limits and DrawPt_ for the single point.
constexpr const char* Sezione = "DRAWPLANTP";

bool DistanzaValida(const QString& testo)
{
    const std::optional<double> distanza = LeggiMisura(testo);
    // The limits are asked only once the text has read as a number, since an empty optional has no
    // value to pass on.
    return distanza && Limiti::DistanzaAttrezziSesto.Ammette(*distanza);
}

/// The page asks for a number, so "007" names the point that "7" already is.
bool NomeInUso(const QString& nome, std::int64_t numero)
{
    // Compares by text and by number. With a point "7" in the job, "007" differs as text but reads
    // as 7 and is in use. A stored name that is no whole number, such as "A1", gives an empty
    // optional, which equals no number, so it can match by text only.
    return std::ranges::any_of(PuntiDelLavoro().LeggiOAvvisa(), [&](const PuntoLavoro& punto) {
        const QString esistente = TagliaSpazi(punto.Nome);
        return esistente == nome || LeggiIntero64(esistente) == numero;
    });
}

} // namespace

// Starts from a copy of `attuali` and overwrites every member except TipoPunto, which may keep its
// value. What the caller passes therefore matters for the type of point alone.
ImpostazioniAttrezzi LeggiImpostazioniAttrezzi(const ImpostazioniAttrezzi& attuali)
{
    const FileIni ini = IniProgramma();
    // Supplies the default distances from the struct's initial values, so they are not written a
    // second time here.
    const ImpostazioniAttrezzi predefinite;
    ImpostazioniAttrezzi letto = attuali;
    // A distance that the page would refuse takes the default, as a blank transverse one stays blank.
    const auto distanza = [&](const char* chiave, const QString& predefinita) {
        return LeggiTestoNelIntervallo(ini, Sezione, chiave, predefinita, Limiti::DistanzaAttrezziSesto);
    };
    // The transverse and opposite distances have limits of their own and an empty default: a
    // stored text outside the limits comes back blank, not as "0".
    const auto trasversale = [&](const char* chiave) {
        return LeggiTestoNelIntervallo(ini, Sezione, chiave, {}, Limiti::DistanzaSulCampo);
    };
    letto.DistanzaContorno = distanza("OffsetOut_Distance", predefinite.DistanzaContorno);
    letto.DistanzaSinistra = trasversale("OffsetOut_DistTrasvSx");
    letto.DistanzaDestra = trasversale("OffsetOut_DistTrasvDx");
    letto.DistanzaOpposta = trasversale("OffsetOut_DistOpposite");
    letto.AbilitaSelezione = ini.LeggiBooleano(Sezione, "OffsetOut_Abilita");
    // Without the key the type is left as the caller had it. A stored number outside the limits
    // falls back to that same value.
    if (ini.EsisteChiave(Sezione, "DrawPt_Type"))
        letto.TipoPunto = LeggiNelIntervallo(ini, Sezione, "DrawPt_Type", letto.TipoPunto, Limiti::GenerePuntoSesto);
    // Read whatever the type is, so the last note typed is there again when the user goes back to
    // Altro.
    letto.AltraNota = ini.LeggiTesto(Sezione, "DrawPt_Other");
    // The two defaults of true repeat the initial values of the struct and have to change together
    // with them.
    letto.Intersezioni = ini.LeggiBooleano(Sezione, "DrawMorePts_Inters", true);
    letto.FineLinea = ini.LeggiBooleano(Sezione, "DrawMorePts_End", true);
    letto.DistanzaParallele = distanza("OffSMulti_Distance", predefinite.DistanzaParallele);
    letto.DistanzaPuntiAB = distanza("PtOverLine_Distance", predefinite.DistanzaPuntiAB);
    letto.DistanzaOrtogonali = distanza("OrtoLine_Distance", predefinite.DistanzaOrtogonali);
    return letto;
}

// Writes inside one group and gives its outcome. Pages other than `modo` keep what the file holds,
// so values typed there but not confirmed are not stored along the way. Nessuno writes nothing.
Esito SalvaImpostazioniAttrezzi(ModoSesto modo, const ImpostazioniAttrezzi& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        switch (modo) {
        case ModoSesto::Limiti:
            ini.ScriviTesto(Sezione, "OffsetOut_Distance", impostazioni.DistanzaContorno);
            ini.ScriviTesto(Sezione, "OffsetOut_DistTrasvSx", impostazioni.DistanzaSinistra);
            ini.ScriviTesto(Sezione, "OffsetOut_DistTrasvDx", impostazioni.DistanzaDestra);
            ini.ScriviTesto(Sezione, "OffsetOut_DistOpposite", impostazioni.DistanzaOpposta);
            ini.ScriviBooleano(Sezione, "OffsetOut_Abilita", impostazioni.AbilitaSelezione);
            break;
        case ModoSesto::Punto:
            // The number of the enumerator is what the file holds, so renumbering TipoPuntoSesto
            // would change the meaning of files already written.
            ini.ScriviTesto(Sezione, "DrawPt_Type", QString::number(static_cast<int>(impostazioni.TipoPunto)));
            // For Palo and Pianta the stored note is left as it was, not replaced by whatever the
            // field holds.
            if (impostazioni.TipoPunto == TipoPuntoSesto::Altro)
                ini.ScriviTesto(Sezione, "DrawPt_Other", impostazioni.AltraNota);
            break;
        case ModoSesto::PuntiMultipli:
            ini.ScriviBooleano(Sezione, "DrawMorePts_Inters", impostazioni.Intersezioni);
            ini.ScriviBooleano(Sezione, "DrawMorePts_End", impostazioni.FineLinea);
            break;
        case ModoSesto::Parallele:
            ini.ScriviTesto(Sezione, "OffSMulti_Distance", impostazioni.DistanzaParallele);
            break;
        case ModoSesto::PuntiDaAB: ini.ScriviTesto(Sezione, "PtOverLine_Distance", impostazioni.DistanzaPuntiAB); break;
        case ModoSesto::Ortogonali:
            ini.ScriviTesto(Sezione, "OrtoLine_Distance", impostazioni.DistanzaOrtogonali);
            break;
        case ModoSesto::Nessuno: break;
        }
    });
}

QString DescrizionePuntoSesto(const ImpostazioniAttrezzi& impostazioni)
{
    // The job's table holds what the layouts store, not the form's caption, which may be Chinese.
    switch (impostazioni.TipoPunto) {
    case TipoPuntoSesto::Palo: return TraduciStringa("Palo");
    case TipoPuntoSesto::Pianta: return TraduciStringa("Pianta");
    case TipoPuntoSesto::Altro: break;
    }
    // Altro leaves the switch and gets the note exactly as typed, without trimming or translation.
    return impostazioni.AltraNota;
}

// An empty result means that the page can go ahead. Otherwise the first check that fails gives the
// complaint, and the later ones are not made. `nomePunto` counts for the Punto page only.
std::optional<QString> VerificaPaginaSesto(ModoSesto modo, const ImpostazioniAttrezzi& impostazioni,
                                           const QString& nomePunto)
{
    const auto distanza = [](const QString& testo) -> std::optional<QString> {
        if (DistanzaValida(testo))
            return std::nullopt;
        return TraduciStringa("Distanza non valida");
    };
    switch (modo) {
    case ModoSesto::Limiti: return distanza(impostazioni.DistanzaContorno);
    case ModoSesto::Parallele: return distanza(impostazioni.DistanzaParallele);
    case ModoSesto::PuntiDaAB: return distanza(impostazioni.DistanzaPuntiAB);
    case ModoSesto::Ortogonali: return distanza(impostazioni.DistanzaOrtogonali);
    case ModoSesto::Punto: {
        // A name in use would join the segments of that point to this one.
        const QString nome = TagliaSpazi(nomePunto);
        // The order matters: the number is used only once it is known to exist, and the job's
        // points are read only for a name that is a whole number above 0. "0", "-3" and "A1" are
        // refused before that.
        if (const std::optional<std::int64_t> numero = LeggiIntero64(nome);
            !numero || *numero <= 0 || NomeInUso(nome, *numero))
            return TraduciStringa("Nome del punto non valido");
        // The checks on the note apply to Altro only. A text left in the field while Palo or
        // Pianta is chosen blocks nothing, just as DescrizionePuntoSesto ignores it.
        const QString nota = impostazioni.AltraNota;
        // The note is the point's description, which the points report prints.
        if (impostazioni.TipoPunto == TipoPuntoSesto::Altro)
            if (QString reclamo = ReclamoSeparatoreReport(nota, TraduciDizionario("Altro")); !reclamo.isEmpty())
                return reclamo;
        // The points table refuses a character that its code page lacks.
        if (impostazioni.TipoPunto == TipoPuntoSesto::Altro &&
            (nota.isEmpty() || nota == TraduciDizionario("Palo") || nota == TraduciDizionario("Pianta") ||
             !PaginaDellaTabella(FileLavoro(FileDi::Punti)).Mancante(nota).isEmpty()))
            return TraduciStringa("Nota del punto non valida");
        return std::nullopt;
    }
    case ModoSesto::PuntiMultipli:
    case ModoSesto::Nessuno: break;
    }
    // Reached by the modes that have no typed text to check.
    return std::nullopt;
}

} // namespace korvine
