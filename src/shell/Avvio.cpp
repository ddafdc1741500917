#include "shell/Avvio.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/drawingfiles/Apertura.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/widgets/FinAvvio.h"
#include "cad/widgets/Tema.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/MosaicoLavoro.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/server/Aggiornamento.h"
#include "farm/server/Trasloco.h"
#include "farm/server/ui/FinTelecontrollo.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Posta.h"
#include "platform/Testo.h"
#include "shell/AccessoRivenditore.h"
#include "shell/Applicazione.h"
#include "shell/Collegamenti.h"
#include "shell/about/FinPresentazione.h"
#include "shell/about/Prodotto.h"
#include "shell/preferences/Preferenze.h"

#include <QTimer>

namespace korvine {

namespace {

/// Whether the program writes a file of that name in its own folder: its settings, the automatic saves of the
/// drawing, the stored titles and the parameters of the prescription maps.
bool FileDelProgramma(const QString& nome)
{
    const auto inizia = [&](const char* testa) { return nome.startsWith(testa, Qt::CaseInsensitive); };
    const auto finisce = [&](const char* coda) { return nome.endsWith(coda, Qt::CaseInsensitive); };
    return finisce(".ini") || (inizia("CAD~") && finisce(".SAV")) ||
           !nome.compare("Vx_Tito.txt", Qt::CaseInsensitive) || (inizia("ParamMappePrescr") && finisce(".json"));
}

/// Drops the copies that writes cut short by a kill left in the program folder and in its folders of server lists and
/// of work files. The files of the work folder are all the program's own, unless others may write there too or it is a
/// folder of files kept for good. Those of the jobs folder go with its journals.
void EliminaCopieDelProgramma()
{
    EliminaCopieInterrotte(Programma.CartellaProgramma, FileDelProgramma);
    // The lists that the server's folders keep, as downloaded and edited.
    EliminaCopieInterrotte(Programma.CartellaProgramma + "Info/", [](const QString&) { return true; });
    const QString& lavoro = Programma.CartellaTmp;
    const auto altra = [&](const QString& cartella) { return !StessaCartella(lavoro, cartella); };
    if (!CartellaCondivisa(lavoro) && altra(Programma.CartellaProgramma) && altra(Programma.CartellaLavori) &&
        altra(Programma.CartellaDisegni) && altra(Programma.CartellaOutTxt))
        EliminaCopieInterrotte(lavoro, [](const QString&) { return true; });
}

/// Tells the user of every change that a kill or a power loss had cut short and that the start has put back, by its
/// name and its files: whatever it had done is undone, and should be done again.
void SegnalaModificheAnnullate()
{
    if (const QString detto = DescriviModificheAnnullate(ModificheAnnullate()); !detto.isEmpty())
        MostraMessaggio(detto);
}

void ScegliLingua()
{
    CaricaTraduzioni(Programma.CartellaProgramma);
    // Read through the range of the table, then held to those that the preferences offer, and so could have set.
    const int lingua = LeggiNelIntervallo(IniCAD(), "INTERNAZIONALE", "Lingua", LinguaItaliana,
                                          Interi(LinguaItaliana, UltimoIndiceLingua));
    ImpostaLingua(std::ranges::count(LingueOfferte(), lingua) ? lingua : LinguaItaliana);
}

bool VerificaIniProgramma()
{
    if (EsisteFile(Programma.CartellaProgramma + NomeFileIniProgramma))
        return true;
    MostraErrore(TraduciFormato("File %s non trovato in %s", NomeFileIniProgramma, Programma.CartellaProgramma));
    return false;
}

/// The program goes on with the defaults of a settings file that is there but cannot be read, and never replaces it;
/// the user is told why the settings are not those saved.
void SegnalaImpostazioniIlleggibili()
{
    QStringList motivi;
    for (const char* nome : {NomeFileIniProgramma, "CAD.INI", "STAMPA.INI", "TOOLSBAR.INI"})
        if (const Esito letto = FileIni(Programma.CartellaProgramma + nome).Stato(); !letto)
            motivi << letto.Motivo();
    if (!motivi.isEmpty())
        MostraErrore(motivi.join(u'\n'));
}

/// The installed version, with two decimals. A decimal comma is corrected in the file too.
QString LeggiVersione()
{
    FileIni ini = IniProgramma();
    QString versione = ini.LeggiTesto("General", "Versione");
    if (versione.contains(','))
        ini.ScriviTesto("General", "Versione", versione.replace(',', '.'));
    return TestoDecimali(ConvertiRealePredefinito(versione, VersioneEseguibile), 2);
}

void ImpostaTitolo()
{
    Programma.TitoloProgramma = Format("%s %s (%s)", NomeProdotto, LeggiVersione(), NumeroBuild);
}

/// Asks how to start, and runs the modes that have a window of their own. True for the desktop program.
bool ScegliModoAvvio()
{
    for (;;) {
        const ModoAvvio modo =
            MostraSceltaAvvio(LeggiNelIntervallo(IniProgramma(), "General", "AvvioMode", ModoAvvio::Nessuno,
                                                 Interi(int(ModoAvvio::Nessuno), int(ModoAvvio::Rivenditore))));
        IniProgramma().ScriviIntero("General", "AvvioMode", static_cast<int>(modo));
        // Without the dealer's program the chooser comes back, rather than the program ending with nothing done.
        if (modo == ModoAvvio::Rivenditore && !MostraAccessoRivenditore())
            continue;
        if (modo == ModoAvvio::Utente)
            MostraTelecontrollo(true);
        return modo == ModoAvvio::Desktop;
    }
}

void MostraVersioneSeRichiesta(const QStringList& argomenti)
{
    if (argomenti.contains("/SHOWVER", Qt::CaseInsensitive))
        MostraMessaggio(Format("Version : %s\nBuild : %s", LeggiVersione(), NumeroBuild));
}

/// The last argument that is no switch; empty when there is none.
QString DisegnoRichiesto(QStringList argomenti)
{
    argomenti.removeIf([](const QString& argomento) {
        return UgualiSenzaCaso(argomento, "/SHOWVER") || UgualiSenzaCaso(argomento, "/JumpUnBlock");
    });
    return argomenti.value(argomenti.size() - 1);
}

/// The drawing named on the command line, else that of the current job.
void ApriDisegnoIniziale(const QStringList& argomenti)
{
    if (const QString richiesto = DisegnoRichiesto(argomenti); !richiesto.isEmpty())
        ApriDisegno(richiesto);
    else if (ImpostazioniLavori.AggiornaDisegnoLavoro)
        ApriDisegno(Lavoro.DisegnoLavoro, false);
}

std::unique_ptr<TFinPrincipale> CreaFinestraPrincipale(const OpzioniAvvio& opzioni)
{
    auto finestra = std::make_unique<TFinPrincipale>();
    CompletaFinestra(*finestra);
    if (opzioni.Dimensioni)
        finestra->resize(*opzioni.Dimensioni);
    else
        finestra->setWindowState(Qt::WindowMaximized);
    return finestra;
}

void MostraTuttoIlDisegno(TFinPrincipale& finestra)
{
    finestra.show();
    AvviaComando(Comando::ZoomTutto);
    // Again once the desktop has given the window its final size.
    if (Database.ContatoreEntita > 0 && finestra.isMaximized())
        QTimer::singleShot(100, &finestra, [] { AvviaComando(Comando::ZoomTutto); });
    finestra.Sincronizza();
}

} // namespace

std::unique_ptr<TFinPrincipale> AvviaProgramma(const OpzioniAvvio& opzioni)
{
    // Before anything reads the program folder: an update that a kill cut short is finished or undone.
    const Esito ripreso = RiprendiTrasloco(opzioni.Cartella);
    // Before the settings are read: a change that reached beyond the jobs folder keeps them in its journal.
    const Esito programma = RiprendiGiornali(CartellaModificheProgramma(opzioni.Cartella));
    ImpostaCartellaProgramma(opzioni.Cartella);
    ApplicaTema();
    ScegliLingua();
    if (!ripreso)
        MostraErrore(ripreso.Motivo());
    if (!programma)
        MostraErrore(programma.Motivo());
    // Before anything reads a job: a change of its files that a kill cut short is undone.
    if (const Esito modifiche = RiprendiCartellaLavori(); !modifiche)
        MostraErrore(modifiche.Motivo());
    SegnalaModificheAnnullate();
    EliminaCopieDelProgramma();
    EliminaCopiePosta(Programma.CartellaTmp);
    EliminaCartelleProvvisorieLasciate();
    if (!VerificaIniProgramma())
        return nullptr;
    SegnalaImpostazioniIlleggibili();
    ImpostaTitolo();
    if (opzioni.Interattivo)
        MostraPresentazione();
    if (TAggiornamentoServer aggiornamento;
        VerificaAggiornamenti(aggiornamento, TestoDecimali(VersioneEseguibile, 2), NumeroBuild))
        return nullptr;
    if (opzioni.Interattivo && !ScegliModoAvvio())
        return nullptr;
    ScriviImpostazioniPresentazione();
    MostraVersioneSeRichiesta(opzioni.Argomenti);
    Programma.WatchdogDisattivato = opzioni.Argomenti.contains("/JumpUnBlock");

    const Clessidra clessidra;
    CreaDatabaseDisegno();
    CreaElencoComandi();
    LeggiImpostazioniStrumenti();
    AvviaLavori();
    auto finestra = CreaFinestraPrincipale(opzioni);
    CaricaPrototipo(ModoPrototipo::Avvio);
    ApriDisegnoIniziale(opzioni.Argomenti);
    CaricaMosaicoLavoro();
    MostraTuttoIlDisegno(*finestra);
    VerificaLavoriDopoInstallazione();
    return finestra;
}

int EseguiApplicazione()
{
    try {
        const auto finestra = AvviaProgramma(
            {.Cartella = QApplication::applicationDirPath(), .Argomenti = QApplication::arguments().mid(1)});
        return finestra ? QApplication::exec() : EXIT_SUCCESS;
    } catch (const std::exception& errore) {
        SegnalaEccezione(errore);
        return EXIT_FAILURE;
    }
}

} // namespace korvine
