#include "farm/jobs/imports/LavoroImportato.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

bool LavoroEsistente(const QString& lavoro)
{
    return LeggiSchedaLavoro(lavoro) || EsisteFile(FileLavoro(FileDi::Punti, lavoro));
}

/// Why no job can take this name; nothing when one can.
std::optional<QString> NomeRifiutato(const QString& lavoro)
{
    if (const Esito valido = VerificaNomeLavoro(lavoro); !valido || lavoro.isEmpty())
        return valido ? TraduciStringa("Nome di file non valido") : valido.Motivo();
    if (LavoroEsistente(lavoro))
        return TraduciFormato("Esiste gia' un lavoro col nome %s", lavoro);
    return std::nullopt;
}

} // namespace

QString NomeNumerato(const QString& nome, const std::function<bool(const QString&)>& occupato)
{
    QString lavoro;
    for (int numero = 1; lavoro.isEmpty() || occupato(lavoro); ++numero) {
        const QString coda = Format("_%d", numero);
        lavoro = TagliaSpazi(NormalizzaNomeLavoro(nome).left(LunghezzaNomeLavoro - coda.size())) + coda;
    }
    return lavoro;
}

std::optional<QString> NomePerImportazione(const QString& proprio, const QString& titolo)
{
    std::optional<QString> motivo = NomeRifiutato(proprio);
    if (!motivo)
        return proprio;
    QString proposta = NomeNumerato(proprio, LavoroEsistente);
    while (const std::optional<QString> risposta =
               ChiediValoreOAnnulla(titolo, *motivo + u'\n' + TraduciDizionario("Nome del nuovo lavoro:"), proposta)) {
        const QString lavoro = NormalizzaNomeLavoro(*risposta);
        motivo = NomeRifiutato(lavoro);
        if (!motivo)
            return lavoro;
        proposta = *risposta;
    }
    return std::nullopt;
}

Esito AdeguaArchivioLavori()
{
    Tabella archivio;
    if (const Esito aperto = archivio.Apri(FileArchivioLavori()); !aperto)
        return Errore(aperto.Motivo() + u'\n' + TraduciStringa("ATTENZIONE: Impossibile aprire il file KRVWORK.DBW"));
    if (NumeroCampiStruttura(Struttura::Generale) <= std::ssize(archivio.Campi()))
        return {};
    const Risultato<std::vector<Campo>> campi = LeggiStruttura(Struttura::Generale, FileArchivioLavori());
    return campi ? archivio.Modifica([&] { archivio.Ristruttura(*campi); }) : Esito(campi);
}

Esito CreaLavoroImportato(SchedaLavoro scheda, std::span<const PuntoLavoro> punti, bool sostituisci)
{
    const QString lavoro = scheda.Nome = NormalizzaNomeLavoro(scheda.Nome);
    scheda.ColorePlanimetria = ColoreLavoroPredefinito;
    scheda.EtichetteQuote = {{1, TraduciStringa("QUOTA")}};
    QStringList file{FileArchivioLavori()};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, lavoro);

    return Tenta([&] {
        Esigi(VerificaNomeLavoro(lavoro));
        Esigi(AdeguaArchivioLavori());
        Esigi(TuttoONiente(file, [&]() -> Esito {
            if (sostituisci && EsisteFile(FileLavoro(FileDi::Punti, lavoro)))
                Esigi(EliminaLavoro(lavoro));
            Esigi(CreaNuovoLavoro(lavoro + EstensioneDi(FileDi::Punti)));
            Esigi(PuntiDelLavoro(lavoro).Aggiungi(punti));
            return ModificaSchedaLavoro(lavoro, [&](SchedaLavoro& vuota) {
                scheda.Record = vuota.Record;
                vuota = scheda;
            });
        }));
        Esigi(ImpostaLavoroCorrente(lavoro));
        AggiornaMenuTipoLavoro();
    });
}

} // namespace korvine
