// A change of several files of a job: after the next start the job holds all its old files or all its new ones, byte
// for byte, and no journal is left behind.
#include "Casi.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QDir>

namespace korvine::interruzioni {

QString CartellaLavoriDi(const QString& cartella)
{
    return cartella + "programma/Data/";
}

QString RiprendiModificheLavori(const QString& cartella)
{
    return RiprendiGiornali(CartellaLavoriDi(cartella) + QDir(CartellaModificheInCorso()).dirName()).Motivo();
}

Impronta LeggiFileLavoro(const QString& cartella)
{
    const QString lavori = CartellaLavoriDi(cartella);
    QStringList file{FileArchivioLavori(lavori)};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, Lavoro.LavoroCorrente, lavori);
    Impronta impronta;
    for (const QString& nome : file) {
        impronta.Byte += NomeDelFile(nome).toUtf8() + ':';
        impronta.Byte += EsisteFile(nome) ? LeggiByte(nome).Byte : QByteArray("absent");
        impronta.Byte += '\n';
    }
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

const Casi casi{
    {.Nome = "job-change",
     .Prepara = PreparaLavoroPieno,
     .Scrivi = [](const QString&) { return CancellaDatiLavoro(false); },
     .Riprendi = RiprendiModificheLavori,
     .Leggi = LeggiFileLavoro},
};

} // namespace
} // namespace korvine::interruzioni
