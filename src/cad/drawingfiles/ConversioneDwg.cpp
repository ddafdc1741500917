/*
 * Turns a DWG into a DXF by running an outside converter on a temporary copy and then copying the
 * result to a lasting place. ConvertiDwg leads the way: it checks for the converter, lets the user
 * change the stored options, saves them, converts, and tries the target folders in turn. The
 * helpers hand failures back as values, and those of the conversion and of the final copies are
 * shown in one place at the end.
 */
#include "cad/drawingfiles/ConversioneDwg.h"

#include "cad/core/FileProvvisori.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProgrammiProduttore.h"
#include "cad/drawingfiles/ui/FinConvertiDwg.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Testo.h"

#include <QFileInfo>

namespace korvine {
namespace {

constexpr const char* Sezione = "DWG";

OpzioniDwg LeggiOpzioni()
{
    const FileIni ini = IniCAD();
    // The defaults of the integer options come from the struct's own initialisers, so they are
    // written in one place.
    const OpzioniDwg base;
    const auto intero = [&](const char* chiave, int predefinito, int massimo) {
        return LeggiNelIntervallo(ini, Sezione, chiave, predefinito, Interi(0, massimo));
    };
    return {.TipoDxf = static_cast<OpzioniDwg::Formato>(intero("TipoDxf", static_cast<int>(base.TipoDxf), 1)),
            .AzzQuote = ini.LeggiBooleano(Sezione, "AzzQuote"),
            .AzzQuoteNeg = ini.LeggiBooleano(Sezione, "AzzQuoteNeg"),
            .Header = ini.LeggiBooleano(Sezione, "Header"),
            .Precisione = intero("Precisione", base.Precisione, MaxPrecisioneDwg),
            .ConvPol = ini.LeggiBooleano(Sezione, "ConvPol"),
            .VerAcad = intero("VerAcad", base.VerAcad, std::size(VersioniDwg) - 1),
            .Attesa = intero("Attesa", base.Attesa, MaxAttesaDwg)};
}

Esito SalvaOpzioni(const OpzioniDwg& opzioni)
{
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviIntero(Sezione, "TipoDxf", static_cast<int>(opzioni.TipoDxf));
        ini.ScriviBooleano(Sezione, "AzzQuote", opzioni.AzzQuote);
        ini.ScriviBooleano(Sezione, "AzzQuoteNeg", opzioni.AzzQuoteNeg);
        ini.ScriviBooleano(Sezione, "Header", opzioni.Header);
        ini.ScriviIntero(Sezione, "Precisione", opzioni.Precisione);
        ini.ScriviBooleano(Sezione, "ConvPol", opzioni.ConvPol);
        ini.ScriviIntero(Sezione, "VerAcad", opzioni.VerAcad);
        ini.ScriviIntero(Sezione, "Attesa", opzioni.Attesa);
    });
}

// The default options give -dxf, -dxf0-, -dxfneg0-, -dxfr12-, -dxfprec3, -clwp- and -acad10. For a
// binary DXF the first five give way to -bdxf alone, so zero, header and precision choices have no
// effect there. VerAcad indexes the table unchecked and must lie within it.
QStringList Interruttori(const OpzioniDwg& opzioni)
{
    const auto scelta = [](QString nome, bool attiva) { return nome += attiva ? '+' : '-'; };
    QStringList interruttori = {"-bdxf"};
    if (opzioni.TipoDxf == OpzioniDwg::Formato::Ascii)
        interruttori = {"-dxf", scelta("-dxf0", opzioni.AzzQuote), scelta("-dxfneg0", opzioni.AzzQuoteNeg),
                        scelta("-dxfr12", opzioni.Header), Format("-dxfprec%d", opzioni.Precisione)};
    return interruttori << scelta("-clwp", opzioni.ConvPol) << "-acad" + FiltraCifre(VersioniDwg[opzioni.VerAcad]);
}

/// Absolute and spelled as on disk, since the converter runs in another folder.
Risultato<QString> FileTemporaneo(const QString& nome)
{
    const Risultato<QString> file = FileProvvisorio(nome);
    if (!file)
        return file;
    return QFileInfo(RisolviPercorso(*file)).absoluteFilePath();
}

QString Convertitore()
{
    return Programma.CartellaSupport + "vxDwg";
}

/// Gives the temporary DXF, if this very run made one.
Risultato<QString> EseguiConvertitore(const QString& sorgente, const OpzioniDwg& opzioni)
{
    const Risultato<QString> temporaneo = FileTemporaneo("Tmp.dwg");
    if (!temporaneo)
        return temporaneo;
    const QString dwg = *temporaneo;
    const QString dxf = CambiaEstensione(dwg, ".dxf");
    // A DXF left by an earlier run is removed first, or the existence test below could take it for
    // the new one. Both steps run before the loop looks at either, and the first failure in order
    // is the one reported.
    for (const Esito& passo : {EliminaFile(dxf), CopiaFile(sorgente, dwg)})
        if (!passo)
            return Errore(passo.Motivo());

    const Clessidra clessidra;
    const Processo convertitore{Convertitore(), QStringList{dwg, dxf} + Interruttori(opzioni),
                                Programma.CartellaSupport};
    // The question appears only after F10 has been pressed, because the second operand is not
    // evaluated otherwise.
    const Risultato<int> uscita = SorvegliaProcesso(convertitore, std::chrono::seconds(opzioni.Attesa), [] {
        return PremutoF10() &&
               MostraMessaggioDomanda(TraduciStringa("Interrompere l'importazione del file DWG?")) == Risposta::Si;
    });
    if (!uscita)
        return Errore(uscita.Motivo());
    // An exit code of 0 is not enough: the file must be there too.
    if (*uscita != 0 || !EsisteFile(dxf))
        return Errore("Il convertitore non ha prodotto il file DXF");
    return dxf;
}

bool ConfermaSovrascrittura(const QString& file)
{
    // When the file does not exist the answer is yes without asking.
    return !EsisteFile(file) ||
           MostraMessaggioDomanda(file + '\n' + TraduciStringa("Il file esiste già. Sovrascrivere?")) == Risposta::Si;
}

// The hint about the DWG version is shown whatever went wrong; the actual reason follows in
// brackets.
void SegnalaErrore(const QString& dxf, const QString& sorgente, const Esito& esito)
{
    MostraErrore(TraduciFormato("Si e' verificato un errore durante il caricamento del file %s.", dxf) + '\n' +
                 TraduciFormato(
                     "Controllare che il file %s sia stato salvato in una versione di AutoCAD non superiore alla 2002.",
                     sorgente) +
                 "\n(" + esito.Motivo() + ')');
    ScriviMessaggio(TraduciFormato("Errore durante il caricamento del file %s", dxf));
}

} // namespace

std::optional<QString> ConvertiDwg(const QString& file)
{
    // Checked before the dialog, so that nobody fills in options for a converter that cannot run.
    if (!VerificaProgrammaInstallato("vxDwg", {.Programma = Convertitore()}))
        return std::nullopt;
    OpzioniDwg opzioni = LeggiOpzioni();
    if (!ChiediOpzioniDwg(opzioni))
        return std::nullopt;
    // Failing to store the options does not stop the conversion, which uses the values in memory.
    if (const Esito salvate = SalvaOpzioni(opzioni); !salvate)
        ScriviMessaggio(salvate.Motivo());

    const QString accanto = CambiaEstensione(file, ".dxf");
    const Risultato<QString> convertito = EseguiConvertitore(file, opzioni);
    // Holds the reason of a failed conversion, in which case the copies are skipped; otherwise
    // each copy attempt overwrites it.
    Esito esito = convertito;
    if (convertito) {
        // For casa.dwg the first target is casa.dxf in the same folder, the second casa.dxf in the
        // drawings folder.
        for (const QString& dxf : {accanto, Programma.CartellaDisegni + NomeDelFile(accanto)}) {
            // Refusing to overwrite ends the whole operation: the second folder is for a failed
            // copy, not for a refusal.
            if (!ConfermaSovrascrittura(dxf))
                return std::nullopt;
            // The assignment is meant: it keeps the outcome for the report below while testing it.
            if ((esito = CopiaFile(*convertito, dxf)))
                return dxf;
        }
    }
    SegnalaErrore(accanto, file, esito);
    return std::nullopt;
}

} // namespace korvine
