/*
 * Reads the points of a survey book, itself a table, and for one mode adds the break lines of a
 * companion file. ImportaLibretto checks which kind of coordinates the book holds and reads all
 * its points into memory before calling Inizia, so a bad number stops it while the job's table is
 * still untouched. The lines come after the points, because their segments need the target height
 * field that Inizia settles. A failure in the lines becomes the report's text and does not stop
 * the import.
 */
#include "farm/jobs/Tabelle.h"
#include "farm/points/import/Importatori.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr int RigaStazione = 1;
constexpr int RigaOsservata = 2;

/// A blank counts as 0.
double Numero(const Tabella& tabella, int record, const QString& campo)
{
    const QString testo = tabella.Testo(record, campo);
    // A field of nothing but spaces counts as blank too.
    if (VistaSenzaSpazi(testo).isEmpty())
        return 0;
    const std::optional<double> numero = LeggiReale(testo);
    // Records count from 0 and the message from 1, so record 0 is reported as Riga 1.
    if (!numero)
        throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", record + 1, testo));
    return *numero;
}

/// A blank height is the unknown one.
double Quota(const Tabella& tabella, int record, const QString& campo)
{
    const QString testo = tabella.Testo(record, campo);
    const std::optional<double> quota = LeggiQuota(testo);
    // A text that LeggiQuota gives nothing for goes on to Numero, which stops the import and names
    // the row if it is no number either.
    return quota ? *quota : Numero(tabella, record, campo);
}

void EsigiCoordinate(const Tabella& libretto, bool assolute)
{
    const auto tipi = TipiCoordinatePresenti(libretto);
    if (!tipi)
        throw Errore("Errore durante l'import del lavoro (2)");
    // The case of neither kind has to be ruled out first: only then does the lack of one kind
    // prove that the book has the other, as the two messages below state.
    if (!tipi->Locali && !tipi->Assolute)
        throw Errore("ATTENZIONE: Impossibile importare il libretto: lavoro non elaborato");
    // These two name the kind that the book has.
    if (assolute && !tipi->Assolute)
        throw Errore("ATTENZIONE: Impossibile importare le coordinate locali");
    if (!assolute && !tipi->Locali)
        throw Errore("ATTENZIONE: Impossibile importare le coordinate assolute");
}

std::vector<PuntoImportato> LeggiLibretto(const Tabella& libretto, int modo, const OpzioniVexil& opzioni)
{
    // A note taken for the height that holds no number is a note, and leaves the height unknown, never 0.
    std::vector<PuntoImportato> punti;
    for (int record = 0; record < libretto.NumeroRecord(); ++record) {
        const auto testo = [&](const char* campo) { return TagliaSpazi(libretto.Testo(record, campo)); };
        const auto numero = [&](const QString& campo) { return Numero(libretto, record, campo); };
        // A deleted record is given kind 0, which matches neither constant, so the test below
        // skips it.
        const int riga = libretto.Cancellato(record) ? 0 : libretto.Intero(record, "RIGA");
        const bool stazione = riga == RigaStazione && opzioni.PuntiStazione;
        // The asterisks in SI and SA exclude observed rows only; a station row that was asked for
        // comes in whatever those fields hold.
        if (!stazione && (riga != RigaOsservata || testo("SI") == u"*" || testo("SA") == u"*"))
            continue;

        // Outside the Ferrund mode a station has columns of its own; in that mode it is read from
        // the same columns as an observed point.
        const bool campiPropri = stazione && modo != ModoImporta::Ferrund;
        const QString tipo = opzioni.Assolute ? "ASS" : "LOC";
        // With absolute coordinates a station's own columns are ESTASS_ST and NORDASS_ST, and the
        // common ones are EST_ASS and NORD_ASS; LOC takes the place of ASS for local ones. The
        // height below comes from an absolute column in both cases.
        const QString suffisso = campiPropri ? QString(tipo + "_ST") : QString("_" + tipo);
        punti.push_back({.Nome = testo("NUM"),
                         .Posizione = {numero("EST" + suffisso), numero("NORD" + suffisso)},
                         .Quota = modo == ModoImporta::Lumbro && opzioni.NotaInQuota
                                      ? LeggiQuota(testo("NOTA")).value_or(QuotaMancante)
                                      : Quota(libretto, record, campiPropri ? "QASS_ST" : "QUOTA_ASS"),
                         .Nota = testo("NOTA")});
    }
    return punti;
}

/// Consecutive records with one code make a line.
std::vector<SegmentoLavoro> LeggiLinee7(const QString& file, const QString& campoQuota)
{
    Tabella linee;
    if (!linee.Apri(file, Accesso::SolaLettura))
        throw Errore("Impossibile importare le linee 7: errore durante l'apertura del lavoro");
    if (linee.NumeroRecord() == 0)
        throw Errore("Impossibile importare le linee 7: nessun contorno presente nell'archivio");

    // The ends take name, position and height from the line file itself, not from the points just
    // stored.
    const auto vertice = [&](int record) {
        return VerticeLavoro{TagliaSpazi(linee.Testo(record, "PUNTO")),
                             {Numero(linee, record, "X"), Numero(linee, record, "Y"), Quota(linee, record, "Z")}};
    };
    std::vector<SegmentoLavoro> segmenti;
    std::optional<int> precedente;
    for (int record = 0; record < linee.NumeroRecord(); ++record) {
        if (linee.Cancellato(record))
            continue;
        // Codes 5, 5, 5, 8, 8 give three segments: two for the first line and one for the second.
        // A code with a single record gives none, and a code that returns later starts a new line.
        if (precedente && linee.Intero(*precedente, "CODICE") == linee.Intero(record, "CODICE"))
            segmenti.push_back({vertice(*precedente), vertice(record), TipoSegmento::Vincolo, campoQuota});
        // Deleted records never get here, so the records on either side of one are joined if their
        // codes agree.
        precedente = record;
    }
    return segmenti;
}

void ImportaLinee7(Importazione& importazione)
{
    importazione.Progresso().ImpostaTesto(TraduciStringa("Input linee 7..."));
    // The new lines are read in full before the job's list is touched, so an unreadable line file
    // leaves the old break lines in place.
    const auto nuovi = LeggiLinee7(CambiaEstensione(importazione.Opzioni().File(), ".vx7"), importazione.CampoQuota());
    // The first call does the reading and can throw; it is wrapped only to give the failure its
    // own message. The call below then returns the same list from memory.
    if (!Tenta([&] { importazione.Segmenti(); }))
        throw Errore("Impossibile importare le linee 7: errore durante l'apertura dell'archivio dei contorni");

    std::vector<SegmentoLavoro>& segmenti = importazione.Segmenti();
    // Only segments of type Vincolo are removed, but in all height fields, not just the target
    // one.
    if (importazione.Opzioni().SovrascriviContorni)
        std::erase_if(segmenti, [](const SegmentoLavoro& segmento) { return segmento.Tipo == TipoSegmento::Vincolo; });
    segmenti.insert(segmenti.end(), nuovi.begin(), nuovi.end());
}

} // namespace

void ImportaLibretto(Importazione& importazione)
{
    const OpzioniImportazione& opzioni = importazione.Opzioni();
    Tabella libretto;
    if (!libretto.Apri(opzioni.File(), Accesso::SolaLettura))
        throw Errore("Errore durante l'import del lavoro (1)");
    EsigiCoordinate(libretto, opzioni.Vexil.Assolute);
    const std::vector<PuntoImportato> punti = LeggiLibretto(libretto, opzioni.Modo, opzioni.Vexil);

    importazione.Inizia(int(punti.size()));
    importazione.Progresso().ImpostaTesto(TraduciStringa("Input linee 1 - 2..."));
    for (const PuntoImportato& punto : punti) {
        // Neither PosizioniDelFile nor QuoteDelFile is set in this importer, so decimals that the
        // table rounds away are not reported.
        importazione.Salva(punto);
        importazione.Progresso().Avanza();
    }
    importazione.Descrizione = TraduciFormato("Input dal file %s di %s", opzioni.File(), "Vexil");
    // A code that is not empty is what makes AggiornaInfoCampiQuota replace the stored description
    // and origin.
    importazione.Origine = "VX";

    // The points are worth keeping even without their break lines.
    if (opzioni.Modo == ModoImporta::Ferrund && opzioni.Vexil.Linee7)
        importazione.Resoconto = Tenta([&] { ImportaLinee7(importazione); }).Motivo();
}

} // namespace korvine
