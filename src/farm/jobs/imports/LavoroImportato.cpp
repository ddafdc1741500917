#include "farm/jobs/imports/LavoroImportato.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/NomiArchiviabili.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tecnici.h"
#include "platform/Codifica.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

bool LavoroEsistente(const QString& lavoro)
{
    return LeggiSchedaLavoro(lavoro) || EsisteFile(FileLavoro(FileDi::Punti, lavoro));
}

namespace {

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

namespace {

constexpr int LarghezzaNomePunto = 40;

void Adatta(QString& testo, NomiCambiati& cambiati)
{
    const QString adattato = InWindows1252(testo);
    cambiati.Conta(testo, adattato);
    testo = adattato;
}

/// The texts of a file that the tables in Windows-1252 cannot hold as they are, made so.
void AdattaScheda(SchedaLavoro& scheda, NomiCambiati& cambiati)
{
    for (const auto campo : CampiTecnico)
        Adatta(scheda.Tecnico.*campo, cambiati);
    for (QString* testo : {&scheda.Azienda, &scheda.Attrezzo, &scheda.Lavorazione, &scheda.Coltura, &scheda.Data,
                           &scheda.Campo, &scheda.Descrizione, &scheda.Modalita, &scheda.Strumento, &scheda.Materiale})
        Adatta(*testo, cambiati);
}

bool DaAdattare(const PuntoLavoro& punto)
{
    return !RappresentabileInAnsi(punto.Nome) || !RappresentabileInAnsi(punto.Descrizione) ||
           !RappresentabileInAnsi(punto.Nota);
}

/// The same for points; a name stays one of its own.
void AdattaPunti(std::vector<PuntoLavoro>& punti, NomiCambiati& cambiati)
{
    const auto adatta = [&](QString& testo) { Adatta(testo, cambiati); };
    const std::optional<Campo> num = CampoStruttura(Struttura::Punti, 1);
    const int larghezza = num ? num->Larghezza : LarghezzaNomePunto;
    QSet<QString> nomi;
    for (const PuntoLavoro& punto : punti)
        nomi.insert(punto.Nome);
    for (PuntoLavoro& punto : punti) {
        adatta(punto.Descrizione);
        adatta(punto.Nota);
        if (const QString nome = InWindows1252(punto.Nome); nome != punto.Nome) {
            const auto proprio = NomeCheEntra(nome, larghezza, [&](const QString& n) { return nomi.contains(n); });
            cambiati.Conta(punto.Nome, proprio.value_or(nome));
            punto.Nome = proprio.value_or(nome);
            nomi.insert(punto.Nome);
        }
    }
}

} // namespace

Esito CreaLavoroImportato(SchedaLavoro scheda, std::span<const PuntoLavoro> letti, bool sostituisci,
                          const std::function<void()>& completa)
{
    NomiCambiati cambiati;
    AdattaScheda(scheda, cambiati);
    std::vector<PuntoLavoro> adattati;
    const bool daAdattare = std::ranges::any_of(letti, DaAdattare);
    if (daAdattare) {
        adattati.assign(letti.begin(), letti.end());
        AdattaPunti(adattati, cambiati);
    }
    const std::span<const PuntoLavoro> punti = daAdattare ? adattati : letti;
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
            Esigi(ModificaSchedaLavoro(lavoro, [&](SchedaLavoro& vuota) {
                scheda.Record = vuota.Record;
                vuota = scheda;
            }));
            // The new job is the current one within the change: a kill that undoes it leaves the setting as it was.
            Esigi(ImpostaLavoroCorrente(lavoro));
            return completa ? Tenta(completa) : Esito();
        }));
        AggiornaMenuTipoLavoro();
        if (cambiati.Numero() > 0)
            ScriviMessaggio(cambiati.Resoconto());
    });
}

} // namespace korvine
