/*
 * Keeps the settings of the outside CAD programs in one section of CAD.INI and starts the link
 * with them. A fixed position spreads its fields over numbered keys such as DirApp3, while a coded
 * entry is one key, the code after an underscore, whose value holds the fields separated by "§".
 * Both kinds are turned into an ApplicazioneCAD and end in EseguiCollegamentoCAD. UltimoCAD and
 * UltimoCAD2 remember what to repeat, and a code that is not empty wins over the position.
 */
#include "cad/drawingfiles/link/ApplicazioniCAD.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QRegularExpression>

namespace korvine {
namespace {

constexpr const char* Sezione = "AGGANCIO";

// The index is the position, which is also cast to TipoApplicazione, so the order must follow that
// enum. It also numbers the stored keys: moving a name would give it another program's settings.
constexpr std::array<const char*, ApplicazioniFisse> NomiFissi{
    "AutoCAD 12",        "AutoCAD 13",    "AutoCAD 14",    "AutoCAD 2000",   "AutoCAD LT2",
    "AutoCAD LT3 ('95)", "AutoCAD LT'97", "AutoCAD LT'98", "AutoCAD LT2000", "Corel Visual CADD",
    "MicroStation 5",    Frase("Altro1"), Frase("Altro2")};

QString Chiave(const char* nome, int posizione)
{
    return nome + QString::number(posizione);
}

/// The folder and the file of a program's path, each with whatever quote lies at its end.
std::pair<QString, QString> DividiEseguibile(const QString& eseguibile)
{
    const QString testo = TagliaSpazi(eseguibile);
    const qsizetype inizioFile = testo.lastIndexOf(QRegularExpression(R"([/\\])")) + 1;
    return {testo.left(inizioFile), testo.mid(inizioFile)};
}

// The last three arguments are what a position gets for keys that were never stored; the callers
// pass different ones.
ApplicazioneCAD LeggiFissa(int posizione, const QString& cartella, const QString& file, int configurazione)
{
    const FileIni ini = IniCAD();
    const auto testo = [&](const char* nome, const QString& predefinito = {}) {
        return ini.LeggiTesto(Sezione, Chiave(nome, posizione), predefinito);
    };
    // Only a position that the user names reads its name from the file; the others take it from
    // the table. The last field comes from NomeProt or Param according to the position, the same
    // choice that SalvaApplicazioneFissa makes when it writes.
    return {.Nome = ConNomeLibero(posizione) ? testo("NomeApp", TraduciStringa(NomiFissi[posizione]))
                                             : NomiFissi[posizione],
            .Eseguibile = testo("DirApp", cartella) + testo("ExeApp", file),
            .Configurazione = LeggiNelIntervallo(ini, Sezione, Chiave("Formato", posizione), configurazione,
                                                 Limiti::ConfigurazioneDXF),
            .UsaPrototipo = ConPrototipo(posizione) && ini.LeggiBooleano(Sezione, Chiave("UsaPrototipo", posizione)),
            .Parametri = testo(ConPrototipo(posizione) ? "NomeProt" : "Param")};
}

/// An entry keeps its placeholders as %N and %n, since "§" separates its fields.
bool EseguiPerCodice(const QString& codice, ApplicazioneCAD applicazione, bool verifica)
{
    // The code is matched exactly and in capitals, so " acad2000 " must be trimmed and raised
    // first to be found.
    const TipoApplicazione tipo = TipoApplicazioneDaCodice(ConvertiMaiuscolo(TagliaSpazi(codice)));
    // The link fills in only §N and §n, so the stored form is turned back here. With a prototype
    // the text is a file name, where a %N is left as it is.
    if (tipo == TipoApplicazione::Generica && !applicazione.UsaPrototipo)
        applicazione.Parametri.replace("%N", "§N").replace("%n", "§n");
    return EseguiCollegamentoCAD(tipo, applicazione, verifica);
}

int UltimaPosizione()
{
    // The default 2 is AutoCAD 14, which the defaults in AvviaUltimoCollegamentoCAD also describe.
    return LeggiNelIntervallo(IniCAD(), Sezione, "UltimoCAD", 2, Interi(0, ApplicazioniFisse - 1));
}

QString UltimoCodice()
{
    return IniCAD().LeggiTesto(Sezione, "UltimoCAD2");
}

void ScriviPredefinita(FileIni& ini, const QString& codice, const QString& nome, const QString& cartella,
                       const QString& file, int configurazione)
{
    // Gives for example AutoCAD 2000§"C:\Programmi\Acad2000\§acad.exe"§8§0§, with the quotes split
    // between folder and file as DividiEseguibile would leave them. The 0 means no prototype, the
    // parameters are empty, and the missing seventh field reads back as no ribbon.
    ini.ScriviTesto(Sezione, '_' + codice, Format("%s§\"C:\\%s\\§%s\"§%d§0§", nome, cartella, file, configurazione));
}

} // namespace

int PosizioneMostrata()
{
    return LeggiNelIntervallo(IniCAD(), Sezione, "TipoApp", 0, Interi(0, ApplicazioniFisse - 1));
}

ApplicazioneCAD LeggiApplicazioneFissa(int posizione)
{
    // A position never stored shows the program's own folder with no file name after it.
    return LeggiFissa(posizione, Programma.CartellaProgramma, {}, 0);
}

void SalvaApplicazioneFissa(int posizione, const ApplicazioneCAD& applicazione)
{
    FileIni ini = IniCAD();
    const auto [cartella, file] = DividiEseguibile(applicazione.Eseguibile);
    ini.ScriviIntero(Sezione, "TipoApp", posizione);
    ini.ScriviTesto(Sezione, Chiave("DirApp", posizione), cartella);
    ini.ScriviTesto(Sezione, Chiave("ExeApp", posizione), file);
    ini.ScriviIntero(Sezione, Chiave("Formato", posizione), applicazione.Configurazione);
    ini.ScriviTesto(Sezione, Chiave(ConPrototipo(posizione) ? "NomeProt" : "Param", posizione),
                    TagliaSpazi(applicazione.Parametri));
    if (ConPrototipo(posizione))
        ini.ScriviBooleano(Sezione, Chiave("UsaPrototipo", posizione), applicazione.UsaPrototipo);
    if (ConNomeLibero(posizione))
        ini.ScriviTesto(Sezione, Chiave("NomeApp", posizione), applicazione.Nome);
}

bool CollegaApplicazioneFissa(int posizione, const ApplicazioneCAD& applicazione, bool verifica)
{
    // Stored before the link runs, so the settings stay even when the user cancels or the program
    // does not start.
    SalvaApplicazioneFissa(posizione, applicazione);
    if (!ConNomeLibero(posizione))
        IniCAD().ScriviIntero(Sezione, "UltimoCAD", posizione);
    // Clears the code, which would otherwise win over the position at the next repeat.
    if (ConPrototipo(posizione))
        IniCAD().ScriviTesto(Sezione, "UltimoCAD2", {});
    return EseguiCollegamentoCAD(TipoApplicazione{posizione}, applicazione, verifica);
}

QString CodiceMostrato()
{
    return IniCAD().LeggiTesto(Sezione, "TipoApp2");
}

void ImpostaCodiceMostrato(const QString& codice)
{
    IniCAD().ScriviTesto(Sezione, "TipoApp2", codice);
}

QStringList CodiciApplicazioni()
{
    FileIni ini = IniCAD();
    QStringList codici;
    // The underscore tells the entries from the other keys of the section, such as TipoApp or
    // DirApp0, and is not part of the code.
    for (const QString& chiave : ini.Chiavi(Sezione))
        if (chiave.startsWith('_'))
            codici.append(chiave.mid(1));
    // The default is written to the file and not just listed, so that LeggiApplicazione finds it.
    if (codici.isEmpty()) {
        codici.append("ACAD2000");
        ScriviPredefinita(ini, codici.front(), "AutoCAD 2000", "Programmi\\Acad2000", "acad.exe", 8);
    }
    codici.sort(Qt::CaseInsensitive);
    return codici;
}

// Looks for the letters anywhere in the code, which is wider than TipoApplicazioneDaCodice: MYACAD
// takes a prototype here, yet runs as a generic program.
bool ConPrototipo(const QString& codice)
{
    return codice.contains("ACAD", Qt::CaseInsensitive) || codice.contains("ACLT", Qt::CaseInsensitive);
}

QString VerificaCodiceApplicazione(const QString& codice)
{
    if (TagliaSpazi(codice).isEmpty())
        return TraduciDizionario("Codice non specificato");
    // The code becomes the name of a key, and in an INI file the first "=" ends the name.
    return codice.contains('=') ? TraduciDizionario("Codice con carattere \"=\" non ammesso") : QString();
}

QString VerificaApplicazione(const ApplicazioneCAD& applicazione)
{
    if (applicazione.Eseguibile.contains(u'§'))
        return TraduciDizionario("Percorso del programma con carattere \"§\" non ammesso");
    if (applicazione.Nome.contains(u'§'))
        return TraduciDizionario("Nome con carattere \"§\" non ammesso");
    // The placeholders are stored as %N and %n.
    if (QString(applicazione.Parametri).remove("§N").remove("§n").contains(u'§'))
        return TraduciDizionario("Parametri con carattere \"§\" non ammesso");
    return {};
}

ApplicazioneCAD LeggiApplicazione(const QString& codice)
{
    // Missing fields read as empty text, so an unknown code gives an entry without name or program
    // instead of failing. Folder and file are simply joined again. The parameters keep their %N
    // and %n, which EseguiPerCodice converts when the program is run.
    const QStringList campi = IniCAD().LeggiTesto(Sezione, '_' + codice).split(u'§');
    return {campi.value(0),
            campi.value(1) + campi.value(2),
            NelIntervallo(LeggiIntero(campi.value(3)), 0, Limiti::ConfigurazioneDXF),
            campi.value(4) == "1",
            campi.value(5),
            campi.value(6) == "1"};
}

bool SalvaApplicazione(const QString& codice, const ApplicazioneCAD& applicazione)
{
    if (!VerificaApplicazione(applicazione).isEmpty())
        return false;
    const auto [cartella, file] = DividiEseguibile(applicazione.Eseguibile);
    QString parametri = applicazione.Parametri;
    // The order must match the indexes in LeggiApplicazione. The booleans become 1 or 0, and the
    // empty last item only makes the line end with "§". Parameters such as /f §N are stored as /f
    // %N, since a "§" left inside would shift the fields after it.
    QStringList campi{applicazione.Nome,
                      cartella,
                      file,
                      QString::number(applicazione.Configurazione),
                      QString::number(applicazione.UsaPrototipo),
                      parametri.replace("§N", "%N").replace("§n", "%n"),
                      QString::number(applicazione.Ribbon),
                      {}};
    IniCAD().ScriviTesto(Sezione, '_' + codice, campi.join(u'§'));
    return true;
}

void EliminaApplicazione(const QString& codice)
{
    IniCAD().EliminaChiave(Sezione, '_' + codice);
}

bool CollegaApplicazione(const QString& codice, const ApplicazioneCAD& applicazione, bool verifica)
{
    // Saving comes first because it also checks the entry: a refused one changes neither the code
    // to show nor the one to repeat.
    if (!SalvaApplicazione(codice, applicazione))
        return false;
    ImpostaCodiceMostrato(codice);
    if (ConPrototipo(codice))
        IniCAD().ScriviTesto(Sezione, "UltimoCAD2", codice);
    return EseguiPerCodice(codice, applicazione, verifica);
}

void RigeneraCollegamentiAutoCAD()
{
    // Entries under other codes stay untouched, since only the keys written below are replaced.
    FileIni ini = IniCAD();
    const auto piena = [&](const QString& codice, const QString& nome, const QString& cartella, int configurazione) {
        ScriviPredefinita(ini, "ACAD" + codice, "AutoDesk AutoCAD " + nome, cartella, "Acad.Exe", configurazione);
    };
    const auto ridotta = [&](int versione, const QString& nome, const QString& cartella, int configurazione) {
        ScriviPredefinita(ini, "ACLT" + QString::number(versione), "AutoDesk AutoCAD LT" + nome, cartella,
                          versione >= 2007 ? "AcadLt.Exe" : "AcLt.Exe", configurazione);
    };
    piena("12", "R12", "AcadWin", 1);
    piena("13", "R13", "R13\\Win", 2);
    piena("14", "R14", "Programmi\\AutoCAD R14", 3);
    ridotta(2, " 2", "AcLTWin", 4);
    ridotta(95, "95", "Programmi\\AutoCAD LT", 5);
    ridotta(97, "97", "Programmi\\AutoCAD LT 97", 3);
    ridotta(98, "98", "Programmi\\AutoCAD LT 98", 3);
    // The step is 2 below 2004, so the years run 2000, 2002, 2004, 2005 and on to 2023;
    // TipoApplicazioneDaCodice likewise knows no 2001 or 2003.
    for (int numero = 2000; numero <= 2023; numero += numero < 2004 ? 2 : 1) {
        const QString anno = QString::number(numero);
        const QString cartella = numero <= 2010 ? "Programmi\\AutoCAD " : "Programmi\\Autodesk\\AutoCAD ";
        // The folders change with the year: 2002 gives Programmi\Acad2002 and Programmi\AutoCAD LT
        // 2002, 2010 gives Programmi\AutoCAD 2010, and 2011 gives Programmi\Autodesk\AutoCAD 2011.
        piena(anno, anno, (numero < 2004 ? "Programmi\\Acad" : cartella) + anno, 8);
        ridotta(numero, anno, cartella + "LT " + anno, 8);
    }
}

QString NomeUltimoCollegamentoCAD()
{
    if (UltimoCodice().isEmpty())
        return NomiFissi[UltimaPosizione()];
    // EliminaApplicazione leaves UltimoCAD2 alone, so the remembered code may have no entry any
    // more; the first fixed name is then given.
    return IniCAD().EsisteChiave(Sezione, '_' + UltimoCodice()) ? LeggiApplicazione(UltimoCodice()).Nome : NomiFissi[0];
}

void AvviaUltimoCollegamentoCAD()
{
    // Passing true has the link ask before it overwrites a DXF or DWG, also on a repeat. With
    // nothing stored, the other branch starts C:\Programmi\AutoCAD R14\ACAD.EXE as position 2 with
    // configuration 3.
    if (const QString codice = UltimoCodice(); !codice.isEmpty())
        EseguiPerCodice(codice, LeggiApplicazione(codice), true);
    else
        EseguiCollegamentoCAD(TipoApplicazione{UltimaPosizione()},
                              LeggiFissa(UltimaPosizione(), "C:\\Programmi\\AutoCAD R14\\", "ACAD.EXE", 3), true);
}

} // namespace korvine
