// The cases of the farm's own files: the machine file of a planting layout, a second layout in place of the first, the
// layout's commands that change the job's points with their plan and settings, a DXF imported into a job, the
// telecontrol's local files, the move of a verified update into the program folder, and a cartography sheet.
#include "Casi.h"
#include "cad/core/Database.h"
#include "cad/core/Programma.h"
#include "common/Avvio.h"
#include "common/UtenteMuto.h"
#include "farm/fieldlayout/CreazioneSesto.h"
#include "farm/fieldlayout/ElementiSesto.h"
#include "farm/fieldlayout/GuidaSesto.h"
#include "farm/fieldlayout/GuideSesto.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/PuntiSesto.h"
#include "farm/fieldlayout/ReportSesto.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/fieldlayout/pivot/Pivot.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/SceltaLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/points/Cartografia.h"
#include "farm/points/import/Importatori.h"
#include "farm/server/AccessoTelecontrollo.h"
#include "farm/server/Aggiornamento.h"
#include "farm/server/FileAllarmi.h"
#include "farm/server/Trasloco.h"
#include "platform/CodificaStringa.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

namespace korvine::interruzioni {
namespace {

// The machine file of a layout.

QString FileGuida(const QString& cartella)
{
    return cartella + "sesto.DVW";
}

/// A layout of the example job's vineyard, its rows along the southern side.
ImpostazioniSesto SestoEsempio(const char* file, const char* pali, const char* piante)
{
    ImpostazioniSesto impostazioni{.DistanzaFile = file,
                                   .DistanzaPali = pali,
                                   .DistanzaPiante = piante,
                                   .P1 = {674223.9, 4932591.2},
                                   .P2 = {674278.2, 4932585.0}};
    impostazioni.P3 = TerzoPuntoSesto(impostazioni.P1, impostazioni.P2);
    return impostazioni;
}

/// The example job's vineyard, 3 m between rows and 1.5 m between plants, stored as its planting points.
void PreparaSesto(const QString& cartella)
{
    const ImpostazioniSesto impostazioni = SestoEsempio("3", "6", "1.5");
    Esigi(SalvaImpostazioniSesto(impostazioni));
    CCreaSesto sesto = SestoDaImpostazioni(impostazioni, false);
    if (!CalcolaSesto(sesto, false))
        throw Errore("the example job has no outline for a layout");
    Esigi(SalvaPuntiSesto(sesto, impostazioni));
    Esigi(SalvaTestoUnicode(FileGuida(cartella), {"[INFO]", "WNAME=VECCHIO"}));
}

/// The file without the moment at which it was written.
Impronta LeggiGuida(const QString& cartella)
{
    static const QRegularExpression momento(QString::fromUtf8("\\d{8}\u00A7\\d{6}|DATECREA=\\d{8}"));
    Impronta impronta = LeggiByte(FileGuida(cartella));
    impronta.Byte =
        QString::fromUtf16(reinterpret_cast<const char16_t*>(impronta.Byte.constData()), impronta.Byte.size() / 2)
            .remove(momento)
            .toUtf8();
    return impronta;
}

// A second layout in place of the first: its points and the settings that the job keeps with them.

/// The job after the next start, which finishes or drops a change that was cut short: its points, and the settings
/// that it keeps with them.
Impronta LeggiSesto(const QString& cartella)
{
    AvviaSenzaFinestre(cartella + "programma");
    AvviaLavori();
    Impronta impronta = LeggiTabellaLavoro(cartella, FileDi::Punti);
    const FileIni ini = IniLavoro();
    for (const QString& sezione : ini.Sezioni())
        if (sezione.startsWith("SESTO"))
            for (const QString& chiave : ini.Chiavi(sezione))
                impronta.Byte += (sezione + '.' + chiave + '=' + ini.LeggiTesto(sezione, chiave) + '\n').toUtf8();
    return impronta;
}

// The layout's commands that change the job's points: with the plan that shows them and the settings that go with them.

/// The stored layout with a few points set by hand beside it, and the plan that shows them.
void PreparaSestoConPlanimetria(const QString& cartella)
{
    PreparaSesto(cartella);
    std::vector<PuntoLavoro> manuali;
    for (int i = 0; i < 40; ++i)
        manuali.push_back({.Nome = QString("M%1").arg(i),
                           .Posizione = {674230.0 + i, 4932600.0, 0},
                           .Gruppo = GruppoPunto::SestoManuale});
    Esigi(PuntiDelLavoro().Aggiungi(manuali));
    const UtenteMuto utente(Risposta::Si, true);
    if (DisegnaPlanimetria() != EsitoPlanimetria::Disegnata || Database.DisegnoModificato)
        throw Errore("the plan of the example job could not be saved");
}

/// The example job's layout with its plan, and the tools' page `modo` last confirmed with `vecchie`.
ImpostazioniAttrezzi PreparaPaginaAttrezzi(const QString& cartella, ModoSesto modo, const ImpostazioniAttrezzi& vecchie)
{
    PreparaSestoConPlanimetria(cartella);
    Esigi(SalvaImpostazioniAttrezzi(modo, vecchie));
    return vecchie;
}

/// The points and layout settings of the job after the next start, the keys of `sezione` in Korvine.ini and the
/// entities of the plan, as one: a command that leaves any of them old and another new is cut in half.
Impronta LeggiComando(const QString& cartella, const QString& sezione)
{
    Impronta impronta = LeggiSesto(cartella);
    const FileIni ini = IniProgramma();
    for (const QString& chiave : ini.Chiavi(sezione))
        impronta.Byte += (sezione + '.' + chiave + '=' + ini.LeggiTesto(sezione, chiave) + '\n').toUtf8();
    const Impronta piano = LeggiDisegno(FilePlanimetria(Lavoro.LavoroCorrente));
    impronta.Byte += "plan " + QByteArray::number(piano.Quanti) + ' ' + piano.Byte;
    return impronta;
}

/// The reports of the layout after the next start.
std::vector<Impronta> LeggiReportSesto(const QString& cartella)
{
    AvviaSenzaFinestre(cartella + "programma");
    AvviaLavori();
    std::vector<Impronta> report;
    for (const QString& file : {FileReportExcel(Lavoro.LavoroCorrente), FileReportStampa(Lavoro.LavoroCorrente)})
        report.push_back(EsisteFile(file) ? LeggiByte(file) : Impronta{"absent", 0});
    return report;
}

/// Two pivots of the example job, one crossing its outline.
void PreparaPivot(const QString& cartella)
{
    PreparaSestoConPlanimetria(cartella);
    Esigi(AggiungiPivotLavoro("1", {674250, 4932620, 80}, 60));
    Esigi(AggiungiPivotLavoro("2", {674330, 4932560, 80}, 45.5));
    Esigi(SalvaImpostazioniPicchetti({.Numero = "8"}));
}

/// The tools' page of the points from A to B, along the southern side, as the window leaves it.
DatiSesto DatiPuntiDaAB()
{
    return {
        .Modo = ModoSesto::PuntiDaAB, .Distanza = 0.05, .Riferimento = {{674223.9, 4932591.2}, {674278.2, 4932585.0}}};
}

// A DXF of contour lines imported into the job.

OpzioniImportazione OpzioniCurve(const QString& cartella)
{
    OpzioniImportazione opzioni{.Modo = ModoImporta::Dxf + 5, .Cartella = cartella, .NomeFile = "curve.dxf"};
    opzioni.Destinazione.EliminaDoppi = false;
    return opzioni;
}

/// 600 closed contour lines of eight vertices each, at heights a metre apart.
void PreparaCurve(const QString& cartella)
{
    QByteArray testo = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 600; ++i) {
        const double x = 500000 + i % 30 * 20.0, y = 5000000 + i / 30 * 20.0;
        testo += QString("0\nLWPOLYLINE\n8\nCURVE\n90\n8\n70\n1\n38\n%1\n").arg(80 + i % 20).toUtf8();
        for (int v = 0; v < 8; ++v)
            testo += QString("10\n%1\n20\n%2\n")
                         .arg(x + 5 * std::cos(v * M_PI / 4), 0, 'f', 3)
                         .arg(y + 5 * std::sin(v * M_PI / 4), 0, 'f', 3)
                         .toUtf8();
    }
    Esigi(ScriviFile(OpzioniCurve(cartella).File(), testo + "0\nENDSEC\n0\nEOF\n"));
}

// The telecontrol's files in the program folder.

QString FileFunzioni(const QString& cartella)
{
    return cartella + "programma/funzioneF.json";
}

QString FileCredenziali(const QString& cartella)
{
    return cartella + "programma/credenziali.txt";
}

/// The user codes in clear, since each write scrambles them with a key of its own.
Impronta LeggiCredenziali(const QString& cartella)
{
    Impronta impronta = LeggiByte(FileCredenziali(cartella));
    QStringList chiare;
    for (const QString& riga : QString::fromUtf8(impronta.Byte).split(u'\n'))
        chiare << CodificaStringa(riga.trimmed(), ModoCodifica::Decodifica);
    impronta.Byte = chiare.join(u'\n').toUtf8();
    return impronta;
}

ValoriAllarmi Allarmi(double base)
{
    ValoriAllarmi valori{
        .Impostazioni = {.MacchinaAttiva = 1, .OreSostOlio = 250, .OreSostFiltro = 500, .ResetAllarmi = 0}};
    for (std::size_t i = 0; i < valori.SoglieTemperatura.size(); ++i) {
        valori.SoglieTemperatura[i] = {base + i, base + 40 + i};
        valori.SoglieCorrente[i] = {base / 10 + i, base / 10 + 12 + i};
    }
    return valori;
}

void PreparaTelecontrollo(const QString& cartella)
{
    Esigi(SalvaFileAllarmi(FileFunzioni(cartella), Allarmi(10)));
    ElencoCredenziali elenco = ElencoCredenziali::Carica(FileCredenziali(cartella));
    Esigi(elenco.Ricorda("utente1A", ""));
    Esigi(elenco.Ricorda("utente2B", ""));
}

// The update, verified in its staging folder.

/// The update folder that a download leaves in the staging folder, signed by a key of this harness; prints the
/// public half. It replaces the files of Doc/ and adds the two programs.
constexpr const char* FirmaAggiornamento = R"(
import base64, hashlib, os, sys, zipfile
from nacl.signing import SigningKey
staging = sys.argv[1]
folder = os.path.join(staging, "File")
os.makedirs(folder + "/Doc", exist_ok=True)
def put(name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
def pack(archive, member, data):
    with zipfile.ZipFile(os.path.join(folder, archive), "w") as z:
        z.writestr(member, data)
pack("LastKorvinePC_400_78.zip", "LastKorvinePC_400_78.exe", b"#!/bin/sh\necho nuova\n" * 2000)
pack("AggiornaKorvinePC.zip", "AggiornaKorvinePC.exe", b"#!/bin/sh\necho aggiorna\n" * 2000)
for i in range(12):
    put(f"Doc/manuale{i}.pdf", b"%PDF-1.4 nuovo " * 4000)
files = sorted(os.path.relpath(os.path.join(d, n), folder) for d, _, ns in os.walk(folder) for n in ns)
listing = "".join(f"{hashlib.sha256(open(os.path.join(folder, n), 'rb').read()).hexdigest()}  {n}\n" for n in files)
key = SigningKey(b"k" * 32)
with open(os.path.join(staging, "AggiornaKorvinePC.lst"), "wb") as f:
    f.write(listing.encode())
with open(os.path.join(staging, "AggiornaKorvinePC.sig"), "wb") as f:
    f.write(base64.b64encode(key.sign(listing.encode()).signature) + b"\n")
print(base64.b64encode(bytes(key.verify_key)).decode())
)";

RichiestaAggiornamento RichiestaProva()
{
    return {.CartellaServer = "/aggiornamenti/",
            .CartellaProgramma = Programma.CartellaProgramma,
            .Pacchetto = "_400_78",
            .CartellaTemporanea = Programma.CartellaTmp + "Aggiornamento/",
            .ChiavePubblica =
                QByteArray::fromBase64(IniProgramma().LeggiTesto("Aggiornamenti", "ChiavePubblica").toLatin1())};
}

const QStringList& FileAggiornati()
{
    static const QStringList file = [] {
        QStringList nomi{"LastKorvinePC_400_78.exe", "AggiornaKorvinePC.exe"};
        for (int i = 0; i < 12; ++i)
            nomi << QString("Doc/manuale%1.pdf").arg(i);
        return nomi;
    }();
    return file;
}

void PreparaAggiornamento(const QString& cartella)
{
    Esigi(CreaCartella(cartella + "programma/Doc"));
    for (int i = 0; i < 12; ++i)
        Esigi(ScriviFile(cartella + QString("programma/Doc/manuale%1.pdf").arg(i), "%PDF-1.4 vecchio"));
    const QString staging = RichiestaProva().CartellaTemporanea;
    Esigi(CreaCartella(staging));
    QProcess python;
    python.start("/usr/bin/python3", {"-c", FirmaAggiornamento, staging});
    if (!python.waitForFinished(60'000) || python.exitCode() != 0)
        throw Errore("the update folder could not be laid out: " + QString::fromUtf8(python.readAllStandardError()));
    IniProgramma().ScriviTesto("Aggiornamenti", "ChiavePubblica", QString::fromLatin1(python.readAll().trimmed()));
}

/// The setting that names the package program, without the folder of the trial.
Impronta LeggiRegistroAggiornamento(const QString& cartella)
{
    Impronta impronta = LeggiByte(cartella + "programma/" + NomeFileIniProgramma);
    if (const qsizetype dove = impronta.Byte.indexOf("AGG="); dove >= 0)
        impronta.Byte =
            impronta.Byte.mid(dove, impronta.Byte.indexOf('\n', dove) - dove).replace(cartella.toUtf8(), "").trimmed();
    else
        impronta.Byte.clear();
    return impronta;
}

// A cartography sheet.

QString FileTavola(const QString& cartella)
{
    return cartella + "programma/Drawings/TAV_AFF_" + Lavoro.LavoroCorrente + ".dxf";
}

const Casi casi{
    {.Nome = "machine-file",
     .Prepara = PreparaSesto,
     .Scrivi = [](const QString& cartella) { return SenzaErrori([&] { SalvaSestoPerGuida(FileGuida(cartella)); }); },
     .Leggi = LeggiGuida},
    {.Nome = "layout-replace",
     .Prepara = PreparaSesto,
     .Scrivi =
         [](const QString&) {
             const ImpostazioniSesto secondo = SestoEsempio("2.5", "5", "1");
             CCreaSesto sesto = SestoDaImpostazioni(secondo, false);
             return CalcolaSesto(sesto, false) && SalvaPuntiSesto(sesto, secondo);
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiSesto},
    // CANCELLA TUTTI I PUNTI DI SESTO: the points of the layout and those set by hand go, with the layout's settings,
    // the rest are numbered afresh, and the plan shows it.
    {.Nome = "layout-delete-all",
     .Prepara = PreparaSestoConPlanimetria,
     .Scrivi = [](const QString&) { return SenzaErrori([] { Esigi(EliminaTuttiIPuntiSesto()); }); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "FAISESTO"); }},
    // A second layout confirmed in the layout window and stored: its points, settings, window settings, reports and
    // plan.
    {.Nome = "layout-store-plan",
     .Prepara = PreparaSestoConPlanimetria,
     .Scrivi =
         [](const QString&) {
             CCreaSesto sesto = SestoDaImpostazioni(SestoEsempio("2.5", "5", "1"), false);
             sesto.Contorno = ContornoSestoLavoro();
             return SenzaErrori([&] { EseguiSestoContorno(sesto, SestoEsempio("2.5", "5", "1")); }) &&
                    !Database.DisegnoModificato;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "FAISESTO"); },
     .Altri = LeggiReportSesto},
    // CREA PICCHETTAMENTO confirmed: its settings, the stake-out points and the plan.
    {.Nome = "stake-out",
     .Prepara = PreparaPivot,
     .Scrivi =
         [](const QString&) {
             return SenzaErrori([] { Esigi(CreaPicchettamento({.Numero = "100"})); }) && !Database.DisegnoModificato;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "PIVOT"); }},
    // DISEGNA PUNTI SU LINEA confirmed: the spacing that the window remembers and the points.
    {.Nome = "points-ab",
     .Prepara =
         [](const QString& cartella) {
             PreparaPaginaAttrezzi(cartella, ModoSesto::PuntiDaAB, {.DistanzaPuntiAB = "3"});
         },
     .Scrivi =
         [](const QString&) {
             ImpostazioniAttrezzi nuove = LeggiImpostazioniAttrezzi();
             nuove.DistanzaPuntiAB = "0.05";
             return SenzaErrori([&] { CreaElementiSesto(DatiPuntiDaAB(), nuove); });
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "DRAWPLANTP"); }},
    // The limits page confirmed over earlier limits: the old ones go and the new ones come with their setting and plan.
    {.Nome = "layout-limits",
     .Prepara =
         [](const QString& cartella) {
             const ImpostazioniAttrezzi vecchie =
                 PreparaPaginaAttrezzi(cartella, ModoSesto::Limiti, {.DistanzaContorno = "4"});
             const UtenteMuto utente(Risposta::Si, true);
             if (!CreaElementiSesto({.Modo = ModoSesto::Limiti, .Limiti = {.DistanzaContorno = 4}}, vecchie))
                 throw Errore("the first limits of the example job could not be stored");
         },
     .Scrivi =
         [](const QString&) {
             ImpostazioniAttrezzi nuove = LeggiImpostazioniAttrezzi();
             nuove.DistanzaContorno = "1.5";
             bool memorizzati = false;
             return SenzaErrori([&] {
                        memorizzati =
                            CreaElementiSesto({.Modo = ModoSesto::Limiti, .Limiti = {.DistanzaContorno = 1.5}}, nuove);
                    }) &&
                    memorizzati && !Database.DisegnoModificato;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "DRAWPLANTP"); }},
    // The points at the crossings of the guide lines drawn over the field, and the page's setting that goes with them.
    {.Nome = "layout-crossings",
     .Prepara =
         [](const QString& cartella) {
             PreparaPaginaAttrezzi(cartella, ModoSesto::PuntiMultipli, {.Intersezioni = false, .FineLinea = true});
         },
     .Carica =
         [](const QString&) {
             const Segmento lato{{674223.9, 4932591.2}, {674278.2, 4932585.0}};
             if (CreaLineeGuida(lato, 2.2, VersoGuide::Parallele) == 0 ||
                 CreaLineeGuida(lato, 1.7, VersoGuide::Ortogonali) == 0)
                 throw Errore("no guide lines could be drawn over the example job");
         },
     .Scrivi =
         [](const QString&) {
             ImpostazioniAttrezzi nuove = LeggiImpostazioniAttrezzi();
             nuove.Intersezioni = true;
             nuove.FineLinea = false;
             bool creati = false;
             return SenzaErrori([&] {
                        creati = CreaElementiSesto({.Modo = ModoSesto::PuntiMultipli,
                                                    .Intersezioni = true,
                                                    .FineLinea = false,
                                                    .EstensionePunti = {{674000, 4932000}, {675000, 4933000}}},
                                                   nuove);
                    }) &&
                    creati;
         },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = [](const QString& cartella) { return LeggiComando(cartella, "DRAWPLANTP"); }},
    {.Nome = "dxf-import",
     .Prepara = PreparaCurve,
     .Scrivi = [](const QString& cartella) { return ImportaNelLavoro(OpzioniCurve(cartella)); },
     .Riprendi = RiprendiModificheLavori,
     // The points appended in place and the contour lines: both old or both new.
     .Leggi =
         [](const QString& cartella) {
             Impronta punti = LeggiTabellaLavoro(cartella, FileDi::Punti);
             const Impronta contorni = LeggiTabellaLavoro(cartella, FileDi::Contorni);
             return Impronta{punti.Byte + "|" + contorni.Byte, punti.Quanti * 100000 + contorni.Quanti};
         }},
    {.Nome = "machine-settings",
     .Prepara = PreparaTelecontrollo,
     .Scrivi =
         [](const QString& cartella) {
             return bool(
                 CreaFileAllarmi(FileFunzioni(cartella), {.MacchinaAttiva = 0, .OreSostOlio = 300, .ResetAllarmi = 1}));
         },
     .Leggi = [](const QString& cartella) { return LeggiByte(FileFunzioni(cartella)); }},
    {.Nome = "alarms",
     .Prepara = PreparaTelecontrollo,
     .Scrivi = [](const QString& cartella) { return bool(SalvaFileAllarmi(FileFunzioni(cartella), Allarmi(20))); },
     .Leggi = [](const QString& cartella) { return LeggiByte(FileFunzioni(cartella)); }},
    {.Nome = "credentials",
     .Prepara = PreparaTelecontrollo,
     .Scrivi =
         [](const QString& cartella) {
             return bool(ElencoCredenziali::Carica(FileCredenziali(cartella)).Ricorda("utente3C", ""));
         },
     .Leggi = LeggiCredenziali},
    {.Nome = "update",
     .Prepara = PreparaAggiornamento,
     .Scrivi = [](const QString&) { return bool(InstallaAggiornamento(RichiestaProva())); },
     .Riprendi = [](const QString& cartella) { return RiprendiTrasloco(cartella + "programma/").Motivo(); },
     .Leggi = LeggiRegistroAggiornamento,
     .Altri =
         [](const QString& cartella) {
             std::vector<Impronta> file;
             for (const QString& nome : FileAggiornati())
                 file.push_back(EsisteFile(cartella + "programma/" + nome) ? LeggiByte(cartella + "programma/" + nome)
                                                                           : Impronta{"absent", 0});
             return file;
         }},
    {.Nome = "sheet",
     .Prepara =
         [](const QString& cartella) {
             Esigi(ScriviFile(FileTavola(cartella), "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n1\n20\n1\n0\nENDSEC\n"
                                                    "0\nEOF\n"));
         },
     .Scrivi = [](const QString&) { return DisegnaTavolaAffiancata({}) && !Database.DisegnoModificato; },
     .Leggi = [](const QString& cartella) { return LeggiDisegno(FileTavola(cartella)); }},
};

} // namespace

bool SenzaErrori(const std::function<void()>& scrivi)
{
    const UtenteMuto utente(Risposta::Si, true);
    scrivi();
    return utente.Errori() == 0;
}

void PreparaSestoEsempio(const QString& cartella)
{
    PreparaSesto(cartella);
}

void PreparaCurveNelLavoro(const QString& cartella)
{
    PreparaCurve(cartella);
    if (!ImportaNelLavoro(OpzioniCurve(cartella)))
        throw Errore("the contour lines could not be imported");
}

} // namespace korvine::interruzioni
