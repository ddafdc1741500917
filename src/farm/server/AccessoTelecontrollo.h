// The login of the telecontrol window, and the user codes that this computer remembers.
#pragma once

#include "farm/gps/Condiviso.h"
#include "farm/server/Telecontrollo.h"
#include "platform/Segreti.h"

#include <QHash>

#include <functional>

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
    /// Where a code goes: the keychain, as `ScriviSegreto`.
    using Custode = std::function<Esito(const QString& nome, const QString& valore)>;

    /// An older file that holds access codes too gives them to the keychain: a line loses its code only once the
    /// keychain holds it. A code that the keychain does not take stays in the file as it was, and `Avviso` says so.
    static ElencoCredenziali Carica(const QString& file, const Custode& custode = ScriviSegreto);

    const QStringList& Utenti() const { return m_utenti; }
    /// What the user is to be told once about the codes that stayed in the file; empty when there are none.
    const QString& Avviso() const { return m_avviso; }
    /// The remembered access code, from the keychain or else from the file; empty when there is none.
    QString CodiceAccesso(const QString& utente) const;
    /// Remembers a user not in the list, and their code where there is a keychain. The lines of the others stay as
    /// they are.
    Esito Ricorda(const QString& utente, const QString& codiceAccesso);

private:
    QString m_file;
    QStringList m_utenti;
    /// The scrambled line of each user, as the file holds it.
    QStringList m_righe;
    /// The codes that are still in the file, by user.
    QHash<QString, QString> m_codiciNelFile;
    QString m_avviso;
};

} // namespace korvine
