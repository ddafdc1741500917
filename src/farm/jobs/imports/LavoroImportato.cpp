#include "farm/jobs/imports/LavoroImportato.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

namespace korvine {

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
