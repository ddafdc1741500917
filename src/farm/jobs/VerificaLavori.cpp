#include "farm/jobs/VerificaLavori.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/dialogs/FinestraTesto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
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

/// A table made anew takes the code page of `modello`, as the job's tables do when it is made.
Esito AggiornaTabella(const QString& file, const char* sezione, const QString& modello)
{
    const Risultato<std::vector<Campo>> campi = LeggiStruttura(sezione, file);
    if (!campi)
        return campi;
    if (!EsisteFile(file))
        return Tabella::Crea(file, *campi, modello);

    Tabella tabella;
    if (const Esito aperta = tabella.Apri(file); !aperta)
        return aperta;
    const QString primaQuota = NomeCampoQuota(1);
    const bool avevaQuota = tabella.HaCampo(primaQuota);
    return tabella.Modifica([&] {
        tabella.Ristruttura(ConAltreQuote(*campi, tabella));
        // A blank height would be read as 0.
        if (!avevaQuota && tabella.HaCampo(primaQuota))
            for (int i = 0; i < tabella.NumeroRecord(); ++i)
                tabella.ScriviReale(i, primaQuota, QuotaMancante);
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
    QStringList voci;
    const auto aggiorna = [&](FileDi tipo, const char* sezione, const QString& modello) {
        const QString file = FileLavoro(tipo, lavoro);
        if (!EsisteFile(file)) {
            if (tipo == FileDi::Punti)
                voci << TraduciStringa("Attenzione! Quote non trovate");
            voci << TraduciFormato("Attenzione! File %s%s non trovato", base, EstensioneDi(tipo));
        }
        const Esito esito = NomeLavoroEsistenteValido(lavoro) ? AggiornaTabella(file, sezione, modello)
                                                              : Errore("Nome di file non valido");
        if (!esito)
            voci << TraduciFormato("File %s%s non aggiornato", base, EstensioneDi(tipo)) << esito.Motivo().simplified();
        return static_cast<bool>(esito);
    };
    const bool punti = aggiorna(FileDi::Punti, Struttura::Punti, FileArchivioLavori());
    const bool contorni = aggiorna(FileDi::Contorni, Struttura::Contorni, FileLavoro(FileDi::Punti, lavoro));
    voci << (punti && contorni ? TraduciFormato("Il lavoro %s e' stato aggiornato!", base)
                               : TraduciFormato("Il lavoro %s NON e' stato aggiornato correttamente!", base));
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
