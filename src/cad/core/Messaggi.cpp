/*
 * Carries the program's messages, questions and progress to the two interfaces held in `Utente`:
 * `Console` for the message list, `Dialoghi` for windows. Without a console, list messages and
 * progress are dropped, while questions and wait windows need `Dialoghi` to be set. Open waits
 * share `AtteseAperte`, where the newest one holds the window and the one before it returns when
 * it ends.
 */
#include "cad/core/Messaggi.h"

#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

// Rounds down: 5 of 8 gives 62, and 12 of 8 is held to 100. A total of 0 or less gives 0 instead
// of a division by zero.
int Percentuale(qint64 fatto, qint64 totale)
{
    return totale > 0 ? static_cast<int>(std::clamp<qint64>(fatto * 100 / totale, 0, 100)) : 0;
}

/// The wait windows that live, the last one shown.
std::vector<const Attesa*> AtteseAperte;

} // namespace

// The message list writes each character that does not show, or that would turn the text round it, as its code: a job
// or file name that holds one is then shown as it is, and the rest of the line as written. The windows do the same.

void ScriviMessaggio(const QString& testo)
{
    if (Utente.Console)
        Utente.Console->AggiungiRiga(RigheVisibili(TraduciStringa(testo)));
}

void CompletaMessaggio(const QString& testo)
{
    if (!Utente.Console)
        return;
    // This start was translated and made visible when it was written, so only the added text goes
    // through both steps. A blank last line has nothing to complete, and the text then gets a line
    // of its own.
    const QString inizio = TagliaSpazi(Utente.Console->UltimaRiga());
    if (inizio.isEmpty())
        ScriviMessaggio(testo);
    else
        Utente.Console->SostituisciUltimaRiga(inizio + ' ' + RigheVisibili(TagliaSpazi(TraduciStringa(testo))));
}

void ConcludiAnnuncio(const QString& annuncio, const QString& esito)
{
    if (!Utente.Console)
        return;
    // Built by the same steps that `ScriviMessaggio` applies, or a translated announcement would
    // not match its own line. If other messages came after it, the announcement is repeated with
    // the outcome, so that the outcome does not end up attached to one of them.
    const QString inizio = TagliaSpazi(RigheVisibili(TraduciStringa(annuncio)));
    if (TagliaSpazi(Utente.Console->UltimaRiga()) == inizio)
        return CompletaMessaggio(esito);
    Utente.Console->AggiungiRiga(inizio + ' ' + RigheVisibili(TagliaSpazi(TraduciStringa(esito))));
}

void SvuotaMessaggi()
{
    if (Utente.Console)
        Utente.Console->SvuotaRighe();
}

void ProponiRiga(const QString& testo)
{
    if (Utente.Console)
        Utente.Console->ProponiRiga(testo);
}

Risposta MostraErrore(const QString& testo, Pulsanti scelte)
{
    return Utente.Dialoghi->Mostra(
        {TraduciFormato("Errore %s", Programma.TitoloProgramma), testo, IconaMessaggio::Errore, scelte});
}

Risposta MostraMessaggio(const QString& testo, Pulsanti scelte, IconaMessaggio icona)
{
    return Utente.Dialoghi->Mostra({TraduciFormato("Messaggio %s", Programma.TitoloProgramma), testo, icona, scelte});
}

Risposta MostraMessaggioDomanda(const QString& testo, Pulsanti scelte)
{
    return MostraMessaggio(testo, scelte, IconaMessaggio::Domanda);
}

// `PredefinitoNo` makes No the default answer, which `MostraMessaggioDomanda` does not ask for.
Risposta MostraDomandaCauta(const QString& testo)
{
    return Utente.Dialoghi->Mostra({.Titolo = TraduciFormato("Messaggio %s", Programma.TitoloProgramma),
                                    .Testo = testo,
                                    .Icona = IconaMessaggio::Domanda,
                                    .Scelte = Pulsanti::SiNo,
                                    .PredefinitoNo = true});
}

void MostraAvviso(const QString& titolo, const QString& testo)
{
    Utente.Dialoghi->Mostra({titolo, testo, IconaMessaggio::Avviso});
}

void MostraInformazione(const QString& titolo, const QString& testo)
{
    Utente.Dialoghi->Mostra({titolo, testo, IconaMessaggio::Informazione});
}

// A cancelled request gives `predefinito`, just as accepting it does; `ChiediValoreOAnnulla` keeps
// the two apart.
QString ChiediValore(const QString& titolo, const QString& richiesta, const QString& predefinito)
{
    return Utente.Dialoghi->Chiedi({titolo, richiesta, predefinito}).value_or(predefinito);
}

QString ChiediValoreLargo(const QString& titolo, const QString& richiesta, const QString& predefinito)
{
    return Utente.Dialoghi->Chiedi({titolo, richiesta, predefinito, true}).value_or(predefinito);
}

std::optional<QString> ChiediValoreOAnnulla(const QString& titolo, const QString& richiesta, const QString& predefinito)
{
    return Utente.Dialoghi->Chiedi({titolo, richiesta, predefinito});
}

std::optional<QString> ScegliFile(const RichiestaFile& richiesta)
{
    return Utente.Dialoghi->Scegli(richiesta);
}

Clessidra::Clessidra()
{
    if (Utente.Dialoghi)
        Utente.Dialoghi->MostraClessidra(true);
}

Clessidra::~Clessidra()
{
    if (Utente.Dialoghi)
        Utente.Dialoghi->MostraClessidra(false);
}

Avanzamento::Avanzamento(qint64 totale) : m_totale(totale)
{
    Mostra(0);
}

Avanzamento::~Avanzamento()
{
    if (Utente.Console)
        Utente.Console->MostraAvanzamento(std::nullopt);
}

void Avanzamento::Mostra(qint64 fatto)
{
    // The next count worth showing, a hundredth of the total further on: with 5000 in all and 1200
    // done, 1250. The floor of 1 keeps it moving for totals below 100.
    m_prossimo = fatto + std::max<qint64>(m_totale / 100, 1);
    if (Utente.Console)
        Utente.Console->MostraAvanzamento(Percentuale(fatto, m_totale));
}

Attesa::Attesa(const QString& testo, int massimo, bool inBasso)
    : Attesa(StatoAttesa{
          .Titolo = Programma.TitoloProgramma, .Testo = TagliaSpazi(testo), .Massimo = massimo, .InBasso = inBasso})
{
}

Attesa::Attesa(StatoAttesa stato) : m_stato(std::move(stato))
{
    // Only a wait that cannot be cancelled shows the hourglass, for as long as the object lives.
    if (!m_stato.Annulla)
        m_clessidra.emplace();
    // Must come before `Mostra`, which shows nothing unless this wait is the last in the list.
    AtteseAperte.push_back(this);
    Mostra();
}

Attesa::~Attesa()
{
    // Erased by address, so waits may end in any order. The last one left is shown again with its
    // current state.
    std::erase(AtteseAperte, this);
    if (AtteseAperte.empty())
        Utente.Dialoghi->GestisciFinestraAttesa(std::nullopt);
    else
        AtteseAperte.back()->Mostra();
}

void Attesa::Ricomincia(int massimo)
{
    m_stato.Massimo = massimo;
    // Reset directly, because `Raggiunto` never lowers the value.
    m_stato.Valore = 0;
    Mostra();
}

void Attesa::ImpostaTesto(const QString& testo)
{
    m_stato.Testo = testo;
    Mostra();
}

void Attesa::ImpostaTitolo(const QString& titolo)
{
    m_stato.Titolo = titolo;
    Mostra();
}

// Redraws only when the whole per cent changes: with a maximum of 1000, going from 10 to 14 stays
// at 1 and shows nothing, while 20 does. A lower value than before is ignored.
void Attesa::Raggiunto(int valore)
{
    const int prima = Percentuale(m_stato.Valore, m_stato.Massimo);
    m_stato.Valore = std::max(m_stato.Valore, valore);
    if (Percentuale(m_stato.Valore, m_stato.Massimo) != prima)
        Mostra();
}

void Attesa::Mostra() const
{
    // A covered wait still records its changes and shows them once it is last again. The list
    // cannot be empty here, since a wait is in it from construction to destruction.
    if (AtteseAperte.back() == this)
        Utente.Dialoghi->GestisciFinestraAttesa(m_stato);
}

AttesaAnnullabile::AttesaAnnullabile(const QString& testo, std::chrono::seconds scadenza)
    : Attesa(StatoAttesa{.Titolo = Programma.TitoloProgramma,
                         .Testo = TagliaSpazi(testo),
                         .Annulla = [this] { ConArresto::Arresto.request_stop(); }}),
      m_tempo(scadenza)
{
    m_scadenza.setSingleShot(true);
    m_scadenza.callOnTimeout([this] {
        // Decided before the stop is requested, so that a wait already cancelled by the user is
        // not reported as expired. The timer needs a running event loop to fire.
        m_scaduta = !Fermata();
        ConArresto::Arresto.request_stop();
    });
    m_scadenza.start(scadenza);
}

// Starts no timer, so this wait has no deadline of its own.
AttesaAnnullabile::AttesaAnnullabile(const QString& testo, int massimo)
    : Attesa(StatoAttesa{
          .Titolo = Programma.TitoloProgramma, .Testo = TagliaSpazi(testo), .Massimo = massimo, .Annulla = [this] {
              ConArresto::Arresto.request_stop();
          }})
{
}

QString AttesaAnnullabile::Motivo() const
{
    if (!Fermata())
        return {};
    if (!m_scaduta)
        return TraduciStringa("Operazione annullata");
    // Rounded up to whole minutes: 90 seconds reads as 2, and 30 seconds as 1 rather than 0.
    return TraduciFormato(
        "Operazione interrotta: il tempo di %d minuti previsto per il collegamento al server è scaduto",
        int(std::chrono::ceil<std::chrono::minutes>(m_tempo).count()));
}

} // namespace korvine
