#include "farm/server/AccessoTelecontrollo.h"

#include "farm/jobs/NomiServer.h"
#include "platform/Codifica.h"
#include "platform/CodificaStringa.h"
#include "platform/File.h"
#include "platform/JsonRighe.h"
#include "platform/Percorsi.h"
#include "platform/Segreti.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

QString NomeSegreto(const QString& utente)
{
    return "CodiceTelecontrollo_" + utente;
}

/// Downloads info.json of the folder named by `codice` over the local copy, with the file marked busy.
Esito ScaricaInfo(TConnServer& server, const ImpostazioniTelecontrollo& impostazioni, const QString& codice,
                  const QString& locale, Condiviso<StatoScarico>& stato)
{
    const auto indice = static_cast<int>(FileMacchina::Info);
    stato.Modifica([&](StatoScarico& s) { s.InScarico[indice] = true; });
    std::ignore = EliminaFile(locale);
    const QString remoto =
        impostazioni.Layout.CartellaUtenti + codice + u'/' + impostazioni.Layout.PercorsoRemoto(FileMacchina::Info);
    Esito esito = server.ScaricaFile(remoto, locale);
    if (!esito)
        std::ignore = EliminaFile(locale);
    stato.Modifica([&](StatoScarico& s) { s.InScarico[indice] = false; });
    return esito;
}

} // namespace

QString NormalizzaCodiceUtente(const QString& codice)
{
    return codice.isEmpty() ? codice : codice.chopped(1) + codice.back().toUpper();
}

Risultato<EsitoAccesso> AccediTelecontrollo(const ImpostazioniTelecontrollo& impostazioni, const QString& utente,
                                            const QString& codiceAccesso, const QString& cartellaLocale,
                                            Condiviso<StatoScarico>& stato, std::stop_token arresto)
{
    if (!NomeServerSicuro(codiceAccesso))
        return Errore("Codice di accesso non valido.");
    const QString locale = cartellaLocale + impostazioni.Layout.FileInfo;
    EsitoAccesso esito{.CodiceAccesso = codiceAccesso};
    {
        TConnServer server(impostazioni.Server, std::move(arresto));
        const Esito primo = ScaricaInfo(server, impostazioni, codiceAccesso, locale, stato);
        Esito scaricato = primo;
        // Some accounts name their folder by the user code; the reason told is that of the access code's folder.
        if (!scaricato && NomeServerSicuro(utente) && utente != codiceAccesso) {
            esito.CodiceAccesso = utente;
            scaricato = ScaricaInfo(server, impostazioni, utente, locale, stato);
        }
        if (!scaricato)
            return Errore(TraduciFormato("Impossibile scaricare il file %s.", impostazioni.Layout.FileInfo) + u'\n' +
                          primo.Motivo());
    }
    const Risultato<QStringList> righe = LeggiRighe(locale);
    if (!righe)
        return Errore(righe.Motivo());
    const auto corrisponde = [&](const char* chiave) {
        return NormalizzaCodiceUtente(TrovaValore(chiave, *righe)) == utente;
    };
    if (utente.isEmpty() || (!corrisponde("codUtente") && !corrisponde("ID")))
        return Errore("Codice utente non valido.");
    esito.CartellaUtente = impostazioni.Layout.CartellaUtenti + esito.CodiceAccesso + u'/';
    if (const QString macchina = TrovaValore("utente", *righe); NomeServerSicuro(macchina))
        esito.UtenteMacchina = macchina;
    return esito;
}

ElencoCredenziali ElencoCredenziali::Carica(const QString& file, const Custode& custode)
{
    ElencoCredenziali elenco;
    elenco.m_file = file;
    const Risultato<QStringList> righe = EsisteFile(file) ? LeggiRighe(file) : Risultato<QStringList>(QStringList());
    if (!righe)
        return elenco;
    bool custoditi = false;
    QStringList rimasti;
    QString motivo;
    for (const QString& riga : *righe) {
        const QString chiara = CodificaStringa(riga, ModoCodifica::Decodifica);
        const QString utente = CampoStringa(chiara, 1, ";");
        // A damaged line restores to control characters, which could not be scrambled back into one line.
        if (utente.isEmpty() || HaCaratteriNascosti(utente) || elenco.m_utenti.contains(utente))
            continue;
        elenco.m_utenti << utente;
        elenco.m_righe << riga;
        const QString codice = CampoStringa(chiara, 2, ";");
        if (codice.isEmpty())
            continue;
        if (const Esito custodito = custode(NomeSegreto(utente), codice); custodito) {
            elenco.m_righe.back() = CodificaStringa(utente, ModoCodifica::Codifica);
            custoditi = true;
        } else {
            elenco.m_codiciNelFile.insert(utente, codice);
            rimasti << utente;
            motivo = custodito.Motivo();
        }
    }
    // Only the lines whose codes the keychain now holds change; a failed write leaves the codes in both.
    if (custoditi)
        std::ignore = ScriviRighe(file, elenco.m_righe);
    if (!rimasti.isEmpty())
        elenco.m_avviso = TraduciFormato("I codici di accesso di %s restano in %s come erano, perché il portachiavi di "
                                         "sistema non li ha presi (%s).",
                                         rimasti.join(", "), NomeDelFile(file), motivo);
    return elenco;
}

QString ElencoCredenziali::CodiceAccesso(const QString& utente) const
{
    if (const std::optional<QString> codice = LeggiSegreto(NomeSegreto(utente)))
        return *codice;
    return m_codiciNelFile.value(utente);
}

Esito ElencoCredenziali::Ricorda(const QString& utente, const QString& codiceAccesso)
{
    if (m_utenti.contains(utente))
        return {};
    // The list is scrambled byte by byte in Windows-1252: a letter that it lacks would come back as another.
    if (!RappresentabileInAnsi(utente))
        return Errore(TraduciFormato("L'utente %s ha lettere che l'elenco degli accessi non può tenere "
                                     "(Windows-1252): non viene ricordato",
                                     utente));
    // Read back, a ";" would end the name and make the rest of it an access code, as older lists kept them.
    if (utente.contains(u';') || HaCaratteriNascosti(utente))
        return Errore(TraduciFormato("L'utente %s ha un ; o un carattere che l'elenco degli accessi non può tenere: "
                                     "non viene ricordato",
                                     TestoVisibile(utente)));
    const QStringList righe = QStringList(m_righe) << CodificaStringa(utente, ModoCodifica::Codifica);
    if (const Esito scritto = ScriviRighe(m_file, righe); !scritto)
        return scritto;
    m_utenti << utente;
    m_righe = righe;
    std::ignore = ScriviSegreto(NomeSegreto(utente), codiceAccesso); // without a keychain it is not remembered
    return {};
}

} // namespace korvine
