#include "farm/jobs/VerificaLavori.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/FinestraTesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

/// The fields of the structure, followed by the table's further heights and notes.
std::vector<Campo> ConAltreQuote(std::vector<Campo> campi, const Tabella& tabella)
{
    for (const Campo& campo : tabella.Campi()) {
        const auto omonimo = [&](const Campo& altro) { return UgualiSenzaCaso(altro.Nome, campo.Nome); };
        if ((NumeroCampoQuota(campo.Nome) || NumeroCampoNota(campo.Nome)) && std::ranges::none_of(campi, omonimo))
            campi.push_back(campo);
    }
    return campi;
}

/// One table of a job brought to its structure, and what that cost.
struct TabellaVerificata {
    FileDi Tipo;
    const char* Sezione;
    QString Modello; ///< Whose code page a table made anew takes, as the job's tables do when it is made.
    QString File;
    QString Copia; ///< Where the table as it was is kept, if the rebuild loses anything.
    PerditeStruttura Perdite;
    Esito Fatto;
};

/// Inside the job's change. A rebuild that loses anything keeps the table as it was first, beside it.
Esito AggiornaTabella(TabellaVerificata& verificata)
{
    const QString& file = verificata.File;
    const Risultato<std::vector<Campo>> campi = LeggiStruttura(verificata.Sezione, file);
    if (!campi)
        return campi;
    if (!EsisteFile(file))
        return Tabella::Crea(file, *campi, verificata.Modello);

    Tabella tabella;
    if (const Esito aperta = tabella.Apri(file); !aperta)
        return aperta;
    const QString primaQuota = NomeCampoQuota(1);
    const bool avevaQuota = tabella.HaCampo(primaQuota);
    return tabella.Modifica([&] {
        verificata.Perdite = RistrutturaSenzaPerdite(tabella, ConAltreQuote(*campi, tabella));
        // A blank height would be read as 0.
        if (!avevaQuota && tabella.HaCampo(primaQuota))
            for (int i = 0; i < tabella.NumeroRecord(); ++i)
                tabella.ScriviReale(i, primaQuota, QuotaMancante);
        if (!verificata.Perdite.Nessuna())
            Esigi(CopiaFile(file, verificata.Copia));
    });
}

void CopiaArchivioDiRiserva()
{
    const QString copia = Programma.CartellaLavori +
                          Format("KRVWORK_DBW_%s.BAK", QDateTime::currentDateTime().toString("yyyyMMddHHmmsszzz"));
    // A failure is no reason to stop: the rebuild keeps a copy of its own.
    if (!EsisteFile(copia))
        static_cast<void>(CopiaFile(FileArchivioLavori(), copia));
}

} // namespace

QStringList VerificaLavoro(const QString& lavoro)
{
    // Named as the job list shows it: a character that turns the text round would garble the line.
    const QString base = TestoVisibile(Programma.CartellaLavori + lavoro);
    std::array tabelle{
        TabellaVerificata{.Tipo = FileDi::Punti, .Sezione = Struttura::Punti, .Modello = FileArchivioLavori()},
        TabellaVerificata{
            .Tipo = FileDi::Contorni, .Sezione = Struttura::Contorni, .Modello = FileLavoro(FileDi::Punti, lavoro)}};
    QStringList voci;
    for (TabellaVerificata& tabella : tabelle) {
        tabella.File = FileLavoro(tabella.Tipo, lavoro);
        tabella.Copia = CopiaLiberaDi(tabella.File);
        if (!EsisteFile(tabella.File)) {
            if (tabella.Tipo == FileDi::Punti)
                voci << TraduciStringa("Attenzione! Quote non trovate");
            voci << TraduciFormato("Attenzione! File %s%s non trovato", base, EstensioneDi(tabella.Tipo));
        }
    }

    bool aggiornato = true, perdite = false;
    for (TabellaVerificata& tabella : tabelle) {
        // A table and the copy of it as it was change together: a kill leaves the old one or the new one and its copy.
        tabella.Fatto = NomeLavoroEsistenteValido(lavoro)
                            ? TuttoONiente({tabella.File, tabella.Copia}, [&] { return AggiornaTabella(tabella); })
                            : Errore("Nome di file non valido");
        if (!tabella.Fatto)
            voci << TraduciFormato("File %s%s non aggiornato", base, EstensioneDi(tabella.Tipo))
                 << tabella.Fatto.Motivo().simplified();
        else
            voci << tabella.Perdite.Resoconto(TestoVisibile(tabella.Copia));
        aggiornato &= bool(tabella.Fatto);
        perdite |= tabella.Fatto && !tabella.Perdite.Nessuna();
    }
    if (!aggiornato)
        voci << TraduciFormato("Il lavoro %s NON e' stato aggiornato correttamente!", base);
    else if (perdite)
        voci << TraduciFormato("Il lavoro %s e' stato aggiornato con i cambiamenti detti sopra", base);
    else
        voci << TraduciFormato("Il lavoro %s e' stato aggiornato!", base);
    for (QString& voce : voci)
        voce.prepend(" - ");
    return voci;
}

QStringList VerificaTuttiILavori(const QStringList& lavori)
{
    QStringList rapporto;
    Attesa attesa({}, static_cast<int>(lavori.size()));
    for (int i = 0; i < lavori.size(); ++i) {
        attesa.ImpostaTesto(TraduciFormato("Verifica del lavoro n° %s in corso...", i + 1));
        rapporto << VerificaLavoro(lavori[i]) << QString();
        attesa.Avanza();
    }
    CopiaArchivioDiRiserva();
    const Risultato<QString> archivio =
        RistrutturaTabella(FileArchivioLavori(), Struttura::Generale, TraduciStringa("Info sui lavori"));
    return rapporto + (archivio ? *archivio : archivio.Motivo()).split('\n');
}

void MostraRapportoVerifica(const QStringList& rapporto)
{
    const QStringList testata{"  " + TraduciStringa("RISULTATI DELLA VERIFICA"), {}};
    MostraFinestraTesto(Frase("Rapporto sull' operazione di esamina tutti i lavori"), testata + rapporto,
                        {.Massimizzata = true, .NomeFile = "JOBS_REPORT"});
}

} // namespace korvine
