#include "farm/jobs/imports/LavoroImportato.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/NomiArchiviabili.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/Tecnici.h"
#include "farm/jobs/Tracciato.h"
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
    const QString proprio = NomeLavoroAmmissibile(NormalizzaNomeLavoro(nome));
    QString lavoro;
    for (int numero = 1; lavoro.isEmpty() || occupato(lavoro); ++numero) {
        const QString coda = Format("_%d", numero);
        lavoro = TagliaSpazi(AccorciaNome(proprio, LunghezzaNomeLavoro - coda.size())) + coda;
    }
    return lavoro;
}

QString NomeLavoroDalFile(const QString& nome)
{
    return TagliaSpazi(AccorciaNome(NomeLavoroAmmissibile(NormalizzaNomeLavoro(nome)), LunghezzaNomeLavoro));
}

std::optional<QString> NomePerImportazione(const QString& proprio, const QString& titolo)
{
    std::optional<QString> motivo = NomeRifiutato(proprio);
    if (!motivo)
        return proprio;
    // A name refused for its letters or its length is offered changed as little as that takes; a taken one numbered.
    const QString ammesso = NomeLavoroDalFile(proprio);
    QString proposta = NomeRifiutato(ammesso) ? NomeNumerato(proprio, LavoroEsistente) : ammesso;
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
    const Risultato<std::vector<Campo>> struttura = LeggiStruttura(Struttura::Generale, FileArchivioLavori());
    if (!struttura)
        return struttura;
    // An import needs the fields that it fills: those are added, and the archive's own kept as they are, so that
    // nothing of it is cut or dropped here; Esamina brings the rest to struct.inf, and says what that changes.
    std::vector<Campo> campi = archivio.Campi();
    for (const Campo& campo : *struttura)
        if (!TrovaCampo(campi, campo.Nome))
            campi.push_back(campo);
    return archivio.Modifica([&] { archivio.Ristruttura(campi); });
}

namespace {

/// The fields of a table that the texts go into, and its code page.
struct CampiDestinazione {
    QString File;
    std::vector<Campo> Campi;
    PaginaCodici Pagina;

    /// 0, which cuts nothing, for a field that the table lacks: nothing is written there.
    int Larghezza(const QString& nome) const
    {
        const std::optional<int> campo = TrovaCampo(Campi, nome);
        return campo ? Campi[*campo].Larghezza : 0;
    }
};

/// The texts of a file made fit for the archive.
void AdattaScheda(SchedaLavoro& scheda, const CampiDestinazione& archivio, NomiCambiati& cambiati)
{
    VisitaTesti(scheda, [&](const QString& campo, QString& testo) {
        if (campo != u"NOME")
            testo = cambiati.AdattaSuUnaRiga(testo, archivio.Larghezza(campo), archivio.Pagina);
    });
}

/// The same for points; a name stays one of its own, and one too long loses letters before its number.
void AdattaPunti(std::vector<PuntoLavoro>& punti, const CampiDestinazione& tabella, NomiCambiati& cambiati)
{
    const int larghezza = tabella.Larghezza("NUM");
    QSet<QString> nomi;
    for (const PuntoLavoro& punto : punti)
        nomi.insert(punto.Nome);
    for (PuntoLavoro& punto : punti) {
        VisitaTesti(punto, [&](const QString& campo, QString& testo) {
            if (campo != u"NUM")
                testo = cambiati.AdattaSuUnaRiga(testo, tabella.Larghezza(campo), tabella.Pagina);
        });
        if (const QString nome = InPagina(punto.Nome, tabella.Pagina);
            nome != punto.Nome || TagliaAlCampo(nome, larghezza, tabella.Pagina) != nome) {
            const auto proprio = NomeCheEntra(nome, larghezza, [&](const QString& n) { return nomi.contains(n); });
            if (!proprio)
                throw Errore(TraduciFormato("Il nome %s è più lungo dei %d caratteri del campo %s del file %s",
                                            punto.Nome, larghezza, QString("NUM"), tabella.File));
            cambiati.Conta(punto.Nome, *proprio);
            punto.Nome = *proprio;
            nomi.insert(punto.Nome);
        }
    }
}

} // namespace

Esito CreaLavoroImportato(SchedaLavoro scheda, std::span<const PuntoLavoro> letti, bool sostituisci,
                          const std::function<void()>& completa)
{
    const QString lavoro = scheda.Nome = NormalizzaNomeLavoro(scheda.Nome);
    scheda.ColorePlanimetria = ColoreLavoroPredefinito;
    scheda.EtichetteQuote = {{1, TraduciStringa("QUOTA")}};
    QStringList file{FileArchivioLavori()};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, lavoro);

    NomiCambiati cambiati;
    std::vector<PuntoLavoro> punti(letti.begin(), letti.end());
    return Tenta([&] {
        Esigi(VerificaNomeLavoro(lavoro));
        Esigi(AdeguaArchivioLavori());
        // Every text goes through the rule of the field that will hold it, in the archive or in the new points table.
        const std::optional<std::vector<Campo>> campiArchivio = Tabella::LeggiCampi(FileArchivioLavori());
        const std::optional<PaginaCodici> paginaArchivio = Tabella::LeggiPagina(FileArchivioLavori());
        if (!campiArchivio || !paginaArchivio)
            throw Errore(TraduciStringa("ATTENZIONE: Impossibile aprire il file KRVWORK.DBW"));
        AdattaScheda(scheda, {FileArchivioLavori(), *campiArchivio, *paginaArchivio}, cambiati);
        // The new table is made from struct.inf, in the code page that the archive names by its language byte.
        const QString filePunti = FileLavoro(FileDi::Punti, lavoro);
        const Risultato<std::vector<Campo>> campiPunti = LeggiStruttura(Struttura::Punti, filePunti);
        Esigi(campiPunti);
        AdattaPunti(punti, {filePunti, *campiPunti, Tabella::PaginaDiUnaNuova(filePunti, FileArchivioLavori())},
                    cambiati);
        Esigi(TuttoONiente(file, [&]() -> Esito {
            if (sostituisci && EsisteFile(FileLavoro(FileDi::Punti, lavoro)))
                // The job of that name goes on: its plan is drawn again over its drawing.
                Esigi(EliminaLavoro(lavoro, DisegniEliminati::No));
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
