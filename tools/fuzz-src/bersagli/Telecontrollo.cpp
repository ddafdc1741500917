// What the telecontrol reads of a machine: the local copies of its files that a refresh shows, the settings file that
// goes back to it, the user codes that this computer remembers, and the server's list of customers and machines.
#include "Bersagli.h"
#include "farm/jobs/NomiServer.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/server/ImportDirettoServer.h"
#include "farm/server/SessioneTelecontrollo.h"
#include "platform/File.h"
#include "platform/JsonRighe.h"

#include <QDir>

namespace korvine::fuzz {
namespace {

/// The files of a machine folder that the input holds, in its order; an empty part is a file that is missing.
constexpr FileMacchina FileLetti[] = {FileMacchina::Info,      FileMacchina::Posizione, FileMacchina::FunzioneC,
                                      FileMacchina::FunzioneD, FileMacchina::Extra,     FileMacchina::FunzioneF};

[[noreturn]] void Fallito(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    std::abort();
}

/// Every view refreshed, then a setting changed, which rewrites the settings file if it was read.
void ProvaTelecontrollo(QByteArrayView byte)
{
    const QString cartella = CartellaFuzz() + "telecontrollo/";
    QDir(cartella).removeRecursively();
    QDir().mkpath(cartella);
    const TScreenShotServer layout;
    const std::vector<QByteArray> parti = Parti(byte, int(std::size(FileLetti)));
    for (std::size_t i = 0; i < parti.size(); ++i)
        if (!parti[i].isEmpty())
            (void)FileIngresso("telecontrollo/" + layout.Nome(FileLetti[i]), parti[i]);

    SessioneTelecontrollo sessione;
    sessione.CartellaLocale = cartella;
    if (!sessione.Accedi({}, {}, {}))
        Fallito("a login without a server failed");
    sessione.Stato.Modifica([](StatoScarico& s) { s.FunzioneFArrivata = true; });
    for (const VistaTelecontrollo vista : {VistaTelecontrollo::VistaInfo, VistaTelecontrollo::VistaPosizione,
                                           VistaTelecontrollo::VistaOre, VistaTelecontrollo::VistaSensori}) {
        sessione.Vista = vista;
        (void)sessione.Aggiorna();
    }
    sessione.Cambia(Impostazione::OreSostOlio, 250);

    const QString impostazioni = sessione.FileLocale(FileMacchina::FunzioneF);
    const Risultato<ValoriAllarmi> valori = CaricaValori(impostazioni);
    if (!valori)
        return;
    const bool lette = sessione.Stato.Usa([](const StatoScarico& s) { return s.ImpostazioniLette; });
    if (lette && valori->Impostazioni.OreSostOlio != 250)
        Fallito("the changed setting did not reach the settings file");
    for (int i = 0; i < 8; ++i) {
        (void)TestoBanda("Temperatura", i + 1, valori->SoglieTemperatura[i]);
        (void)TestoBanda("Corrente", i + 1, valori->SoglieCorrente[i]);
    }
    // What the program writes reads back as it was.
    const QStringList scritte = RigheAllarmi(*valori);
    if (RigheAllarmi(LeggiValoriAllarmi(scritte)) != scritte)
        Fallito("the settings file changes when it is read back");
}

std::vector<QByteArray> SemiTelecontrollo()
{
    const auto file = [](const QStringList& membri) { return ElaboraLista(membri).join("\r\n").toUtf8(); };
    const QByteArray info = file({ElaboraStringa("nomeMacchina", "Trattore 1"), ElaboraIntero("timeout", 5000),
                                  ElaboraStringa("utente", "M01"), ElaboraStringa("codUtente", "abc1X"),
                                  ElaboraStringa("ipLoc", "192.168.1.10"), ElaboraStringa("ipBox", "10.0.0.2")});
    const QByteArray posizione = file({ElaboraValore("lat", 8, 0.7853), ElaboraValore("lon", 8, 0.1745)});
    const QByteArray lavoro = file({ElaboraValore("areaTot", 2, 12.5), ElaboraStringa("attrezzo", "Erpice"),
                                    ElaboraStringa("lavoro", "Semina"), ElaboraValore("quotaMedia", 2, 101.25),
                                    ElaboraValore("volScavo", 1, 30), ElaboraValore("volRiporto", 1, 28)});
    const QByteArray ore = file({ElaboraValore("oreOn", 1, 1200.5), ElaboraIntero("oreMese", 80),
                                 ElaboraIntero("oreGiorno", 6), ElaboraIntero("oreGenerale", 5100)});
    const QByteArray sensori = file({"\"temps\": [ 35.5, 120, , 9 ]", "\"volt\": [ 12.1, 24 ]", "\"balle\": [ 14 ]",
                                     "\"livello\": [ 3 ]", "\"inclin\": [ -2.5 ]"});
    ValoriAllarmi allarmi;
    allarmi.Impostazioni = {.MacchinaAttiva = 1, .OreSostOlio = 500, .OreSostFiltro = 250, .ResetAllarmi = 0};
    for (int i = 0; i < 8; ++i) {
        allarmi.SoglieTemperatura[i] = {10.0 * i, 90.5 + i};
        if (i % 2)
            allarmi.SoglieCorrente[i] = {0.25, 15.0 + i};
    }
    const QByteArray funzioneF = RigheAllarmi(allarmi).join("\r\n").toUtf8();
    return {Unisci({info, posizione, lavoro, ore, sensori, funzioneF}), Unisci({info, posizione, {}, {}, {}, {}}),
            Unisci({{}, {}, {}, {}, {}, funzioneF})};
}

/// The user codes read, one more remembered, and read again: none of them is lost.
void ProvaCredenziali(QByteArrayView byte)
{
    const QString file = FileIngresso("credenziali.txt", byte);
    ElencoCredenziali elenco = ElencoCredenziali::Carica(file);
    QStringList attesi = elenco.Utenti();
    const QString nuovo = attesi.contains("nuovo7X") ? "altro8X" : "nuovo7X";
    if (!elenco.Ricorda(nuovo, "codice"))
        return;
    attesi << nuovo;
    if (ElencoCredenziali::Carica(file).Utenti() != attesi)
        Fallito("a user code was lost when another was remembered");
}

std::vector<QByteArray> SemiCredenziali()
{
    const QString file = CartellaFuzz() + "semi-credenziali.txt";
    std::ignore = EliminaFile(file);
    ElencoCredenziali elenco = ElencoCredenziali::Carica(file);
    std::ignore = elenco.Ricorda("abc12X", "segreto");
    std::ignore = elenco.Ricorda("Zoe 3;4", "altro");
    std::vector<QByteArray> semi;
    if (const Risultato<QByteArray> scritto = LeggiFile(file))
        semi.push_back(*scritto);
    return semi;
}

/// The server's list of customers as the machine dialog reads it for the computer PC42, then each machine checked
/// as if it were edited.
void ProvaClienti(QByteArrayView byte)
{
    const FileIni elenco(FileIngresso("DraveltList.INI", byte));
    StatoImportServer stato{.CodicePC = "PC42"};
    if (!LeggiElencoClienti(elenco, stato))
        return;
    const QString base = CartellaGuidaServer();
    if (!stato.CartellaCliente.startsWith(base) || !stato.CartellaCliente.endsWith(u'/') ||
        !NomeServerSicuro(stato.CartellaCliente.mid(base.size()).chopped(1)))
        Fallito("the customer's folder leaves the base folder");
    for (int i = 0; i < int(stato.Macchine.size()); ++i)
        (void)ControllaMacchina(stato, stato.Macchine[i], i);
}

std::vector<QByteArray> SemiClienti()
{
    return {"[Rossi]\r\nM_1=Ufficio;PC42;x\r\nM_2=Casa;PC43\r\nT_1=Trattore;M01;Campo nord\r\nT_2=Falciatrice;M02;\r\n"
            "[Bianchi]\r\nM_1=Ufficio;PC50\r\nT_1=Ruspa;B01;Cava\r\n[Vuota]\r\nT_1=x;y;z\r\n"};
}

const Bersagli bersagli{
    {.Nome = "telecontrollo", .Prova = ProvaTelecontrollo, .Semi = SemiTelecontrollo},
    {.Nome = "credenziali", .Prova = ProvaCredenziali, .Semi = SemiCredenziali},
    {.Nome = "clienti", .Prova = ProvaClienti, .Semi = SemiClienti},
};

} // namespace
} // namespace korvine::fuzz
