#include "farm/server/ImportDirettoServer.h"

#include "cad/core/FileProvvisori.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "farm/jobs/NomiServer.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/ui/FinImpostaLavoro.h"
#include "farm/server/Lavorazioni.h"
#include "platform/CampiDelimitati.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/NumeroComputer.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* FileElenco = "DraveltList.INI";
constexpr const char* SezioneEcologia = "ECOLOGIA";

bool ChiaveDiTipo(const QString& chiave, QStringView tipo)
{
    return chiave.section(u'_', 0, 0).compare(tipo, Qt::CaseInsensitive) == 0;
}

/// A field of a key's value, counted from 0, as the guidance import reads the same list.
QString CampoVoce(const QString& voce, int campo)
{
    return DividiCampiDelimitati(voce, u';').value(campo);
}

/// The customer code of a section: the PC code of its first M key; empty when it has none.
QString CodiceSezione(const FileIni& elenco, const QString& sezione)
{
    for (const QString& chiave : elenco.Chiavi(sezione))
        if (ChiaveDiTipo(chiave, u"M"))
            return CampoVoce(elenco.LeggiTesto(sezione, chiave), 1);
    return {};
}

bool RegistraPC(const FileIni& elenco, const QString& sezione, const QString& pc)
{
    const QStringList chiavi = elenco.Chiavi(sezione);
    return std::ranges::any_of(chiavi, [&](const QString& chiave) {
        return ChiaveDiTipo(chiave, u"M") && CampoVoce(elenco.LeggiTesto(sezione, chiave), 1) == pc;
    });
}

/// The sections that name this computer.
QStringList SezioniDelPC(const FileIni& elenco, const QString& pc)
{
    QStringList sezioni = elenco.Sezioni();
    sezioni.removeIf([&](const QString& sezione) { return !RegistraPC(elenco, sezione, pc); });
    return sezioni;
}

/// The server's list in the run's temporary folder, for as long as the object lives.
class ElencoScaricato {
public:
    explicit ElencoScaricato(TConnServer& server)
    {
        const Risultato<QString> file = FileProvvisorio(FileElenco);
        m_esito = file;
        if (file) {
            m_locale = *file;
            m_esito = server.ScaricaFile(CartellaGuidaServer() + FileElenco, m_locale);
        }
    }
    ~ElencoScaricato()
    {
        if (!m_locale.isEmpty())
            std::ignore = EliminaFile(m_locale);
    }

    const Esito& Scaricato() const { return m_esito; }
    FileIni Ini() const { return FileIni(m_locale); }
    const QString& Percorso() const { return m_locale; }

private:
    QString m_locale;
    Esito m_esito;
};

/// The lines of a work file, read as it arrives: it is kept nowhere.
Risultato<QByteArray> ScaricaFileLavoro(TConnServer& server, const QString& cartella, const QString& nome)
{
    if (!NomeServerSicuro(nome))
        return Errore(TraduciFormato("Nome di file non valido: %s", TestoVisibile(nome)));
    return server.ScaricaDati(cartella + nome, LimitiFileLavoro);
}

void AnnotaTralasciato(StatoImportServer& stato, const QString& motivo)
{
    if (!stato.Detti.contains(motivo) && !stato.Tralasciati.contains(motivo))
        stato.Tralasciati << motivo;
}

void SenzaCliente(StatoImportServer& stato)
{
    stato.CartellaCliente = stato.CartellaMacchina = CartellaGuidaServer();
    stato.ClienteTrovato = false;
    stato.ClienteRifiutato.clear();
    stato.Macchine.clear();
    stato.MacchineAltriClienti.clear();
}

} // namespace

QStringList StatoImportServer::PrendiTralasciati()
{
    Detti << Tralasciati;
    return std::exchange(Tralasciati, {});
}

bool LeggiElencoClienti(const FileIni& elenco, StatoImportServer& stato)
{
    SenzaCliente(stato);
    QStringList trovati;
    for (const QString& sezione : elenco.Sezioni()) {
        const QString codice = CodiceSezione(elenco, sezione);
        if (codice.isEmpty())
            continue;
        if (RegistraPC(elenco, sezione, stato.CodicePC))
            trovati << codice;
        for (const QString& chiave : elenco.Chiavi(sezione))
            if (ChiaveDiTipo(chiave, u"T"))
                stato.MacchineAltriClienti
                    << CampoTraVirgolette(codice, u";") + u';' + elenco.LeggiTesto(sezione, chiave);
    }
    if (trovati.size() != 1)
        return false;
    if (!NomeServerSicuro(trovati.front())) {
        stato.ClienteRifiutato = trovati.front();
        return false;
    }
    const QString cliente = trovati.front();
    stato.MacchineAltriClienti.removeIf([&](const QString& riga) {
        const QStringList campi = DividiCampiDelimitati(riga, u';');
        if (campi.front() != cliente)
            return false;
        const MacchinaCliente macchina{campi.value(1), campi.value(2), campi.value(3)};
        if (std::ranges::none_of(stato.Macchine, [&](const auto& altra) { return altra.Codice == macchina.Codice; }))
            stato.Macchine.push_back(macchina);
        return true;
    });
    stato.CartellaCliente += cliente + u'/';
    stato.ClienteTrovato = true;
    return true;
}

bool ApriCartellaCliente(TConnServer& server, StatoImportServer& stato)
{
    const ElencoScaricato scaricato(server);
    if (!scaricato.Scaricato()) {
        SenzaCliente(stato);
        return false;
    }
    if (!LeggiElencoClienti(scaricato.Ini(), stato))
        return false;
    std::ignore = server.CreaCartella(stato.CartellaCliente); // refused when it is there already
    return true;
}

bool ElencaMacchineServer(TConnServer& server, StatoImportServer& stato)
{
    stato.MacchineServer.clear();
    stato.FileMacchina.clear();
    stato.FileSelezionati.clear();
    stato.MacchinaCorrente.clear();
    if (!stato.ClienteTrovato)
        return false;
    if (const Risultato<ElencoRemoto> nomi = server.ElencaCartellaIntera(stato.CartellaCliente)) {
        for (const QString& nome : nomi->Nomi)
            if (!nome.contains(u'.') && NomeServerSicuro(nome))
                stato.MacchineServer << nome;
        for (const QString& nome : nomi->Rifiutati)
            if (!nome.contains(u'.'))
                AnnotaTralasciato(stato, MotivoCartellaTralasciata(stato.CartellaCliente, nome));
    }
    if (stato.MacchineServer.isEmpty())
        return false;
    stato.MacchinaCorrente = stato.MacchineServer.front();
    stato.CartellaMacchina = stato.CartellaCliente + stato.MacchinaCorrente + u'/';
    return true;
}

QStringList ElencaFileLavorazione(TConnServer& server, const QString& cartella, StatoImportServer& stato)
{
    Risultato<ElencoRemoto> nomi = server.ElencaCartellaIntera(cartella);
    if (!nomi)
        return {};
    // Only what would be a work file is worth a word: the folder may hold other files of the machine's.
    for (const QString& nome : nomi->Rifiutati)
        if (NomeFileLavorazioneValido(nome))
            AnnotaTralasciato(stato, MotivoFileTralasciato(cartella, nome));
    nomi->Nomi.removeIf([&](const QString& nome) {
        if (!NomeFileLavorazioneValido(nome))
            return true;
        if (NomeServerSicuro(nome))
            return false;
        AnnotaTralasciato(stato, MotivoFileTralasciato(cartella, nome));
        return true;
    });
    return nomi->Nomi;
}

void MostraFileLavorazione(TConnServer& server, StatoImportServer& stato, const QString& macchina)
{
    stato.FileSelezionati.clear();
    stato.FileMacchina.clear();
    if (!NomeServerSicuro(macchina))
        return;
    stato.MacchinaCorrente = macchina;
    stato.CartellaMacchina = stato.CartellaCliente + macchina + u'/';
    stato.FileMacchina = ElencaFileLavorazione(server, stato.CartellaMacchina, stato);
}

void SpuntaFileLavorazione(StatoImportServer& stato, const QString& nome, bool spuntato)
{
    const QString codice = CodiceMacchinaLavorazione(stato.FileSelezionati.value(0, nome));
    QStringList spuntati = stato.FileSelezionati;
    spuntati.removeAll(nome);
    if (spuntato)
        spuntati << nome;
    stato.FileSelezionati.clear();
    for (const bool tracce : {true, false})
        for (const QString& file : stato.FileMacchina)
            if (spuntati.contains(file) && LavorazioneTraccia(file) == tracce &&
                CodiceMacchinaLavorazione(file) == codice)
                stato.FileSelezionati << file;
}

Esito CaricaMappeSuServer(TConnServer& server, StatoImportServer& stato, const QStringList& file)
{
    for (const QString& percorso : file) {
        const QString nome = NomeDelFile(percorso);
        if (!NomeFileLavorazioneValido(nome))
            continue;
        const QString codice = CodiceMacchinaLavorazione(nome);
        const QString cartella = CartellaMacchinaServer(stato.CartellaCliente, codice);
        if (cartella.isEmpty()) {
            AnnotaTralasciato(stato, TraduciFormato("Il file %s non è stato inviato:", TestoVisibile(nome)) + u' ' +
                                         MotivoCodiceNonValido(codice));
            continue;
        }
        if (const Esito inviato = InviaFileSulServer(server, percorso, cartella, nome); !inviato)
            return Errore(TraduciFormato("Il file %s non è stato inviato:", TestoVisibile(nome)) + u' ' +
                          inviato.Motivo());
    }
    return {};
}

bool EliminaFileSelezionati(TConnServer& server, StatoImportServer& stato)
{
    bool riuscito = true;
    for (const QString& nome : stato.FileSelezionati)
        riuscito &= bool(server.EliminaFile(stato.CartellaMacchina + nome));
    const QString macchina = stato.MacchinaCorrente;
    if (const Risultato<QStringList> resto = server.ElencaCartella(stato.CartellaMacchina); resto && resto->isEmpty()) {
        std::ignore = server.EliminaCartella(stato.CartellaMacchina);
        ElencaMacchineServer(server, stato);
    }
    MostraFileLavorazione(server, stato, stato.MacchineServer.contains(macchina) ? macchina : stato.MacchinaCorrente);
    return riuscito;
}

Risultato<QStringList> ScaricaLavorazioni(TConnServer& server, StatoImportServer& stato)
{
    if (stato.FileSelezionati.isEmpty())
        return Errore("Nessun file selezionato");
    const QString codice = CodiceMacchinaLavorazione(stato.FileSelezionati.front());
    std::vector<FileLavorazione> file;
    for (const QString& nome : stato.FileSelezionati) {
        Risultato<QByteArray> dati = ScaricaFileLavoro(server, stato.CartellaMacchina, nome);
        if (!dati)
            return Errore(dati.Motivo());
        if (CodiceMacchinaLavorazione(nome) == codice)
            file.push_back({nome, std::move(*dati)});
    }
    try {
        QStringList nonLetti;
        QStringList elenco = CombinaLavorazioni(file, nonLetti);
        for (const QString& avviso : nonLetti)
            AnnotaTralasciato(stato, avviso);
        return elenco;
    } catch (const Errore& errore) {
        return errore;
    }
}

void ImportaLavorazioni(const QString& codiceMacchina, const QStringList& elenco)
{
    if (!NomeServerSicuro(codiceMacchina))
        return;
    const Risultato<QString> file = FileProvvisorio(codiceMacchina);
    if (!RiuscitoOAvvisa(file) || !RiuscitoOAvvisa(SalvaTestoUnicode(*file, elenco)))
        return;
    const QString& percorso = *file;
    IniProgramma().ScriviTesto(SezioneImportCartella, "PercServer", percorso);
    MostraImpostaLavori();
    DisegnaPlanimetria();
}

QString ControllaMacchina(const StatoImportServer& stato, const MacchinaCliente& macchina, int riga)
{
    const QString& codice = macchina.Codice;
    if (std::ranges::any_of(stato.MacchineAltriClienti,
                            [&](const QString& altra) { return CampoVoce(altra, 2) == codice; }))
        return TraduciFormato("%s appartiene già ad un altro gruppo!", codice);
    for (int i = 0; i < int(stato.Macchine.size()); ++i)
        if (i != riga && stato.Macchine[i].Codice == codice)
            return TraduciFormato("%s esiste già!", codice);
    if ((macchina.Nome + macchina.Codice + macchina.Appezzamento).contains(u';'))
        return TraduciStringa("Carattere \";\" non consentito");
    if ((macchina.Nome + macchina.Codice).contains(u','))
        return TraduciFormato("Carattere \",\" consentito solo in %s", TraduciDizionario("APPEZZAMENTO"));
    if (!NomeServerSicuro(codice))
        return MotivoCodiceNonValido(codice);
    return {};
}

Esito SalvaElencoMacchine(TConnServer& server, const StatoImportServer& stato)
{
    const ElencoScaricato scaricato(server);
    if (!scaricato.Scaricato())
        return scaricato.Scaricato();
    FileIni elenco = scaricato.Ini();
    const QStringList sezioni = SezioniDelPC(elenco, stato.CodicePC);
    if (sezioni.size() != 1)
        return Errore(TraduciFormato("Il computer %s non è registrato in un solo gruppo", stato.CodicePC));
    const Esito scritto = elenco.Raggruppa([&] {
        for (const QString& chiave : elenco.Chiavi(sezioni.front()))
            if (ChiaveDiTipo(chiave, u"T"))
                elenco.EliminaChiave(sezioni.front(), chiave);
        for (int n = 0; n < int(stato.Macchine.size()); ++n) {
            const MacchinaCliente& macchina = stato.Macchine[n];
            const QStringList campi{macchina.Nome, macchina.Codice, macchina.Appezzamento};
            QStringList voce;
            for (const QString& campo : campi)
                voce << CampoTraVirgolette(campo, u";");
            elenco.ScriviTesto(sezioni.front(), Format("T_%d", n + 1), voce.join(u';'));
        }
    });
    if (!scritto)
        return scritto;
    return InviaFileSulServer(server, scaricato.Percorso(), CartellaGuidaServer(), FileElenco);
}

Risultato<QStringList> LavorazioniDiOggi(const ProfiloServer& profilo, StatoImportServer& stato, const QString& oggi)
{
    TConnServer server(profilo);
    if (!ElencaMacchineServer(server, stato))
        return Errore("Nessuna macchina sul server");
    QStringList elenco;
    ContatoriLavorazione contatori;
    bool diOggi = false;
    const auto oggiTraccia = [&](const QString& nome) {
        return LavorazioneTraccia(nome) && DataLavorazione(nome) == oggi;
    };
    try {
        for (const QString& macchina : stato.MacchineServer) {
            const QString cartella = stato.CartellaCliente + macchina + u'/';
            const QStringList file = ElencaFileLavorazione(server, cartella, stato);
            if (std::ranges::none_of(file, oggiTraccia))
                continue;
            diOggi = true;
            for (const QString& nome : file) {
                TConnServer connessione(profilo);
                const Risultato<QByteArray> dati = ScaricaFileLavoro(connessione, cartella, nome);
                if (!dati)
                    return Errore(dati.Motivo());
                if (!LavorazioneTraccia(nome)) {
                    QStringList nonLetti;
                    AccodaDisegnoLavorazione(nome, *dati, elenco, contatori, nonLetti);
                    for (const QString& avviso : nonLetti)
                        AnnotaTralasciato(stato, avviso);
                } else if (oggiTraccia(nome)) {
                    NominandoIlFile(nome, [&] { AccodaLavorazione(RigheDecodificate(*dati), elenco, contatori); });
                }
            }
        }
    } catch (const Errore& errore) {
        return errore;
    }
    if (!diOggi)
        return Errore("Nessuna lavorazione di oggi sul server");
    return elenco;
}

ImpostazioniImportServer CaricaImpostazioniServer()
{
    const FileIni ini = IniProgramma();
    ImpostazioniImportServer impostazioni{.Percorso = ini.LeggiTesto(SezioneEcologia, "Percorso")};
    if (impostazioni.Percorso.isEmpty() || !EsisteCartella(impostazioni.Percorso))
        impostazioni.Percorso = Programma.CartellaProgramma;
    impostazioni.Minuti = LeggiEntro(ini, SezioneEcologia, "Minuti", MinutiMinimi, Interi(MinutiMinimi, MinutiMassimi));
    return impostazioni;
}

Esito SalvaImpostazioniServer(const ImpostazioniImportServer& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(SezioneEcologia, "Percorso", impostazioni.Percorso);
        ini.ScriviIntero(SezioneEcologia, "Minuti", std::clamp(impostazioni.Minuti, MinutiMinimi, MinutiMassimi));
    });
}

} // namespace korvine
