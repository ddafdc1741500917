// The telecontrol of one machine, without its window: the login, the refresh of what is shown, and the changes of
// the machine's settings that the download thread sends. It lives as long as the program, so a send left pending
// when the window closes goes out after the next login to the same folder.
#pragma once

#include "farm/server/AccessoTelecontrollo.h"
#include "farm/server/FileAllarmi.h"
#include "farm/server/ScaricoServer.h"
#include "farm/server/VistaTelecontrollo.h"
#include "platform/Processi.h"

#include <QImage>

namespace korvine {

enum class Impostazione { MacchinaAttiva, OreSostOlio, OreSostFiltro, ResetAllarmi };

/// A change of the settings on its way to the machine.
enum class StatoInvio {
    Nessuno,
    /// The machine's settings are known: it goes with the next upload, which starts at once.
    Pronto,
    /// It waits until the machine's settings are read, so that nothing made up goes with it.
    InAttesa,
    /// The machine has given no settings file yet: it waits for one.
    SenzaImpostazioni,
    /// The fetch of the machine's settings failed (the server stalled or refused it): it waits for the next one.
    ScaricoNonRiuscito,
    /// The last upload failed: the next cycle tries again.
    NonRiuscito
};

/// What the user is told of a send that cannot go at once, with why the settings did not arrive; empty for one that
/// can.
QString TestoStatoInvio(StatoInvio stato, const QString& motivo = {});

struct Aggiornamento {
    std::optional<InfoMacchina> Info;
    /// The camera picture; a null one when it could not be decoded.
    std::optional<QImage> Immagine;
    /// Why the picture was refused unread: it declares more pixels than a camera's picture may have.
    QString ImmagineRifiutata;
    DatiVista Dati;
    /// False when a missing file or a value that is no number cut the refresh short.
    bool Completo = false;
};

class SessioneTelecontrollo {
public:
    static SessioneTelecontrollo& Corrente();

    /// Where the local copies live, with a final slash.
    QString CartellaLocale;
    Condiviso<StatoScarico> Stato{StatoScarico{}};
    QString UtenteTelecontrollo;
    QString CodiceAccesso;
    QString CartellaUtente;
    QString UtenteMacchina;
    /// "nomeMacchina" of the folder's info.json, as last read: the machine that a change not sent is for.
    QString NomeMacchina;
    VistaTelecontrollo Vista = VistaTelecontrollo::VistaInfo;
    /// The values shown; unknown until read from the machine or set by the user.
    ImpostazioniMacchina Impostazioni;
    /// The hours report that the settings column started, which it alone may stop.
    ProcessoAvviato RapportoOre;

    /// When the window opens.
    void Apri();
    /// Both codes empty is a login without any server. On a failure, a stop through `arresto` too, nothing changes.
    Esito Accedi(const ImpostazioniTelecontrollo& impostazioni, const QString& utente, const QString& codiceAccesso,
                 std::stop_token arresto = {});
    /// The server's half of `Accedi`, which changes nothing of the session: the window asks its questions between.
    Risultato<EsitoAccesso> Collega(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                                    const QString& codiceAccesso, std::stop_token arresto = {});
    /// Takes in a login that `Collega` made for `utente`, or one without any server for `std::nullopt`. A login to
    /// another folder drops a change not sent: ask first (`PerderebbeModifica`).
    void Adotta(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                const std::optional<EsitoAccesso>& accesso);
    /// Whether a login to that folder would drop a change not yet sent to the machine of another.
    bool PerderebbeModifica(const EsitoAccesso& accesso);
    ParametriScarico Parametri(const ImpostazioniTelecontrollo& impostazioni) const;

    /// The refresh: takes in the settings that a fetch brought, then reads what the window shows.
    Aggiornamento Aggiorna();

    /// Unknown until the machine's settings are read or the user sets it.
    std::optional<int> Valore(Impostazione quale) const;
    /// Sets a setting and has the settings file sent with it.
    void Cambia(Impostazione quale, int valore);
    /// After the user saved the alarm bands in the local settings file.
    void InviaSoglie();
    /// Where the settings' send stands, for the user.
    StatoInvio Invio();
    /// The same in words, for the user; empty when nothing waits or it goes at once.
    QString TestoInvio();
    /// Takes in the settings that a fetch brought, as soon as they are there, so that a change waiting for them goes
    /// up at once. Whether it did.
    bool LeggiImpostazioniArrivate();

    QString FileLocale(FileMacchina file) const;

private:
    /// Rewrites the local settings file with the present settings, if they are this machine's, and asks to send it.
    void ChiediInvio();

    TScreenShotServer m_layout;
    /// What the user changed since the settings were last read.
    ImpostazioniMacchina m_modificate;
};

} // namespace korvine
