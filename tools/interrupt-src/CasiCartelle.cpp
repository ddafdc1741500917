// Commands that write several files, each set in one change: a cartography sheet with its settings, a new job made
// current, another jobs folder, the world files of two pictures and a job's mosaic with the copies of its pictures.
// After the next start each set is all old or all new, nothing is left beside it, and no journal remains.
#include "Casi.h"
#include "cad/core/Programma.h"
#include "cad/raster/Immagini.h"
#include "cad/raster/Mosaico.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RichiesteLavori.h"
#include "farm/points/Cartografia.h"
#include "platform/File.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"

#include <QDir>
#include <QImage>
#include <QRandomGenerator>

namespace korvine::interruzioni {

QString CartellaLavoriDi(const QString& cartella);

namespace {

QString CartellaProgrammaDi(const QString& cartella)
{
    return cartella + "programma/";
}

FileIni ImpostazioniDi(const QString& cartella)
{
    return FileIni(CartellaProgrammaDi(cartella) + NomeFileIniProgramma);
}

/// The jobs folder that the settings of the trial's program name.
QString LavoriImpostati(const QString& cartella)
{
    const QString impostata = ImpostazioniDi(cartella).LeggiTesto("Dir", "DirLavori");
    return BarraFinale(QDir(CartellaProgrammaDi(cartella)).filePath(impostata.isEmpty() ? "Data" : impostata));
}

/// What a start does first: the changes kept in the program folder, then those of the jobs folder that the settings
/// name once those are put back.
QString RiprendiAvvio(const QString& cartella)
{
    QString motivi = RiprendiGiornali(CartellaModificheProgramma(CartellaProgrammaDi(cartella))).Motivo();
    motivi += RiprendiCartellaLavori(LavoriImpostati(cartella)).Motivo();
    return motivi;
}

/// Every file of a folder by name, and what each holds; pictures by their size, and the folder of the trial taken
/// out of what names it.
QByteArray ContenutoCartella(const QString& cartella, const QString& radice)
{
    QByteArray contenuto;
    const QDir qui(cartella);
    for (const QString& nome : qui.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const QString file = qui.filePath(nome);
        contenuto += nome.toUtf8() + ':';
        if (nome.endsWith(".png", Qt::CaseInsensitive))
            contenuto += QByteArray::number(QFileInfo(file).size());
        else
            contenuto += LeggiByte(file).Byte.replace(radice.toUtf8(), "");
        contenuto += '\n';
    }
    return contenuto;
}

/// How many files the journals of the program folder and of `lavori` left behind.
int FileDeiGiornali(const QString& cartella, const QString& lavori)
{
    int quanti = 0;
    for (const QString& giornali :
         {CartellaModificheProgramma(CartellaProgrammaDi(cartella)), CartellaGiornali(lavori)})
        quanti += int(QDir(giornali).entryList(QDir::Files | QDir::Hidden | QDir::System).size());
    return quanti;
}

// A cartography sheet over an earlier one, with the settings that drew it.

QString FileTavolaAffiancata(const QString& cartella)
{
    return CartellaProgrammaDi(cartella) + "Drawings/TAV_AFF_" + Lavoro.LavoroCorrente + ".dxf";
}

void PreparaTavola(const QString& cartella)
{
    Esigi(ScriviFile(FileTavolaAffiancata(cartella),
                     "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n0\n10\n1\n20\n1\n0\nENDSEC\n0\nEOF\n"));
    FileIni ini = IniProgramma();
    Esigi(ini.Raggruppa([&] { ini.ScriviTesto("DISEGNAQUADRO", "DistRighe", "50"); }));
}

bool ScriviTavola(const QString&)
{
    bool salvata = false;
    return SenzaErrori([&] {
               salvata = SalvaTavola(false, {.DistanzaRighe = 75}, [] {
                   FileIni ini = IniProgramma();
                   return ini.Raggruppa([&] { ini.ScriviTesto("DISEGNAQUADRO", "DistRighe", "75"); });
               });
           }) &&
           salvata;
}

Impronta LeggiTavola(const QString& cartella)
{
    Impronta tavola = LeggiDisegno(FileTavolaAffiancata(cartella));
    tavola.Byte += "|DistRighe=" + ImpostazioniDi(cartella).LeggiTesto("DISEGNAQUADRO", "DistRighe").toUtf8();
    tavola.Byte += '|' + LeggiByte(FileArchivioLavori(CartellaLavoriDi(cartella))).Byte;
    tavola.Quanti += 1000 * FileDeiGiornali(cartella, CartellaLavoriDi(cartella));
    return tavola;
}

// Another jobs folder, which gets the archive and the example job.

QString AltriLavori(const QString& cartella)
{
    return cartella + "altri lavori/";
}

bool ScriviCartellaLavori(const QString& cartella)
{
    CartelleLavoro cartelle = LeggiCartelleLavoro();
    cartelle.Lavori = AltriLavori(cartella);
    bool fatto = false;
    return SenzaErrori([&] { fatto = bool(ImpostaCartelleLavoro(cartelle)); }) && fatto;
}

Impronta LeggiCartellaLavori(const QString& cartella)
{
    const FileIni ini = ImpostazioniDi(cartella);
    Impronta impronta;
    impronta.Byte = "DirLavori=" + ini.LeggiTesto("Dir", "DirLavori").replace(cartella, "").toUtf8() +
                    " Lavoro=" + ini.LeggiTesto("General", "Lavoro").toUtf8() + '\n';
    impronta.Byte += ContenutoCartella(AltriLavori(cartella), cartella);
    impronta.Quanti = FileDeiGiornali(cartella, AltriLavori(cartella));
    return impronta;
}

// Pictures placed in the drawing, whose world files or mosaic copy them beside.

QString CartellaFoto(const QString& cartella)
{
    return cartella + "foto/";
}

/// Two pictures of noise, which take some time to copy.
void PreparaFoto(const QString& cartella)
{
    Esigi(CreaCartella(CartellaFoto(cartella)));
    QRandomGenerator caso(7);
    for (const char* nome : {"nord.png", "sud.png"}) {
        QImage immagine(900, 700, QImage::Format_RGB32);
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x)
                immagine.setPixel(x, y, caso.generate() | 0xff000000);
        if (!immagine.save(CartellaFoto(cartella) + nome))
            throw Errore("the pictures could not be made");
    }
}

void CaricaFoto(const QString& cartella)
{
    for (int n = 0; const char* nome : {"nord.png", "sud.png"}) {
        const std::optional<int> indice = CaricaImmagine(CartellaFoto(cartella) + nome);
        if (!indice)
            throw Errore("the pictures could not be loaded");
        ImmaginiDisegno[std::size_t(*indice)].Origine = {433210.5 + 250 * n, 5012345.25 - 180 * n};
        ImmaginiDisegno[std::size_t(*indice)].Scala = {0.25, 0.25};
        ++n;
    }
}

QString CartellaMondi(const QString& cartella)
{
    return cartella + "mondi/";
}

void PreparaMondi(const QString& cartella)
{
    PreparaFoto(cartella);
    Esigi(CreaCartella(CartellaMondi(cartella)));
    for (const char* nome : {"fogli_1.pgw", "fogli_2.pgw"})
        Esigi(ScriviRighe(CartellaMondi(cartella) + nome, {"1", "0", "0", "-1", "100", "200"}));
}

Impronta LeggiMondi(const QString& cartella)
{
    return {ContenutoCartella(CartellaMondi(cartella), cartella),
            FileDeiGiornali(cartella, CartellaLavoriDi(cartella))};
}

void PreparaMosaico(const QString& cartella)
{
    PreparaFoto(cartella);
    Esigi(ScriviFile(FileLavoro(FileDi::Mosaico), "[HEADER]\r\nVersion=2.10\r\nImageCount=0\r\n"));
}

Impronta LeggiMosaico(const QString& cartella)
{
    return {ContenutoCartella(CartellaLavoriDi(cartella), cartella),
            FileDeiGiornali(cartella, CartellaLavoriDi(cartella))};
}

const Casi casi{
    {.Nome = "sheet-settings",
     .Prepara = PreparaTavola,
     .Scrivi = ScriviTavola,
     .Riprendi = RiprendiAvvio,
     .Leggi = LeggiTavola},
    // IMPOSTA LAVORI > Nuovo: the job comes with the setting that makes it current.
    {.Nome = "new-job",
     .Prepara = [](const QString&) {},
     .Scrivi =
         [](const QString&) {
             std::optional<bool> corrente;
             return SenzaErrori([&] { corrente = NuovoLavoro(Programma.CartellaLavori + "VIGNA NUOVA.krw"); }) &&
                    corrente.value_or(false);
         },
     .Riprendi = RiprendiAvvio,
     .Leggi = [](const QString& cartella) { return LeggiFileLavoro(cartella, "VIGNA NUOVA"); }},
    {.Nome = "jobs-folder",
     .Prepara = [](const QString& cartella) { Esigi(CreaCartella(AltriLavori(cartella))); },
     .Scrivi = ScriviCartellaLavori,
     .Riprendi = RiprendiAvvio,
     .Leggi = LeggiCartellaLavori},
    {.Nome = "world-files",
     .Prepara = PreparaMondi,
     .Carica = CaricaFoto,
     .Scrivi = [](const QString& cartella) { return bool(SalvaWorldFile(CartellaMondi(cartella) + "fogli.pgw")); },
     .Riprendi = RiprendiAvvio,
     .Leggi = LeggiMondi},
    // SALVA FILE MOSAICO: the job's mosaic and the copies of its pictures in the jobs folder.
    {.Nome = "job-mosaic",
     .Prepara = PreparaMosaico,
     .Carica = CaricaFoto,
     .Scrivi = [](const QString&) { return bool(SalvaMosaico(FileLavoro(FileDi::Mosaico), Omonimi::Conserva)); },
     .Riprendi = RiprendiAvvio,
     .Leggi = LeggiMosaico},
};

} // namespace

} // namespace korvine::interruzioni
