// Field work that changes several files of the job at once: a pivot deleted in the manager with its stake-out points
// and the plan, the manager closed with its pivots and its place, an outline from a shapefile across the 180th meridian
// that replaces the job's data, and a GPS point recorded in a new job with the grid that its fix lies in.
#include "Casi.h"
#include "cad/core/Agganci.h"
#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "farm/fieldlayout/pivot/DisegnoPivot.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/fieldlayout/pivot/ui/FinGestionePivot.h"
#include "farm/gps/Calcoli.h"
#include "farm/gps/SezioneGPS.h"
#include "farm/gps/receiver/AnalizzatoreGPS.h"
#include "farm/gps/receiver/FrasiNMEA.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/prescription/ComandiShape.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "platform/FileIni.h"
#include "platform/Tentativi.h"

#include <QAbstractButton>
#include <QApplication>

namespace korvine::interruzioni {

QString CartellaLavoriDi(const QString& cartella);

namespace {

/// The plan of the current job in the program folder below `cartella`.
QString PiantaDi(const QString& cartella)
{
    return cartella + "programma/Drawings/CT_" + Lavoro.LavoroCorrente + ".dxf";
}

// The pivot manager.

QWidget* Gestione()
{
    for (QWidget* finestra : QApplication::topLevelWidgets())
        if (finestra->objectName() == "TFPivotGest" && finestra->isVisible())
            return finestra;
    return nullptr;
}

/// Two pivots on the example job's field, staked out, and the plan that shows them.
void PreparaPivot(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    Agganci.DisegnaPivot = DisegnaPivot;
    Esigi(ScriviPivot({{.Nome = "NORD", .Centro = {674240, 4932600, 0}, .Raggio = 20},
                       {.Nome = "SUD", .Centro = {674300, 4932560, 0}, .Raggio = 25}}));
    if (!AggiungiPicchettiPivot({}))
        throw Errore("the pivots could not be staked out");
    if (!SenzaErrori([] { DisegnaPlanimetria(); }))
        throw Errore("the plan could not be drawn");
}

void ApriGestione(const QString&)
{
    Agganci.DisegnaPivot = DisegnaPivot;
    MostraGestionePivot();
    if (!Gestione())
        throw Errore("the pivot manager did not open");
}

bool Premi(const char* pulsante)
{
    auto* bottone = Gestione() ? Gestione()->findChild<QAbstractButton*>(pulsante) : nullptr;
    if (!bottone)
        return false;
    bottone->click();
    return true;
}

/// The job's files, and the plan's entities and pivot names: a plan left from before the change shows what went.
Impronta LeggiLavoroEPianta(const QString& cartella)
{
    Impronta impronta = LeggiFileLavoro(cartella);
    const QString pianta = PiantaDi(cartella);
    impronta.Byte += "plan=" + QByteArray::number(LeggiDisegno(pianta).Quanti);
    const QByteArray testo = LeggiByte(pianta).Byte;
    for (const char* nome : {"NORD", "SUD"})
        impronta.Byte += ' ' + QByteArray(nome) + '=' + QByteArray::number(testo.contains(nome));
    return impronta;
}

/// The job's information file and the manager's place in the settings.
Impronta LeggiPivotEPosto(const QString& cartella)
{
    Impronta impronta = LeggiByte(FileLavoro(FileDi::Info, Lavoro.LavoroCorrente, CartellaLavoriDi(cartella)));
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    for (const char* chiave : {"FormCWidth", "FormCHeight", "FormLeft", "FormTop"})
        impronta.Byte += ' ' + ini.LeggiTesto("PIVOT", chiave).toUtf8();
    return impronta;
}

// The outline of a shapefile over the job.

PoligoniShape& ContornoLetto()
{
    static PoligoniShape letto;
    return letto;
}

/// The job's files, the folder of the shapefiles in the settings and the plan's entities.
Impronta LeggiImportazione(const QString& cartella)
{
    Impronta impronta = LeggiFileLavoro(cartella);
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    // Each trial's file lies in a folder of its own.
    impronta.Byte += "ImportSHP=" + ini.LeggiTesto("Dir", "ImportSHP").replace(cartella, "*/").toUtf8();
    impronta.Byte += " plan=" + QByteArray::number(LeggiDisegno(PiantaDi(cartella)).Quanti);
    return impronta;
}

/// A shapefile read as the import has it once the user has chosen, then stored by `salva`, the job emptied first or
/// not; judged on the job's files, the shapefiles' folder and the plan.
Caso CasoShape(const QString& nome, bool svuota, std::function<Esito()> salva)
{
    return {.Nome = nome,
            .Prepara = PreparaShape,
            .Carica = [](const QString& cartella) { ContornoLetto() = LeggiShape(cartella); },
            .Scrivi =
                [svuota, salva](const QString& cartella) {
                    bool fatto = false;
                    return SenzaErrori(
                               [&] { fatto = ConcludiImportazioneShape(FileShape(cartella), svuota, salva); }) &&
                           fatto;
                },
            .Riprendi = RiprendiModificheLavori,
            .Leggi = LeggiImportazione};
}

// A GPS point.

constexpr const char* LavoroGPS = "SYDNEY";

/// The GPS job's files with the grid last used, which goes with the job's: the next new job takes it.
Impronta LeggiLavoroGPS(const QString& cartella)
{
    Impronta impronta = LeggiFileLavoro(cartella, LavoroGPS);
    const FileIni ini(cartella + "programma/" + NomeFileIniProgramma);
    for (const char* chiave : {"DefaultUTMZone", "DefaultHemisphere"})
        impronta.Byte += ' ' + ini.LeggiTesto("General", chiave).toUtf8();
    return impronta;
}

/// A fix in Sydney, as a receiver sends it; `est` more thousandths of a minute east.
std::string FixSydney(int est = 0)
{
    const std::string corpo =
        "GPGGA,120000.00,3352.1280,S,15112." + std::to_string(5580 + est) + ",E,4,12,0.8,30.0,M,22.0,M,,";
    return '$' + corpo + '*' + CalcolaChecksumNMEA(corpo) + "\r\n";
}

void PreparaLavoroGPS(const QString& cartella)
{
    PreparaSestoEsempio(cartella);
    Esigi(CreaTabellaDaStruttura(Struttura::Punti, FileLavoro(FileDi::Punti, LavoroGPS)));
    Esigi(CreaTabellaDaStruttura(Struttura::Contorni, FileLavoro(FileDi::Contorni, LavoroGPS)));
    Esigi(ArchivioLavori().Aggiungi(SchedaLavoro{.Nome = LavoroGPS, .EtichetteQuote = {{1, "QUOTA"}}}));
    Esigi(ImpostaLavoroCorrente(LavoroGPS));
}

struct Rilievo {
    SezioneCondivisa Sezione{{}};
    TCalcoli Calcoli{Sezione};
};

std::unique_ptr<Rilievo>& RilievoInCorso()
{
    static std::unique_ptr<Rilievo> rilievo;
    return rilievo;
}

/// A survey of a field in Sydney recorded into the new job, which already had an outline of other points.
void PreparaRilievoGPS(const QString& cartella)
{
    PreparaLavoroGPS(cartella);
    std::vector<PuntoLavoro> punti;
    for (int i = 0; i < 400; ++i) {
        const double angolo = 2 * M_PI * i / 400;
        punti.push_back({.Nome = QString::number(i + 1),
                         .Posizione = {333000 + 80 * std::cos(angolo), 6250000 + 60 * std::sin(angolo), 30}});
    }
    Esigi(PuntiDelLavoro().Aggiungi(punti));
    Esigi(ContorniDelLavoro().Modifica([](std::vector<SegmentoLavoro>& segmenti) {
        segmenti = {
            {.A = {"1", {333080, 6250000, 30}}, .B = {"2", {333079, 6250001, 30}}, .Tipo = TipoSegmento::Contorno}};
    }));
}

const Casi casi{
    // One pivot deleted: its stake-out points, the pivots left and the plan, before the window is closed.
    {.Nome = "pivot-delete",
     .Prepara = PreparaPivot,
     .Carica = ApriGestione,
     .Scrivi = [](const QString&) { return SenzaErrori([] { Premi("SBCanc1Pt"); }) && LeggiPivot().size() == 1; },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroEPianta},
    {.Nome = "pivot-delete-all",
     .Prepara = PreparaPivot,
     .Carica = ApriGestione,
     .Scrivi = [](const QString&) { return SenzaErrori([] { Premi("SBDelAllPt"); }) && LeggiPivot().empty(); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroEPianta},
    // A pivot moved in the window, then the window closed: the pivots and the window's place go together.
    {.Nome = "pivot-close",
     .Prepara = PreparaPivot,
     .Carica =
         [](const QString& cartella) {
             ApriGestione(cartella);
             if (!Premi("SBMoveEst"))
                 throw Errore("the pivot could not be moved");
         },
     .Scrivi = [](const QString&) { return SenzaErrori([] { Premi("SBChiudi"); }) && !Gestione(); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiPivotEPosto},
    // IMPORTA DA FILE SHAPE with the job emptied first: the emptying, the outline, the folder and the plan together.
    CasoShape("shape-replace", true,
              [] { return SalvaComeContorno(ContornoLetto().Poligoni.at(0), ContornoLetto().Fuso); }),
    // IMPORTA MAPPE DI PRESCRIZIONE with its polygons saved as constraints: the segments, the folder and the plan.
    CasoShape("prescription-import", false, [] { return SalvaComeDiscontinuita(ContornoLetto()); }),
    // A later point of the survey, in a job that the first one has made a GPS job.
    {.Nome = "gps-record",
     .Prepara =
         [](const QString& cartella) {
             PreparaLavoroGPS(cartella);
             Rilievo primo;
             primo.Sezione.Modifica([](StatoSezione& stato) {
                 AnalizzatoreGPS().Elabora(FixSydney(), stato.StrumentoGPS, stato.Coda, 0s);
                 stato.Premuti.push_back(CodicePulsante::RegistraPunto);
             });
             primo.Calcoli.Elabora(0s);
             if (primo.Sezione.Usa([](const StatoSezione& stato) { return stato.Percorso.Punti().size(); }) != 1)
                 throw Errore("the first GPS point was not recorded");
         },
     .Carica =
         [](const QString&) {
             RilievoInCorso() = std::make_unique<Rilievo>();
             RilievoInCorso()->Sezione.Modifica([](StatoSezione& stato) {
                 AnalizzatoreGPS().Elabora(FixSydney(40), stato.StrumentoGPS, stato.Coda, 0s);
                 stato.Premuti.push_back(CodicePulsante::RegistraPunto);
             });
         },
     .Scrivi =
         [](const QString&) {
             RilievoInCorso()->Calcoli.Elabora(0s);
             return RilievoInCorso()->Sezione.Usa(
                 [](const StatoSezione& stato) { return !stato.Percorso.Punti().isEmpty(); });
         },
     .Riprendi = RiprendiModificheLavori,
     // The point is appended to the table in place, and the job's grid and the archive stay as the first point left
     // them.
     .Leggi = [](const QString& cartella) { return LeggiTabellaLavoro(cartella, FileDi::Punti); },
     .Altri =
         [](const QString& cartella) {
             const QString lavori = CartellaLavoriDi(cartella);
             return std::vector<Impronta>{LeggiByte(FileLavoro(FileDi::Info, LavoroGPS, lavori)),
                                          LeggiByte(FileArchivioLavori(lavori))};
         },
     .Accodato = true},
    // "Si" to leaving the GPS section: the job's grid and its mark of GPS, the outline made afresh from the points and
    // the plan, together.
    {.Nome = "gps-exit",
     .Prepara = PreparaRilievoGPS,
     .Scrivi =
         [](const QString&) {
             return SenzaErrori([] {
                        Esigi(
                            ScriviUscitaGPS({.TipoCoordinate = TipoCoordinateGPS, .Zona = 56, .Sud = true}, false, [] {
                                CreaContornoDaPunti(false, ChiusuraContorno::ComePrima);
                                return Esito();
                            }));
                    }) &&
                    !Database.DisegnoModificato;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi =
         [](const QString& cartella) {
             Impronta impronta = LeggiLavoroGPS(cartella);
             impronta.Byte += " plan=" + QByteArray::number(LeggiDisegno(PiantaDi(cartella)).Quanti);
             return impronta;
         }},
    // The first point of a new job south of the equator, recorded by the calculation thread's work.
    {.Nome = "gps-point",
     .Prepara = PreparaLavoroGPS,
     .Carica =
         [](const QString&) {
             RilievoInCorso() = std::make_unique<Rilievo>();
             RilievoInCorso()->Sezione.Modifica([](StatoSezione& stato) {
                 AnalizzatoreGPS().Elabora(FixSydney(), stato.StrumentoGPS, stato.Coda, 0s);
                 stato.Premuti.push_back(CodicePulsante::RegistraPunto);
             });
         },
     .Scrivi =
         [](const QString&) {
             RilievoInCorso()->Calcoli.Elabora(0s);
             return RilievoInCorso()->Sezione.Usa(
                 [](const StatoSezione& stato) { return stato.Percorso.Punti().size() == 1; });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiLavoroGPS},
};

} // namespace
} // namespace korvine::interruzioni
