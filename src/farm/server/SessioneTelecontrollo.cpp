/*
 * Keeps the one telecontrol session of the process and stands between its callers and the download
 * thread. The two meet in the shared `Stato` and in the local files; the other members are read
 * and written without it. `Accedi` tries a login through `Collega` and takes it over with
 * `Adotta`, which asks for the settings again. A change is written to the local file once the
 * machine's own settings are read, and the thread uploads it from there. `Aggiorna` merges arrived
 * settings before it reads the other files.
 */
#include "farm/server/SessioneTelecontrollo.h"

#include "cad/core/FileProvvisori.h"
#include "cad/core/Programma.h"
#include "farm/jobs/NomiServer.h"
#include "platform/File.h"
#include "platform/FileImmagine.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

// The merge of arrived settings walks this list, so a setting left out here would never take the
// machine's value.
constexpr std::array TutteLeImpostazioni{Impostazione::MacchinaAttiva, Impostazione::OreSostOlio,
                                         Impostazione::OreSostFiltro, Impostazione::ResetAllarmi};

/// The member of a setting, const or not as the settings are.
template <class Impostazioni>
auto& Campo(Impostazioni& impostazioni, Impostazione quale)
{
    switch (quale) {
    case Impostazione::MacchinaAttiva: return impostazioni.MacchinaAttiva;
    case Impostazione::OreSostOlio: return impostazioni.OreSostOlio;
    case Impostazione::OreSostFiltro: return impostazioni.OreSostFiltro;
    case Impostazione::ResetAllarmi: break;
    }
    return impostazioni.ResetAllarmi;
}

} // namespace

SessioneTelecontrollo& SessioneTelecontrollo::Corrente()
{
    static SessioneTelecontrollo sessione;
    return sessione;
}

void SessioneTelecontrollo::Apri()
{
    if (CartellaLocale.isEmpty())
        if (const Risultato<QString> cartella = CartellaProvvisoria())
            CartellaLocale = *cartella;
    Stato.Modifica([](StatoScarico& s) { s.SenzaCollegamento = false; });
    Vista = VistaTelecontrollo::VistaInfo;
}

QString SessioneTelecontrollo::FileLocale(FileMacchina file) const
{
    return CartellaLocale + m_layout.Nome(file);
}

Risultato<EsitoAccesso> SessioneTelecontrollo::Collega(const ImpostazioniTelecontrollo& impostazioni,
                                                       const QString& utente, const QString& codiceAccesso,
                                                       std::stop_token arresto)
{
    // A run's folder that could not be made at the window's opening says why here, before any file is fetched.
    if (CartellaLocale.isEmpty()) {
        const Risultato<QString> cartella = CartellaProvvisoria();
        if (!cartella)
            return Errore(cartella.Motivo());
        CartellaLocale = *cartella;
    }
    return AccediTelecontrollo(impostazioni, NormalizzaCodiceUtente(utente), codiceAccesso, CartellaLocale, Stato,
                               std::move(arresto));
}

// Has to be asked before `Adotta`, which overwrites the folder compared here and drops a change
// pending for another one.
bool SessioneTelecontrollo::PerderebbeModifica(const EsitoAccesso& accesso)
{
    return accesso.CartellaUtente != CartellaUtente &&
           Stato.Usa([](const StatoScarico& s) { return s.InvioFunzioneF; });
}

void SessioneTelecontrollo::Adotta(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                                   const std::optional<EsitoAccesso>& accesso)
{
    m_layout = impostazioni.Layout;
    UtenteMacchina.clear();
    if (accesso) {
        UtenteTelecontrollo = NormalizzaCodiceUtente(utente);
        // Compared before the member takes the new folder; afterwards the two would always be
        // equal.
        const bool stessaCartella = accesso->CartellaUtente == CartellaUtente;
        CodiceAccesso = accesso->CodiceAccesso;
        CartellaUtente = accesso->CartellaUtente;
        UtenteMacchina = accesso->UtenteMacchina;
        const bool inSospeso = Stato.Usa([](const StatoScarico& s) { return s.InvioFunzioneF; });
        // Only a change pending for the same folder survives: a login from A/ to A/ with a send
        // waiting keeps the settings and their marks, while A/ to B/, or A/ to A/ with none
        // waiting, starts empty.
        if (!stessaCartella || !inSospeso) {
            // The settings shown, and any send, belong to another machine or to the past.
            Impostazioni = m_modificate = {};
            NomeMacchina.clear();
            // The copies go so that no data of the earlier machine is shown as the new one's; Info
            // alone is spared.
            for (int i = 0; i < NumeroFileMacchina; ++i)
                if (FileMacchina{i} != FileMacchina::Info)
                    std::ignore = EliminaFile(FileLocale(FileMacchina{i}));
            Stato.Modifica([](StatoScarico& s) { s.InvioFunzioneF = s.ImpostazioniLette = false; });
        }
    }
    Stato.Modifica([&](StatoScarico& s) {
        s.SenzaCollegamento = !accesso;
        s.RichiestaFunzioneF = true;
        // A file fetched for an earlier login no longer counts as arrived, so it is not merged
        // into this session's settings.
        s.FunzioneFArrivata = s.FunzioneFMancante = s.InvioFallito = false;
        s.MotivoFunzioneF.clear();
        s.MotivoInvio.clear();
        s.Registro.clear(); // of an earlier login
    });
}

Esito SessioneTelecontrollo::Accedi(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                                    const QString& codiceAccesso, std::stop_token arresto)
{
    if (utente.isEmpty() && codiceAccesso.isEmpty()) {
        Adotta(impostazioni, utente, std::nullopt);
        return {};
    }
    m_layout = impostazioni.Layout;
    const Risultato<EsitoAccesso> accesso = Collega(impostazioni, utente, codiceAccesso, std::move(arresto));
    if (!accesso)
        return accesso;
    Adotta(impostazioni, utente, *accesso);
    return {};
}

ParametriScarico SessioneTelecontrollo::Parametri(const ImpostazioniTelecontrollo& impostazioni) const
{
    return {.Server = impostazioni.Server,
            .Layout = impostazioni.Layout,
            .CartellaUtente = CartellaUtente,
            .CartellaLocale = CartellaLocale};
}

std::optional<int> SessioneTelecontrollo::Valore(Impostazione quale) const
{
    return Campo(Impostazioni, quale);
}

void SessioneTelecontrollo::Cambia(Impostazione quale, int valore)
{
    Campo(Impostazioni, quale) = valore;
    // The mark makes this value win over the machine's when a fetch arrives later;
    // `LeggiImpostazioniArrivate` clears it.
    Campo(m_modificate, quale) = valore;
    ChiediInvio();
}

void SessioneTelecontrollo::InviaSoglie()
{
    ChiediInvio();
}

void SessioneTelecontrollo::ChiediInvio()
{
    const bool lette = Stato.Usa([](const StatoScarico& s) { return s.ImpostazioniLette; });
    // Until the machine's own settings are read, the change waits in the window and nothing goes up.
    if (lette)
        std::ignore = CreaFileAllarmi(FileLocale(FileMacchina::FunzioneF), Impostazioni);
    // Raised after the file is written, since the thread may upload as soon as it sees the flag.
    Stato.Modifica([&](StatoScarico& s) {
        s.InvioFunzioneF = true;
        // Adds 1 or 0: if the cycle saw 3 sends, a change made after the settings were read gives
        // 4 and ends the pause at once, while an earlier change leaves 3 and lets the pause run.
        s.InviiPronti += lette;
    });
}

StatoInvio SessioneTelecontrollo::Invio()
{
    return Stato.Usa([](const StatoScarico& s) {
        if (!s.InvioFunzioneF)
            return StatoInvio::Nessuno;
        // Comes before the fetch's failures, because a missing file or a failed fetch no longer
        // holds a send back once settings have been read.
        if (s.ImpostazioniLette)
            return s.InvioFallito ? StatoInvio::NonRiuscito : StatoInvio::Pronto;
        if (s.FunzioneFMancante)
            return StatoInvio::SenzaImpostazioni;
        return s.MotivoFunzioneF.isEmpty() ? StatoInvio::InAttesa : StatoInvio::ScaricoNonRiuscito;
    });
}

QString SessioneTelecontrollo::TestoInvio()
{
    return TestoStatoInvio(
        Invio(), Stato.Usa([](const StatoScarico& s) { return s.InvioFallito ? s.MotivoInvio : s.MotivoFunzioneF; }));
}

bool SessioneTelecontrollo::LeggiImpostazioniArrivate()
{
    // Arrival is not enough: while the thread is replacing the file again, the local copy may be
    // absent or partial.
    const bool arrivate =
        Stato.Usa([](const StatoScarico& s) { return s.FunzioneFArrivata && !s.Occupato(FileMacchina::FunzioneF); });
    if (!arrivate)
        return false;
    const QString file = FileLocale(FileMacchina::FunzioneF);
    const Risultato<ValoriAllarmi> valori = CaricaValori(file);
    if (!valori) {
        // Gone before it was read: fetch it again.
        Stato.Modifica([](StatoScarico& s) {
            s.FunzioneFArrivata = false;
            s.RichiestaFunzioneF = true;
        });
        return false;
    }
    // Changed fields keep their value and the rest take the machine's: with `OreSostOlio` changed
    // to 250 and a file holding 200 for it and 300 for `OreSostFiltro`, the result is 250 and 300.
    for (const Impostazione quale : TutteLeImpostazioni)
        if (!Campo(m_modificate, quale))
            Campo(Impostazioni, quale) = Campo(valori->Impostazioni, quale);
    m_modificate = {};
    // The fetch has overwritten the local file, so a pending change must be written back into it
    // before the next step lets the upload start.
    if (Stato.Usa([](const StatoScarico& s) { return s.InvioFunzioneF; }))
        std::ignore = CreaFileAllarmi(file, Impostazioni);
    Stato.Modifica([](StatoScarico& s) {
        // The thread sends only with the arrival flag down and `ImpostazioniLette` up, so this
        // step releases a waiting change and, through the counter, ends the thread's pause.
        s.FunzioneFArrivata = false;
        s.ImpostazioniLette = true;
        s.InviiPronti += s.InvioFunzioneF;
    });
    return true;
}

QString TestoStatoInvio(StatoInvio stato, const QString& motivo)
{
    switch (stato) {
    case StatoInvio::InAttesa:
        return TraduciStringa("Le impostazioni della macchina non sono ancora state lette: la modifica sarà inviata "
                              "appena arrivano");
    case StatoInvio::SenzaImpostazioni:
        return TraduciStringa("La macchina non ha ancora un file di impostazioni: la modifica sarà inviata quando ne "
                              "avrà uno");
    case StatoInvio::ScaricoNonRiuscito:
        return TraduciFormato("Le impostazioni della macchina non sono arrivate (%s): la modifica sarà inviata appena "
                              "arrivano",
                              motivo);
    case StatoInvio::NonRiuscito:
        // The server's reason, where one came, says which file stayed where.
        return motivo.isEmpty()
                   ? TraduciStringa("Invio delle impostazioni alla macchina non riuscito: nuovo tentativo al prossimo "
                                    "ciclo")
                   : TraduciFormato("Invio delle impostazioni alla macchina non riuscito (%s): nuovo tentativo al "
                                    "prossimo ciclo",
                                    motivo);
    // `Nessuno` and `Pronto` give no text: either nothing waits, or the send goes up by itself.
    default: return {};
    }
}

Aggiornamento SessioneTelecontrollo::Aggiorna()
{
    Aggiornamento esito;
    LeggiImpostazioniArrivate();
    // Copied after the merge, so that the view is read with the flags the merge has just changed.
    const StatoScarico stato = Stato.Usa([](const StatoScarico& s) { return s; });
    try {
        if (!stato.Occupato(FileMacchina::Info)) {
            esito.Info = LeggiInfoMacchina(FileLocale(FileMacchina::Info));
            NomeMacchina = esito.Info->NomeMacchina;
            // The thread takes this period at the end of each cycle; zero or less gives
            // `PausaPredefinita`.
            Stato.Modifica([&](StatoScarico& s) { s.PeriodoAggiornamento = esito.Info->Periodo; });
            if (NomeServerSicuro(esito.Info->Utente))
                UtenteMacchina = esito.Info->Utente;
        }
        if (const QString immagine = FileLocale(FileMacchina::Immagine);
            !stato.Occupato(FileMacchina::Immagine) && EsisteFile(immagine)) {
            // The server says how large it is: a picture beyond any camera's is not decoded at all.
            const Risultato<QImage> figura = LeggiImmagine(immagine, 0, MassimoByteImmagineServer);
            esito.Immagine = figura ? *figura : QImage();
            if (!figura)
                esito.ImmagineRifiutata =
                    ImmagineOltreIlLimite(immagine, MassimoByteImmagineServer).value_or(figura.Motivo());
        }
        LeggiDatiVista(Vista, CartellaLocale, m_layout, stato, esito.Dati);
        esito.Completo = true;
    } catch (const Errore&) {
        // The next refresh starts afresh; what was read stays shown.
    } catch (const std::bad_alloc&) {
        // The picture is given up when memory runs out, and the rest of the result is still
        // returned.
        esito.Immagine = QImage();
    }
    return esito;
}

} // namespace korvine
