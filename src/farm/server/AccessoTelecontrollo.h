// The login of the telecontrol window, and the user codes that this computer remembers.
#pragma once

#include "farm/gps/Condiviso.h"
#include "farm/server/Telecontrollo.h"

namespace korvine {

/// The last character, if any, in upper case: "abc12x" is "abc12X".
QString NormalizzaCodiceUtente(const QString& codice);

struct EsitoAccesso {
    QString CodiceAccesso;
    /// The users root, the access code that named it, and a final slash.
    QString CartellaUtente;
    /// "utente" of info.json, when it can be a bare file name.
    QString UtenteMacchina;
};

/// Fetches info.json of the folder named by the access code or, failing that, by the user code, and checks that it
/// belongs to the user. Only a file fetched here is believed: an old local copy is deleted first. A stop through
/// `arresto` ends it within a second.
Risultato<EsitoAccesso> AccediTelecontrollo(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                                            const QString& codiceAccesso, const QString& cartellaLocale,
                                            Condiviso<StatoScarico>& stato, std::stop_token arresto = {});

/// credenziali.txt in the program folder holds the user codes, scrambled, a line each; their access codes are
/// secrets of the keychain.
class ElencoCredenziali {
public:
    /// An older file that holds access codes too gives them to the keychain and loses them.
    static ElencoCredenziali Carica(const QString& file);

    const QStringList& Utenti() const { return m_utenti; }
    /// The remembered access code; empty when there is none.
    static QString CodiceAccesso(const QString& utente);
    /// Remembers a user not in the list, and their code where there is a keychain.
    Esito Ricorda(const QString& utente, const QString& codiceAccesso);

private:
    QString m_file;
    QStringList m_utenti;
};

} // namespace korvine
