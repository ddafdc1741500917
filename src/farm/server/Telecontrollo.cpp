#include "farm/server/Telecontrollo.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Segreti.h"

namespace korvine {

QString TScreenShotServer::Nome(FileMacchina file) const
{
    switch (file) {
    case FileMacchina::Immagine: return FileImmagine;
    case FileMacchina::Info: return FileInfo;
    case FileMacchina::Posizione: return FilePosizione;
    case FileMacchina::FunzioneC: return FileFunzioneC;
    case FileMacchina::FunzioneD: return FileFunzioneD;
    case FileMacchina::Extra: return FileExtra;
    case FileMacchina::FunzioneF: return FileFunzioneF;
    }
    return {};
}

QString TScreenShotServer::PercorsoRemoto(FileMacchina file) const
{
    switch (file) {
    case FileMacchina::Immagine:
    case FileMacchina::Info:
    case FileMacchina::Posizione: return "Blocco 1/" + Nome(file);
    case FileMacchina::FunzioneC:
    case FileMacchina::FunzioneD: return "Blocco 2/" + Nome(file);
    case FileMacchina::Extra: return "Blocco 3/" + Nome(file);
    case FileMacchina::FunzioneF: return Nome(file);
    }
    return {};
}

ImpostazioniTelecontrollo LeggiImpostazioniTelecontrollo()
{
    const FileIni ini = IniProgramma();
    const auto testo = [&](const char* chiave) { return ini.LeggiTesto("Telecontrollo", chiave).trimmed(); };
    ImpostazioniTelecontrollo impostazioni{.Server = {.Host = testo("Host"),
                                                      .Utente = testo("Utente"),
                                                      .RichiediTLS = ini.LeggiBooleano("Telecontrollo", "RichiediTLS")},
                                           .IndirizzoMappa = testo("IndirizzoMappa")};
    impostazioni.Server.Porta =
        LeggiNelIntervallo(ini, "Telecontrollo", "Porta", impostazioni.Server.Porta, Limiti::PortaRete);
    if (!impostazioni.Server.Utente.isEmpty())
        impostazioni.Server.Password = LeggiSegreto("PasswordTelecontrollo").value_or(QString());
    RicordaTlsNelProgramma(impostazioni.Server);
    const QString utenti = ini.LeggiTesto("Telecontrollo", "CartellaUtenti", "users");
    impostazioni.Layout.CartellaUtenti = '/' + (utenti.split('/', Qt::SkipEmptyParts) << QString()).join('/');
    return impostazioni;
}

} // namespace korvine
