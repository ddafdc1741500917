#include "cad/drawingfiles/link/CollegamentoCAD.h"

#include "cad/core/Database.h"
#include "cad/core/FileProvvisori.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/drawingfiles/ScritturaDXF.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Processi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace korvine {
namespace {

using enum TipoApplicazione;

QString ScriptAggancio()
{
    const Risultato<QString> script = FileProvvisorio("AGGANCIO.SCR");
    Esigi(script);
    return *script;
}

struct FileCollegamento {
    bool Anonimo = TagliaSpazi(Database.NomeDisegnoCorrente).isEmpty();
    QString Dxf = Anonimo ? Programma.CartellaDisegni + "ANONIMO.DXF" : Database.NomeDisegnoCorrente;
    QString Base = CambiaEstensione(Dxf, {});
    QString Dwg = Base + ".DWG";
    QString Script = ScriptAggancio();
    bool Copia = false; ///< The drawing goes under a name of its own beside its file, which stays as it is.

    /// The same under the first name beside the drawing's file that neither a DXF nor a DWG has yet.
    FileCollegamento Accanto() const
    {
        FileCollegamento copia;
        copia.Dxf = NomeLibero(Dxf, {"DWG", "dwg"});
        copia.Base = CambiaEstensione(copia.Dxf, {});
        copia.Dwg = copia.Base + ".DWG";
        copia.Copia = true;
        return copia;
    }
};

struct Lancio {
    QStringList Script; ///< Empty for a program that takes none.
    QStringList Argomenti;
};

QString PrototipoDi(const ApplicazioneCAD& applicazione)
{
    const QString nome = TagliaSpazi(applicazione.Parametri);
    if (!applicazione.UsaPrototipo || EsisteFile(nome))
        return nome;
    if (!CartellaDelFile(nome).isEmpty() || !EsisteFile(Programma.CartellaProgramma + nome))
        throw Errore("Attenzione: il prototipo specificato non esiste");
    return Programma.CartellaProgramma + nome;
}

/// The text is split before its placeholders are filled, so that no file name can add an argument.
QStringList ArgomentiDa(QString parametri, const FileCollegamento& file)
{
    for (const QString segnaposto : {"§N", "§n"})
        parametri = parametri.section(segnaposto, 0, 1);
    QStringList argomenti = QProcess::splitCommand(parametri);
    for (QString& argomento : argomenti) {
        QStringList pezzi = argomento.split("§N");
        argomento = pezzi.replaceInStrings("§n", file.Base).join(file.Dxf);
    }
    return argomenti;
}

Lancio PreparaLancio(TipoApplicazione tipo, const ApplicazioneCAD& applicazione, const FileCollegamento& file)
{
    const int numero = static_cast<int>(tipo);
    if (tipo == Generica || (numero > static_cast<int>(Lt2000) && numero <= static_cast<int>(Altro2)))
        return {{}, ArgomentiDa(applicazione.Parametri, file)};

    // A name that could end its line, or its quotes, would be read as further commands.
    const bool senzaVirgolette = tipo == Acad12 || tipo == Lt2;
    const auto nome = [&](const QString& percorso) {
        if (percorso.contains(QRegularExpression(senzaVirgolette ? "[\r\n\" ]" : "[\r\n\"]")))
            throw Errore("Impossibile effettuare il collegamento");
        return senzaVirgolette ? percorso : '"' + percorso + '"';
    };
    const QString base = nome(file.Base);
    const QStringList nuovo{"_new " + base};
    const QStringList apri =
        applicazione.UsaPrototipo ? QStringList{"_open " + nome(applicazione.Parametri)} : QStringList();
    const auto importa = [&](const QString& formato) {
        return QStringList{"_dxfin " + nome(file.Dxf), "_zoom e", "_saveas " + formato + base};
    };
    const QStringList conDisegno{file.Base, file.Script};
    const QStringList inLotto{
        "/b", tipo == Acad2018 || tipo == Lt2018 ? CambiaEstensione(file.Script, {}) : file.Script, "/nologo"};

    switch (tipo) {
    case Acad12:
    case Acad13: return {nuovo + apri + importa({}), conDisegno};
    case Lt2: return {QStringList{"filedia 0"} + nuovo + apri + importa({}) << "filedia 1", conDisegno};
    case Lt95: return {QStringList{base} + nuovo + apri + importa({}), conDisegno};
    case Lt97:
    case Lt98: return {nuovo + apri + importa("R14 "), inLotto};
    case Acad14: {
        const QStringList script{"_DXFIN " + nome(file.Dxf), "_ZOOM _E", "_SAVEAS R14 " + base};
        if (applicazione.UsaPrototipo)
            return {script, QStringList{applicazione.Parametri} + inLotto};
        return {QStringList{"_NEW " + base} + script, inLotto};
    }
    default:
        return {(applicazione.UsaPrototipo ? apri : nuovo) + importa("2000 ") +
                    (applicazione.Ribbon ? QStringList{"_ribbon"} : QStringList()),
                inLotto};
    }
}

bool DxfDaProteggere(const FileCollegamento& file)
{
    return EsisteFile(file.Dxf) && !UgualiSenzaCaso(NomeSenzaEstensione(file.Dxf), "ANONIMO");
}

Risposta ChiediSovrascrittura(const FileCollegamento& file)
{
    QString domanda;
    if (DxfDaProteggere(file))
        domanda = TraduciDizionario("Il DXF esiste già! Sovrascriverlo?") + '\n';
    if (EsisteFile(file.Dwg))
        domanda += TraduciDizionario("Il DWG esiste già! Sovrascriverlo?");
    if (domanda.isEmpty())
        return Risposta::Si;
    return Utente.Dialoghi->Mostra(
        {TraduciDizionario("Collega"), domanda, IconaMessaggio::Nessuna, Pulsanti::SiNoAnnulla});
}

FormatoDXF FormatoDi(TipoApplicazione tipo, const ApplicazioneCAD& applicazione)
{
    FormatoDXF formato = LeggiConfigurazione(applicazione.Configurazione);
    if (tipo == Acad14 && applicazione.UsaPrototipo)
        formato.AcadVer = 1;
    return formato;
}

/// Whether the format would leave out of the drawing's own file what the drawing holds, as a solid fill.
bool PerdeNelFormato(TipoApplicazione tipo, const ApplicazioneCAD& applicazione, const FileCollegamento& file)
{
    return !file.Anonimo && EsisteFile(file.Dxf) &&
           EntitaTralasciateNelFormato({.Formato = FormatoDi(tipo, applicazione)}).Totale() > 0;
}

Risposta ChiediSeLasciareIlDisegno(TipoApplicazione tipo, const ApplicazioneCAD& applicazione,
                                   const FileCollegamento& file)
{
    if (PerderebbeDati(file.Dxf))
        return ChiediSeLasciareFile(file.Dxf);
    const TralasciatiNelFormato persi = EntitaTralasciateNelFormato({.Formato = FormatoDi(tipo, applicazione)});
    return MostraMessaggioDomanda(
        TraduciFormato("Il formato dell'applicazione non scrive %d entità del disegno (riempimenti: %d, attributi "
                       "nascosti: %d) e approssima %d colori ai 256: scritto sul file %s del disegno, le "
                       "perderebbe.\nLasciare il file com'è?",
                       persi.Riempimenti + persi.Attributi, persi.Riempimenti, persi.Attributi, persi.Colori, file.Dxf),
        Pulsanti::SiNoAnnulla);
}

void ScriviDisegno(TipoApplicazione tipo, const ApplicazioneCAD& applicazione, const FileCollegamento& file)
{
    AnnullaComandoCorrente();
    const FormatoDXF formato = FormatoDi(tipo, applicazione);
    if (const Esito scritto = ScriviDXF(file.Dxf, {.Decimali = DecimaliSalvataggio(), .Formato = formato}); !scritto)
        throw Errore(
            TraduciStringa(
                "Errore durante il salvataggio del file. Impossibile collegarsi con l'applicazione desiderata") +
            "\n(" + scritto.Motivo() + ')');
    AvvisaDelleEntitaTralasciate({.Formato = formato});
    if (file.Copia)
        return;
    // The user's own file now holds what that format can, which may be less than the drawing.
    Database.DisegnoModificato |= !file.Anonimo;
    if (!file.Anonimo)
        AnnotaFileComeLasciato(file.Dxf);
    if (PerderebbeDati(file.Dxf))
        Database.FileLettoInParte.clear();
}

QString ProgrammaDa(const QString& eseguibile)
{
    const QString percorso = RisolviPercorso(TagliaSpazi(QString(eseguibile).remove('"')));
    const QString cartella = CartellaDelFile(percorso);
    const QFileInfo programma(cartella.isEmpty() ? QStandardPaths::findExecutable(percorso) : percorso);
    if (!cartella.isEmpty() && !EsisteCartella(cartella))
        throw Errore("Percorso non trovato");
    if (!programma.isFile())
        throw Errore("File non trovato");
    if (!programma.isExecutable())
        throw Errore("Formato dell'eseguibile non corretto");
    return programma.filePath();
}

/// False when the user cancels.
bool Collega(TipoApplicazione tipo, const ApplicazioneCAD& applicazione, bool verifica)
{
    FileCollegamento file;
    PreparaLancio(tipo, applicazione, file);
    Risposta sovrascrivi = verifica ? ChiediSovrascrittura(file) : Risposta::Si;
    // What the message list says once the program has started with the files written, and only then.
    QString esito;
    // As Save does, the default keeps a file that the drawing does not hold whole, or another program has changed,
    // or that the format would leave without some of the drawing, and the program gets the drawing, with the user's
    // changes, under a name of its own beside it.
    if (sovrascrivi == Risposta::Si && (PerderebbeDati(file.Dxf) || PerdeNelFormato(tipo, applicazione, file))) {
        const Risposta lasciare = ChiediSeLasciareIlDisegno(tipo, applicazione, file);
        if (lasciare == Risposta::Annulla)
            return false;
        if (lasciare == Risposta::Si) {
            const QString proprio = file.Dxf;
            file = file.Accanto();
            esito = TraduciFormato("Il file %s resta com'è: l'applicazione riceve il disegno in %s", proprio, file.Dxf);
        }
    }
    if (sovrascrivi == Risposta::Annulla)
        return false;
    const Lancio lancio = PreparaLancio(tipo, applicazione, file);
    // The CAD programs read their scripts in Windows-1252: a path that it cannot hold would send them to no file.
    for (const QString& riga : lancio.Script)
        if (!RappresentabileInAnsi(riga))
            throw Errore(
                TraduciFormato("Il percorso di %s ha lettere che lo script del programma CAD non può tenere "
                               "(Windows-1252): salvare il disegno in una cartella e con un nome senza di esse",
                               file.Dxf));

    // A program that cannot start costs no file.
    const QString programma = ProgrammaDa(applicazione.Eseguibile);
    const Clessidra clessidra;
    // A no to the question hands over the file on the disk, which lacks whatever the drawing has changed since.
    const bool comEra = sovrascrivi != Risposta::Si && DxfDaProteggere(file);
    if (!comEra)
        ScriviDisegno(tipo, applicazione, file);
    if (!lancio.Script.isEmpty())
        Esigi(ScriviRighe(file.Script, lancio.Script));
    if (sovrascrivi == Risposta::Si)
        Esigi(EliminaFile(file.Dwg));
    if (const auto avviato = AvviaProcesso({programma, lancio.Argomenti}); !avviato)
        throw Errore(TraduciStringa("Errore imprevisto") + "\n(" + avviato.Motivo() + ')');
    if (comEra && DisegnoDaSalvare())
        esito = TraduciFormato("L'applicazione riceve il file %s com'è, senza le modifiche del disegno", file.Dxf);
    if (!esito.isEmpty())
        ScriviMessaggio(esito);
    return true;
}

} // namespace

TipoApplicazione TipoApplicazioneDaCodice(const QString& codice)
{
    static const QHash<QString, TipoApplicazione> primi{{"ACAD12", Acad12}, {"ACAD13", Acad13}, {"ACAD14", Acad14},
                                                        {"ACLT2", Lt2},     {"ACLT95", Lt95},   {"ACLT97", Lt97},
                                                        {"ACLT98", Lt98}};
    const QRegularExpressionMatch perAnno = QRegularExpression("^AC(AD|LT)(2\\d{3})$").match(codice);
    const int anno = perAnno.captured(2).toInt();
    if (!perAnno.hasMatch() || anno == 2001 || anno == 2003)
        return primi.value(codice, Generica);
    if (perAnno.captured(1) == "LT")
        return anno <= 2010 ? Lt2000 : anno <= 2017 ? Lt2011 : Lt2018;
    return anno <= 2010 ? Acad2000 : anno <= 2017 ? Acad2011 : Acad2018;
}

bool EseguiCollegamentoCAD(TipoApplicazione tipo, ApplicazioneCAD applicazione, bool verifica)
{
    try {
        applicazione.Parametri = PrototipoDi(applicazione);
        return Collega(tipo, applicazione, verifica);
    } catch (const Errore& errore) {
        MostraMessaggio(errore.Motivo());
        return false;
    }
}

} // namespace korvine
