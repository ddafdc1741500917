/*
 * Edits the sheet settings of the program's ini file in a form, and stores them if the user
 * confirms. `MostraFoglio` loads them into a local `DatiFoglio`, lets the fields edit that copy,
 * and hands it to `Scrivi`. The same limits are applied when reading, when the form checks a field
 * and when writing, so a change of range has to be made in all three places.
 */
#include "farm/jobs/plan/ui/FinFoglio.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/widgets/Dialogo.h"
#include "farm/jobs/plan/Foglio.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

/// The settings as they are typed.
struct DatiFoglio {
    // The table's text size is read as a number and formatted, while the other measures are read
    // as text, so that they reach their fields as strings.
    explicit DatiFoglio(const FileIni& ini)
        : DatTec(ini.LeggiBooleano(SezioneFoglio, "DatTec", true)),
          DatStat(ini.LeggiBooleano(SezioneFoglio, "DatStat")), Squad(ini.LeggiBooleano(SezioneFoglio, "Squad", true)),
          Grandezza(
              TestoReale(LeggiNelIntervallo(ini, SezioneFoglio, "GrandezzaTestoTabella", 4.0, Limiti::AltezzaTesto))),
          DistBordo(LeggiTestoNelIntervallo(ini, SezioneFoglio, "DistBordo", "25", Limiti::DistanzaBordoFoglio)),
          HTxPar(LeggiTestoNelIntervallo(ini, SezioneFoglio, "HTxPar", "0", Limiti::AltezzaTestiReticolo)),
          EstPar(LeggiTestoNelIntervallo(ini, SezioneFoglio, "EstPar", "0", Limiti::PassoReticolo)),
          CrocePar(LeggiTestoNelIntervallo(ini, SezioneFoglio, "CrocePar", "0", Limiti::PassoReticolo)),
          LineaPar(LeggiTestoNelIntervallo(ini, SezioneFoglio, "LineaPar", "0", Limiti::PassoReticolo))
    {
    }

    // `DatStat` has no control in the form: it carries the stored value through to `Scrivi`, which
    // writes it back.
    bool DatTec, DatStat, Squad;
    QString Grandezza, DistBordo, HTxPar, EstPar, CrocePar, LineaPar;
};

/// The number of an item such as "0 (No)" or "50 m.".
QString NumeroDellaVoce(const QString& voce)
{
    // "50 m." becomes "50", and "0 (No)" becomes "0 " with its space left on. A typed "75" passes
    // unchanged. A translated item must keep its number ahead of the parenthesis, since everything
    // from there on is dropped.
    return voce.section('(', 0, 0).remove(" m.", Qt::CaseInsensitive);
}

/// The form has refused a value that is no number, or one that the sheet would not draw with, in a field that it
/// checks; one in a field turned off leaves its key as it was.
void Scrivi(FileIni& ini, const DatiFoglio& dati)
{
    // Writes the parsed number, not the typed text. Text that is no number, or a number outside
    // the limits, skips the write without an error.
    const auto scriviNumero = [&](const char* chiave, const QString& testo, const Intervallo& limiti) {
        if (const std::optional<double> valore = LeggiMisura(testo); valore && limiti.Ammette(*valore))
            ini.ScriviReale(SezioneFoglio, chiave, *valore);
    };
    ini.ScriviBooleano(SezioneFoglio, "DatTec", dati.DatTec);
    ini.ScriviBooleano(SezioneFoglio, "DatStat", dati.DatStat);
    ini.ScriviBooleano(SezioneFoglio, "Squad", dati.Squad);
    // The key differs from the name of the field in the form, "GrandezzaScritteTabella"; it has to
    // match the one that `DatiFoglio` reads.
    scriviNumero("GrandezzaTestoTabella", dati.Grandezza, Limiti::AltezzaTesto);
    scriviNumero("DistBordo", dati.DistBordo, Limiti::DistanzaBordoFoglio);
    // The four list values may hold a whole item, unit or remark included, so they are reduced to
    // their number before parsing. The form's check uses the same function, so both judge the same
    // text.
    scriviNumero("HTxPar", NumeroDellaVoce(dati.HTxPar), Limiti::AltezzaTestiReticolo);
    scriviNumero("EstPar", NumeroDellaVoce(dati.EstPar), Limiti::PassoReticolo);
    scriviNumero("CrocePar", NumeroDellaVoce(dati.CrocePar), Limiti::PassoReticolo);
    scriviNumero("LineaPar", NumeroDellaVoce(dati.LineaPar), Limiti::PassoReticolo);
}

} // namespace

void MostraFoglio()
{
    FileIni ini = IniProgramma();
    // The fields take references into this object, so it is declared before the dialog and
    // outlives it.
    DatiFoglio dati(ini);
    const QStringList altezze =
        QStringList{TraduciDizionario("-1 (Automatica)"), TraduciDizionario("0  (Nessun testo)"), "1", "2", "5", "10"};
    // Shared by the three spacing lists. Only the first item has words to translate; the others
    // are a number and its unit.
    const QStringList passi{
        TraduciDizionario("0 (No)"), "50 m.", "100 m.", "200 m.", "250 m.", "400 m.", "500 m.", "1000 m."};

    Dialogo f("FinFoglio", "Impostazioni foglio");
    // Each field refuses what the sheet would not draw with, as the sheet reads it back.
    const auto numero = [&f](const char* nome, const Didascalia& etichetta, QString& valore, const bool& attivo,
                             const Intervallo& limiti) {
        // `attivo` is a reference to the very flag that the tick box edits, which ties the field
        // to that box: the text size to `DatTec`, the border distance to `Squad`.
        return f.CampoTesto(nome, etichetta, valore).Larghezza(8).Numerico(limiti).AttivoCon(attivo);
    };
    const auto voce = [&f](const char* nome, const Didascalia& etichetta, QString& valore, const QStringList& voci,
                           const Intervallo& limiti) {
        // The user may pick an item or type a value of their own. `NumeroDellaVoce` lets the
        // numeric check accept an item such as "100 m.", which is not a bare number.
        return f.TendinaLibera(nome, etichetta, valore, voci).Numerico(limiti, NumeroDellaVoce);
    };
    f.Componi({
        f.Riquadro("GroupBox1", "Tabella ",
                   {f.Spunta("DatTec", "Inserire dati tecnico", dati.DatTec),
                    numero("GrandezzaScritteTabella", "Dimensione del testo : ", dati.Grandezza, dati.DatTec,
                           Limiti::AltezzaTesto)}),
        f.Riquadro(
            "GroupBox2", "Squadratura",
            {f.Spunta("Squad", "Usare Squadratura", dati.Squad),
             numero("DistBordo", "Distanza dal bordo : m. ", dati.DistBordo, dati.Squad, Limiti::DistanzaBordoFoglio)}),
        f.Riquadro("GroupBox3", "Parametri",
                   {voce("HTxPar", "Altezza testi:", dati.HTxPar, altezze, Limiti::AltezzaTestiReticolo),
                    voce("EstPar", "Parametri esterni: m.", dati.EstPar, passi, Limiti::PassoReticolo),
                    voce("CrocePar", "Parametri a croce: m.", dati.CrocePar, passi, Limiti::PassoReticolo),
                    voce("LineaPar", "Parametri a linea: m.", dati.LineaPar, passi, Limiti::PassoReticolo)}),
    });
    // Cancelling drops the local copy, and nothing is written.
    if (!f.Esegui())
        return;
    // The writes run as one group, so a single result covers them all and a failure is shown once.
    if (const Esito esito = ini.Raggruppa([&] { Scrivi(ini, dati); }); !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine
