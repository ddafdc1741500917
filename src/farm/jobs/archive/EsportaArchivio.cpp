/*
 * Turns chosen jobs of the archive into a text report, a PDF, a sheet for the spreadsheet program
 * and a log of worked areas. The two reports share RapportoLavori and differ only in their titles.
 * The two exports write the same temporary file, so each replaces what the other left there, and
 * then start the program that opens it.
 */
#include "farm/jobs/archive/EsportaArchivio.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/ProgrammiProduttore.h"
#include "cad/dialogs/EditorTesto.h"
#include "cad/printing/EsportaReport.h"
#include "cad/printing/ReportTesto.h"
#include "cad/printing/TabellaReport.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/DatiGenerali.h"
#include "farm/jobs/Tabelle.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Documenti.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr int LarghezzaTitolo = 60;
constexpr double MetriQuadriPerEttaro = 10'000;
constexpr int SecondiPerOra = 3600;

// The measures come already formatted from DescriviLavoro, while the other texts are taken from
// the record as they stand.
QStringList DettagliLavoro(const SchedaLavoro& scheda)
{
    const DatiTecnico& tecnico = scheda.Tecnico;
    const InfoSulLavoro info = DescriviLavoro(scheda);
    QStringList righe{TraduciFormato("Tecnico: %s", tecnico.Nominativo),
                      TraduciFormato("Azienda: %s", scheda.Azienda),
                      TraduciFormato("Indirizzo: %s", tecnico.Indirizzo),
                      TraduciFormato("C.A.P.: %s", tecnico.Cap),
                      TraduciFormato("Comune: %s", tecnico.Comune),
                      TraduciFormato("Provincia: %s", tecnico.Provincia),
                      TraduciFormato("Stato: %s", tecnico.Stato),
                      TraduciFormato("Telefono: %s", tecnico.Telefono),
                      TraduciFormato("Fax: %s", tecnico.Fax),
                      TraduciFormato("E-mail: %s", tecnico.Email),
                      TraduciFormato("Descrizione: %s", scheda.Descrizione),
                      TraduciFormato("Attrezzo: %s", scheda.Attrezzo),
                      TraduciFormato("Lavorazione: %s", scheda.Lavorazione),
                      TraduciFormato("Coltura: %s", scheda.Coltura),
                      TraduciFormato("Data creazione file: %s", scheda.Data),
                      TraduciFormato("Superficie totale: mq. %s", info.SuperficiePiana),
                      TraduciFormato("Perimetro: m. %s", info.Perimetro)};
    // Only machine jobs have passes, a working width and GPS times, so a survey's block ends with
    // its perimeter.
    if (TipoDaGuida(scheda.TipoImport))
        righe += {TraduciFormato("Superficie trattata: mq. %s", info.SuperficieTrattata),
                  TraduciFormato("Passate eseguite: %s", info.Passate),
                  TraduciFormato("Larghezza attrezzo: m. %s", info.LarghezzaAttrezzo),
                  TraduciFormato("Data esecuzione: %s", info.Data),
                  TraduciFormato("Durata lavoro: %s", info.Durata),
                  TraduciFormato("Ora GPS inizio lavoro: %s", info.OraInizio),
                  TraduciFormato("Ora GPS fine lavoro: %s", info.OraFine),
                  TraduciFormato("Modalita' lavorazione: %s", info.Modalita)};
    return righe;
}

QString FileEsportazione()
{
    return Programma.CartellaTmp + "OutExcel.txt";
}

// Hours are cut, not rounded: from 08:00:00 to 11:59:00 there are 14340 seconds, which gives 3.
int OreIntere(const SchedaLavoro& scheda)
{
    // Two empty times mean that none were recorded, and count as 0 hours. If just one is empty it
    // fails the check below and throws.
    if (scheda.OraInizio.isEmpty() && scheda.OraFine.isEmpty())
        return 0;
    for (const QString& ora : {scheda.OraInizio, scheda.OraFine})
        if (!QTime::fromString(ora, "HH:mm:ss").isValid())
            throw Errore(TraduciFormato("Lavoro %s: '%s' non è un orario valido", scheda.Nome, ora));
    return SecondiDiLavoro(scheda.OraInizio, scheda.OraFine).value_or(0) / SecondiPerOra;
}

// One line of four columns parted by tabs: name, hectares, square metres, whole hours. A job
// called "Campo Nord" with 25000 square metres worked in two hours gives Campo__Nord, 2.5, 25000
// and 2, with the decimal sign left to TestoReale.
QString RigaIndustria40(const SchedaLavoro& scheda)
{
    const std::optional<double> area = MisuraArchivio(scheda.SuperficieLavorata);
    if (!area)
        throw Errore(TraduciFormato("Lavoro %s: '%s' non è un numero valido", scheda.Nome, scheda.SuperficieLavorata));
    return Format("%s\t%s\t%s\t%d", QString(scheda.Nome).replace(u' ', "__"), TestoReale(*area / MetriQuadriPerEttaro),
                  TestoReale(*area), OreIntere(scheda));
}

} // namespace

QStringList RapportoLavori(const std::vector<SchedaLavoro>& lavori, bool perPdf)
{
    QStringList righe;
    for (const SchedaLavoro& scheda : lavori) {
        const QString titolo = CentraStringa(
            TraduciFormato(perPdf ? Frase("LAVORO %s") : Frase("LAVORO: %s"), NormalizzaNomeLavoro(scheda.Nome)),
            LarghezzaTitolo);
        // Only the PDF's title gets the rules above and below; in the text file it stands alone.
        righe += perPdf ? QStringList{FilettoReport, titolo, FilettoReport} : QStringList{titolo};
        for (const QString& dettaglio : DettagliLavoro(scheda))
            righe << "  " + dettaglio;
        // Three empty lines part one job from the next, and also follow the last.
        righe += QStringList(3, QString());
    }
    return righe;
}

void StampaLavori(const std::vector<SchedaLavoro>& lavori)
{
    const QString file = Programma.CartellaOutTxt + TraduciStringa("Stampa Lavori.txt");
    if (RiuscitoOAvvisa(ScriviRigheFedeli(file, RapportoLavori(lavori, false))))
        ApriEditorTesto(file, {.Fonte = "Courier New", .Massimizzato = true});
}

void CreaPDFLavori(const std::vector<SchedaLavoro>& lavori)
{
    CreaPDFListaTesto(RapportoLavori(lavori, true),
                      {.Titolo = TraduciStringa("Informazioni sui lavori"), .NomeFile = "DATAJOBS_REPORT.PDF"});
}

void EsportaLavoriInExcel(const Tabella& archivio, const std::vector<SchedaLavoro>& lavori)
{
    // The first row takes the field names and the second stays empty, so the jobs start on the
    // third.
    QStringList righe(2, QString());
    for (const Campo& campo : archivio.Campi())
        righe.first() += campo.Nome + u'\t';
    for (const SchedaLavoro& scheda : lavori) {
        QString& riga = righe.emplace_back();
        // The text is read again from the table through the record number, so fields that
        // SchedaLavoro has no member for are exported too. The archive must be open, with its
        // records numbered as when the jobs were read. Quoting keeps a tab inside a text from
        // opening a new column.
        for (int campo = 0; campo < std::ssize(archivio.Campi()); ++campo)
            riga += CampoTraVirgolette(archivio.Testo(scheda.Record, campo), u"\t") + u'\t';
    }
    if (RiuscitoOAvvisa(ScriviRigheFedeli(FileEsportazione(), righe)))
        ApriInFoglioDiCalcolo(FileEsportazione());
}

void EsportaIndustria40(const std::vector<SchedaLavoro>& lavori)
{
    // A job whose worked area or times are damaged stops the export before anything is written.
    QStringList righe;
    // RigaIndustria40 throws on the first bad job, and Tenta turns that into a result that can be
    // shown. The file is written only once all the rows exist.
    if (!RiuscitoOAvvisa(Tenta([&] { std::ranges::transform(lavori, std::back_inserter(righe), RigaIndustria40); })) ||
        !RiuscitoOAvvisa(ScriviRighe(FileEsportazione(), righe)))
        return;
    // The program is given the number of jobs, followed by "start" only if there is at least one.
    // With an empty list it is still launched, with 0 alone.
    QStringList argomenti{QString::number(lavori.size())};
    if (!lavori.empty())
        argomenti << "start";
    AvviaProgrammaDelProduttore("Yarrowin", ProgrammaDelProduttore("Yarrowin", argomenti));
}

} // namespace korvine
