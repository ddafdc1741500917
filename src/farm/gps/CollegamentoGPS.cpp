/*
 * Runs the serial link to the receiver until it is asked to stop. EseguiCollegamentoGPS copies the
 * settings, opens the port and queues the configuration; CicloLetturaPorta then alternates between
 * sending from the shared queue and passing received bytes through AnalizzatoreGPS into the shared
 * state. A port that does not open ends the link, while one that fails later is reported and tried
 * again.
 */
#include "farm/gps/CollegamentoGPS.h"

#include "farm/gps/receiver/AnalizzatoreGPS.h"

namespace korvine {
namespace {

void InviaComandoPorta(PortaSeriale& porta, const QString& comando)
{
    if (!comando.trimmed().isEmpty())
        porta.Scrivi(comando.toLatin1() + "\r\n");
}

void SegnalaPortaMuta(SezioneCondivisa& sezione)
{
    sezione.Modifica([](StatoSezione& stato) {
        stato.SegnalaGuasto(
            Format(TraduciDizionario("Nessun dato su porta %s"), stato.StrumentoGPS.Impostazioni.Porta));
    });
}

bool CambiaVelocitaPorta(const ImpostazioniGPS& impostazioni)
{
    // A port object of its own, gone on return, so that ApriPortaGPS can open the same port at the
    // new speed.
    PortaSeriale porta;
    if (!porta.Apri(impostazioni.Porta, VelocitaIniziale))
        return false;
    InviaComandoPorta(porta, ComandoVelocita(impostazioni.BaudRicevitore()));
    return true;
}

bool ApriPortaGPS(PortaSeriale& porta, const ImpostazioniGPS& impostazioni, const std::stop_token& arresto)
{
    const bool modelloNoto = impostazioni.ModelloPrimaFamiglia() || impostazioni.ModelloSecondaFamiglia();
    // Only a known model is told to change speed; otherwise the port is opened directly at the
    // configured one.
    if (modelloNoto && impostazioni.BaudRicevitore() != VelocitaIniziale) {
        if (!CambiaVelocitaPorta(impostazioni))
            return false;
        Pausa(500ms, arresto);
    }
    return porta.Apri(impostazioni.Porta, impostazioni.BaudRicevitore());
}

/// False when the port failed.
bool LeggiDatiPorta(PortaSeriale& porta, Tick attesa, AnalizzatoreGPS& analizzatore, SezioneCondivisa& sezione)
{
    const std::optional<QByteArray> byte = porta.Leggi(attesa);
    // No value is a failure and gives false; an empty array is mere silence and gives true.
    if (!byte || byte->isEmpty())
        return byte.has_value();
    const bool integri = sezione.Modifica([&](StatoSezione& stato) {
        return analizzatore.Elabora({byte->begin(), byte->end()}, stato.StrumentoGPS, stato.Coda, TickAttuale());
    });
    // What waits behind a damaged line is dropped with it.
    if (!integri && !porta.Leggi(0ms).value_or(QByteArray()).isEmpty())
        analizzatore.AbbandonaRiga();
    return true;
}

void CicloLetturaPorta(PortaSeriale& porta, SezioneCondivisa& sezione, const std::stop_token& arresto)
{
    AnalizzatoreGPS analizzatore;
    bool guasta = false;
    while (!arresto.stop_requested()) {
        InviaComandoPorta(porta, sezione.Usa([](StatoSezione& stato) { return stato.Coda.Preleva(TickAttuale()); }));
        const bool daInviare = sezione.Usa([](const StatoSezione& stato) { return !stato.Coda.InAttesa().isEmpty(); });
        // With commands still queued the read waits 10 ms instead of 100, so that it does not hold
        // up the next one.
        if (LeggiDatiPorta(porta, daInviare ? 10ms : 100ms, analizzatore, sezione)) {
            guasta = false;
            continue;
        }
        // Reports once for a run of failures; a read that succeeds arms it again.
        if (!std::exchange(guasta, true))
            SegnalaPortaMuta(sezione);
        // The part of a line read before the failure must not be joined to what arrives after it.
        analizzatore.AbbandonaRiga();
        Pausa(250ms, arresto); // an unplugged port fails at once, every time
    }
}

} // namespace

void EseguiCollegamentoGPS(SezioneCondivisa& sezione, const std::stop_token& arresto)
{
    const ImpostazioniGPS impostazioni =
        sezione.Usa([](const StatoSezione& stato) { return stato.StrumentoGPS.Impostazioni; });
    PortaSeriale porta;
    if (!ApriPortaGPS(porta, impostazioni, arresto))
        return SegnalaPortaMuta(sezione);
    sezione.Modifica([&](StatoSezione& stato) { stato.Coda.Accoda(ComandiConfigurazione(impostazioni)); });
    CicloLetturaPorta(porta, sezione, arresto);
}

} // namespace korvine
