// A change of several files of a job: after the next start the job holds all its old files or all its new ones, byte
// for byte, and no journal is left behind.
#include "Casi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/RichiesteLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/VerificaLavori.h"
#include "farm/jobs/imports/ImportaGuida.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/jobs/survey/Rinumerazione.h"
#include "farm/points/TabellaPunti.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace korvine::interruzioni {

QString CartellaLavoriDi(const QString& cartella)
{
    return cartella + "programma/Data/";
}

QString RiprendiModificheLavori(const QString& cartella)
{
    return RiprendiCartellaLavori(CartellaLavoriDi(cartella)).Motivo();
}

namespace {

/// A copy that a write cut short left beside a file of a job is no file of the old or the new set.
QByteArray NomiNeiLavori(const QString& cartella)
{
    const QDir lavori(CartellaLavoriDi(cartella));
    return lavori.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(u' ').toUtf8();
}

} // namespace

Impronta LeggiFileLavoro(const QString& cartella, const QString& lavoro)
{
    const QString lavori = CartellaLavoriDi(cartella);
    QStringList file{FileArchivioLavori(lavori)};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, lavoro.isEmpty() ? Lavoro.LavoroCorrente : lavoro, lavori);
    Impronta impronta;
    for (const QString& nome : file) {
        impronta.Byte += NomeDelFile(nome).toUtf8() + ':';
        impronta.Byte += EsisteFile(nome) ? LeggiByte(nome).Byte : QByteArray("absent");
        impronta.Byte += '\n';
    }
    // The current job goes with the change that made it so, or undid it.
    const FileIni impostazioni(cartella + "programma/" + NomeFileIniProgramma);
    impronta.Byte += "Lavoro=" + impostazioni.LeggiTesto("General", "Lavoro").toUtf8() +
                     " TipoImport=" + impostazioni.LeggiTesto("General", "TipoImport").toUtf8() + '\n';
    impronta.Byte += NomiNeiLavori(cartella);
    // What a journal kept of the old files goes with it.
    const QDir giornali(lavori + QDir(CartellaModificheInCorso()).dirName());
    impronta.Quanti = int(giornali.entryList(QDir::Files | QDir::Hidden | QDir::System).size());
    return impronta;
}

Impronta LeggiFileLavoroSenzaProva(const QString& cartella, bool date)
{
    Impronta impronta = LeggiFileLavoro(cartella);
    const QRegularExpression prova(QRegularExpression::escape(CartellaDelFile(cartella.chopped(1))) + "[^/]+/" +
                                   (date ? "|\\d\\d-\\d\\d-\\d{4}" : ""));
    impronta.Byte = QString::fromLatin1(impronta.Byte).remove(prova).replace(QRegularExpression("  +"), " ").toLatin1();
    return impronta;
}

namespace {

/// The example job with a layout, contour lines, their triangles and a pivot.
void PreparaLavoroPieno(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    PreparaCurveNelLavoro(cartella);
    FileIni ini = IniLavoro();
    if (!ini.ScriviTesto("PIVOT", "Nome", "PERNO NORD"))
        throw Errore(ini.Stato().Motivo());
}

/// Where the job is saved to a folder, as SALVA LAVORO does.
QString CartellaCopia(const QString& cartella)
{
    return cartella + "copia/";
}

/// Every file of the job's copy in that folder, byte for byte.
Impronta LeggiCopia(const QString& cartella)
{
    Impronta impronta;
    const QDir copia(CartellaCopia(cartella));
    for (const QString& nome : copia.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        impronta.Byte += nome.toUtf8() + ':' + LeggiByte(copia.filePath(nome)).Byte + '\n';
        ++impronta.Quanti;
    }
    return impronta;
}

/// A handheld survey of a field in zone 33, beside the job.
QString FileRilievo(const QString& cartella)
{
    return cartella + "orto.vgp";
}

void PreparaRilievo(const QString& cartella)
{
    PreparaLavoroPieno(cartella);
    QStringList righe{"SysCartografy=4", "SysFuse=33", "[#<POINT]"};
    for (int i = 0; i < 400; ++i)
        righe << QString("2|P%1|%2|%3|%4")
                     .arg(i + 1)
                     .arg(433210.25 + 40 * std::cos(i * 0.0157), 0, 'f', 3)
                     .arg(5012345.5 + 30 * std::sin(i * 0.0157), 0, 'f', 3)
                     .arg(210 + i % 7);
    righe << "[#POINT>]";
    Esigi(ScriviFile(FileRilievo(cartella), righe.join("\r\n").toLatin1() + "\r\n"));
}

/// A second job, not the current one, of 60,000 points beside the example's contour lines, layout limits, triangles
/// and grid.
constexpr const char* LavoroGrande = "GRANDE";

void PreparaLavoroGrande(const QString& cartella)
{
    PreparaLavoroPieno(cartella);
    const QString lavori = Programma.CartellaLavori;
    Esigi(CopiaFileLavoro(lavori + Lavoro.LavoroCorrente, lavori + LavoroGrande,
                          {FileDi::Punti, FileDi::Contorni, FileDi::Linee, FileDi::Triangoli, FileDi::Info}));
    Esigi(ArchivioLavori().Aggiungi({.Nome = LavoroGrande, .Azienda = "AZIENDA GRANDE"}));
    std::vector<PuntoLavoro> punti;
    for (int i = 0; i < 60000; ++i)
        punti.push_back({.Nome = QString("G%1").arg(i + 1),
                         .Descrizione = "RILIEVO",
                         .Posizione = {433000 + i % 250 * 2.0, 5012000 + i / 250 * 2.0, 210 + i % 17 * 0.25}});
    Esigi(PuntiDelLavoro(LavoroGrande).Aggiungi(punti));
}

/// The job's table as an earlier version stored it: without the last field of its structure.
void TogliUltimoCampo(const QString& file)
{
    Tabella tabella;
    Esigi(tabella.Apri(file));
    std::vector<Campo> campi = tabella.Campi();
    campi.pop_back();
    Esigi(tabella.Modifica([&] { tabella.Ristruttura(campi); }));
}

/// The job's points as another program left them as well: with a column of photographs that struct.inf lacks, which the
/// verification drops and keeps in a copy of the table.
void AggiungiFoto(const QString& file)
{
    Tabella tabella;
    Esigi(tabella.Apri(file));
    std::vector<Campo> campi = tabella.Campi();
    campi.push_back({"FOTO", 'C', 20});
    Esigi(tabella.Modifica([&] {
        tabella.Ristruttura(campi);
        for (int i = 0; i < tabella.NumeroRecord(); i += 7)
            tabella.ScriviTesto(i, "FOTO", QString("IMG_%1.JPG").arg(i));
    }));
}

void PreparaLavoroDaVerificare(const QString& cartella)
{
    PreparaLavoroGrande(cartella);
    for (const FileDi tipo : {FileDi::Punti, FileDi::Contorni})
        TogliUltimoCampo(FileLavoro(tipo, LavoroGrande));
    AggiungiFoto(FileLavoro(FileDi::Punti, LavoroGrande));
}

/// The jobs archive of the large job with a column that struct.inf lacks, beside the copy that an earlier rebuild kept.
void PreparaArchivioDaRistrutturare(const QString& cartella)
{
    PreparaLavoroGrande(cartella);
    AggiungiFoto(FileArchivioLavori());
    Esigi(ScriviFile(CambiaEstensione(FileArchivioLavori(), ".OLD"), "copia di prima"));
}

/// A table of the job to verify, with the copy of it as it was when there is one: the two change together.
Impronta LeggiVerificata(const QString& cartella, FileDi tipo)
{
    const QString file = FileLavoro(tipo, LavoroGrande, CartellaLavoriDi(cartella));
    Impronta impronta = LeggiByte(file);
    if (EsisteFile(file + ".OLD"))
        impronta.Byte += LeggiByte(file + ".OLD").Byte;
    impronta.Byte += NomiNeiLavori(cartella);
    return impronta;
}

/// Makes a job by an import that answers only through message boxes: true when it showed no error and made the job.
bool LavoroFatto(const std::function<bool()>& importa)
{
    bool fatto = false;
    return SenzaErrori([&] { fatto = importa(); }) && fatto;
}

/// A machine job file of the guidance system beside the job: 40 passes over a field in zone 32.
QString FileGuidaRitornato(const QString& cartella)
{
    return cartella + "campo.dvw";
}

void ScriviGuidaRitornata(const QString& cartella, int passate)
{
    QStringList righe{"AREATOT=12", "AREADONE=9", "DATECREA=20261230", "UTMZONE=32N", "[POINTS]"};
    for (int passata = 1; passata <= passate; ++passata)
        for (int i = 0; i < 100; ++i)
            righe << QString::fromUtf8("PT=%1§%2§%3§§§§§§§%4")
                         .arg(674100 + i * 3.0 + (i % 7) * 0.4, 0, 'f', 3)
                         .arg(4932500 + passata * 3.0 + (i % 5) * 0.3, 0, 'f', 3)
                         .arg(120 + i * 0.01, 0, 'f', 3)
                         .arg(passata);
    Esigi(ScriviFile(FileGuidaRitornato(cartella), righe.join("\r\n").toLatin1() + "\r\n"));
}

void PreparaGuidaRitornata(const QString& cartella)
{
    PreparaLavoroPieno(cartella);
    ScriviGuidaRitornata(cartella, 40);
}

/// The machine job file as it lies on the server, whose earlier import made the job CAMPO.
const QString FileGuidaServer = "/SW/Dravelt/M1/CAMPO.DVW";

/// The job CAMPO made by a server import, and the machine's next file of it, of fewer passes.
void PreparaGuidaDaServer(const QString& cartella)
{
    PreparaGuidaRitornata(cartella);
    const auto nuovo = [] { return std::optional(DestinoGuida{.Lavoro = "CAMPO"}); };
    Esigi(ImportaLavoroGuida(FileGuidaRitornato(cartella), {.FileServer = FileGuidaServer, .Destino = nuovo}));
    ScriviGuidaRitornata(cartella, 25);
}

/// A prescription map that the server's direct import left waiting for the job manager, in the folder of work files.
QString MappaInAttesa()
{
    return Programma.CartellaTmp + "MACC01";
}

void PreparaMappaInAttesa(const QString& cartella)
{
    PreparaGuidaRitornata(cartella);
    Esigi(CopiaFile(FileGuidaRitornato(cartella), MappaInAttesa()));
    FileIni ini = IniProgramma();
    if (!ini.ScriviTesto(SezioneImportCartella, "PercServer", MappaInAttesa()))
        throw Errore(ini.Stato().Motivo());
}

/// The job that the map makes and, once it is made, whether the map still waits. Without the job the map may wait or
/// be gone: a map that cannot be made a job goes all the same, as the user is told.
Impronta LeggiMappaInAttesa(const QString& cartella)
{
    Impronta impronta = LeggiFileLavoro(cartella, "MACC01_1");
    const QString lavori = CartellaLavoriDi(cartella);
    if (!EsisteFile(FileLavoro(FileDi::Punti, "MACC01_1", lavori)))
        return impronta;
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    impronta.Byte += "waiting=" + QByteArray::number(!ini.LeggiTesto(SezioneImportCartella, "PercServer").isEmpty()) +
                     " map=" + QByteArray::number(EsisteFile(cartella + "programma/Tmp/MACC01"));
    return impronta;
}

const Casi casi{
    // A new job from a machine job file, which becomes the current one: the setting goes with the job.
    {.Nome = "dravelt-import",
     .Prepara = PreparaGuidaRitornata,
     .Scrivi =
         [](const QString& cartella) {
             return LavoroFatto([&] {
                 const Risultato<bool> fatto = ImportaLavoroGuida(FileGuidaRitornato(cartella));
                 return fatto && *fatto;
             });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "CAMPO"); }},
    // The next server import of that file replaces the job that the first made, with the mark that it keeps.
    {.Nome = "dravelt-replace",
     .Prepara = PreparaGuidaDaServer,
     .Scrivi =
         [](const QString& cartella) {
             return LavoroFatto([&] {
                 const auto sostituisci = [] { return std::optional(DestinoGuida{"CAMPO", true}); };
                 const Risultato<bool> fatto = ImportaLavoroGuida(
                     FileGuidaRitornato(cartella), {.FileServer = FileGuidaServer, .Destino = sostituisci});
                 return fatto && *fatto;
             });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "CAMPO"); }},
    // The map that waits for the job manager becomes a job, and goes with its setting: a kill never leaves it waiting
    // beside the job made of it, to be made a job once more.
    {.Nome = "waiting-map",
     .Prepara = PreparaMappaInAttesa,
     // The folder was copied: the setting names the map where it lies now.
     .Carica = [](const QString&) { IniProgramma().ScriviTesto(SezioneImportCartella, "PercServer", MappaInAttesa()); },
     .Scrivi =
         [](const QString&) {
             return LavoroFatto([] {
                 EseguiImportazioniAutomatiche();
                 return LeggiSchedaLavoro("MACC01_1").has_value() && !EsisteFile(MappaInAttesa());
             });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiMappaInAttesa},
    // Elimina in the job manager, agreeing: the record and every file go together, or none.
    {.Nome = "delete-job",
     .Prepara = PreparaLavoroGrande,
     .Scrivi = [](const QString&) { return ChiediEliminaLavoro(LavoroGrande); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, LavoroGrande); }},
    // A new job with the data of another: its record comes only with its files.
    {.Nome = "duplicate-job",
     .Prepara = PreparaLavoroGrande,
     .Scrivi = [](const QString&) { return bool(DuplicaLavoro(LavoroGrande, "COPIATO")); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "COPIATO"); }},
    // Verifica brings each table of a job to the structure of struct.inf on its own, the points with the copy of them
    // that keeps the photographs it drops; a cut leaves each whole, with its copy or without.
    {.Nome = "verify-job",
     .Prepara = PreparaLavoroDaVerificare,
     .Scrivi =
         [](const QString&) {
             const QString atteso =
                 " - " + TraduciFormato("Il lavoro %s e' stato aggiornato con i cambiamenti detti sopra",
                                        TestoVisibile(Programma.CartellaLavori + LavoroGrande));
             const QStringList rapporto = VerificaLavoro(LavoroGrande);
             return !rapporto.isEmpty() && rapporto.last() == atteso;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiVerificata(cartella, FileDi::Punti); },
     .Altri =
         [](const QString& cartella) {
             return std::vector{LeggiByte(FileLavoro(FileDi::Contorni, LavoroGrande, CartellaLavoriDi(cartella)))};
         }},
    // Esamina rebuilds the archive to struct.inf and keeps it as it was in KRVWORK.OLD: the two change together.
    {.Nome = "restructure-archive",
     .Prepara = PreparaArchivioDaRistrutturare,
     .Scrivi =
         [](const QString&) {
             const Risultato<QString> rapporto =
                 RistrutturaTabella(FileArchivioLavori(), Struttura::Generale, TraduciStringa("Info sui lavori"));
             return rapporto && rapporto->contains("FOTO");
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi =
         [](const QString& cartella) {
             const QString archivio = FileArchivioLavori(CartellaLavoriDi(cartella));
             Impronta impronta = LeggiByte(archivio);
             impronta.Byte += LeggiByte(CambiaEstensione(archivio, ".OLD")).Byte;
             return impronta;
         }},
    // A new job from a handheld survey: its record, its points, its outline and its grid come in together.
    {.Nome = "vgp-import",
     .Prepara = PreparaRilievo,
     .Scrivi =
         [](const QString& cartella) {
             return LavoroFatto([&] {
                 const auto punti = ImportaLavoroVGP(FileRilievo(cartella), ModoVgp::Area, "ORTO");
                 return punti && *punti;
             });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "ORTO"); }},
    {.Nome = "job-change",
     .Prepara = PreparaLavoroPieno,
     .Scrivi = [](const QString&) { return CancellaDatiLavoro(false); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // New names for every point, carried into the contour lines and triangles that name them.
    {.Nome = "renumber",
     .Prepara = PreparaLavoroPieno,
     .Scrivi =
         [](const QString&) {
             return bool(TuttoONiente([] {
                 return RinominaPunti(PuntiDelLavoro(), [](std::vector<PuntoLavoro>& punti) {
                     for (int numero = 0; PuntoLavoro & punto : punti)
                         punto.Nome = QString("N%1").arg(++numero);
                 });
             }));
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // The same from the points editor, which holds the table open.
    {.Nome = "renumber-editor",
     .Prepara = PreparaLavoroPieno,
     .Scrivi =
         [](const QString&) {
             Tabella punti;
             return punti.Apri(FileLavoro(FileDi::Punti)) && RinumeraPunti(punti, "R");
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella); }},
    // A second save of the job to a folder, over the first, made before the job got its contour lines.
    {.Nome = "save-job",
     .Prepara =
         [](const QString& cartella) {
             PreparaSestoEsempio(cartella);
             Esigi(CreaCartella(CartellaCopia(cartella)));
             Esigi(SalvaLavoroInCartella(Lavoro.LavoroCorrente, CartellaCopia(cartella)));
             PreparaCurveNelLavoro(cartella);
         },
     .Scrivi =
         [](const QString& cartella) {
             return bool(SalvaLavoroInCartella(Lavoro.LavoroCorrente, CartellaCopia(cartella)));
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiCopia},
    // The job saved to a folder brought back under another name: its record and its files come in together.
    {.Nome = "load-job",
     .Prepara =
         [](const QString& cartella) {
             PreparaLavoroPieno(cartella);
             Esigi(CreaCartella(CartellaCopia(cartella)));
             Esigi(SalvaLavoroInCartella(Lavoro.LavoroCorrente, CartellaCopia(cartella)));
         },
     .Scrivi =
         [](const QString& cartella) {
             return bool(CaricaLavoroDaCartella(CartellaCopia(cartella) + Lavoro.LavoroCorrente + ".KRS", "CARICATO"));
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "CARICATO"); }},
};

} // namespace
} // namespace korvine::interruzioni
