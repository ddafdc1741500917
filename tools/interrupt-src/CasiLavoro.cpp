// A change of several files of a job: after the next start the job holds all its old files or all its new ones, byte
// for byte, and no journal is left behind.
#include "Casi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/jobs/survey/Rinumerazione.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QDir>

#include <cmath>

namespace korvine::interruzioni {

QString CartellaLavoriDi(const QString& cartella)
{
    return cartella + "programma/Data/";
}

QString RiprendiModificheLavori(const QString& cartella)
{
    return RiprendiGiornali(CartellaLavoriDi(cartella) + QDir(CartellaModificheInCorso()).dirName()).Motivo();
}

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
    // A copy that a write cut short left beside a file of the job is no file of the old or the new set.
    impronta.Byte += QDir(lavori).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name).join(u' ').toUtf8();
    // What a journal kept of the old files goes with it.
    const QDir giornali(lavori + QDir(CartellaModificheInCorso()).dirName());
    impronta.Quanti = int(giornali.entryList(QDir::Files | QDir::Hidden | QDir::System).size());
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

const Casi casi{
    // A new job from a handheld survey: its record, its points, its outline and its grid come in together.
    {.Nome = "vgp-import",
     .Prepara = PreparaRilievo,
     .Scrivi =
         [](const QString& cartella) {
             bool importato = false;
             return SenzaErrori([&] {
                        const auto punti = ImportaLavoroVGP(FileRilievo(cartella), ModoVgp::Area, "ORTO");
                        importato = punti && *punti;
                    }) &&
                    importato;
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
