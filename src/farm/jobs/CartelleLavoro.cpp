/*
 * Reads, changes and prepares the folders that the program works in, and lets the user pick one. A
 * change of jobs folder first undoes what was cut short in the new one; then, as a single
 * all-or-nothing change, it fills that folder, writes the settings, reloads the folders in use
 * from them and opens the sample job. The question about a folder with foreign files is separate,
 * and the change does not ask it by itself.
 */
#include "farm/jobs/CartelleLavoro.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/FileIni.h"
#include "platform/Giornale.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

// `Tecnico` is carried over from the sample job of the archive in use, and stays empty when that
// has none.
Esito CreaArchivioConEsempio(const QString& archivio)
{
    const SchedaLavoro esempio{.Nome = LavoroEsempio,
                               .Tecnico = LeggiSchedaLavoro(LavoroEsempio).value_or(SchedaLavoro()).Tecnico};
    return Schedario<SchedaLavoro>(archivio, Struttura::Generale).Aggiungi(esempio);
}

/// What `PreparaCartellaLavori` may write in the folder.
QStringList FileDaPreparare(const QString& cartella)
{
    // Keep this in step with what the preparation writes: a file missing from the list would not
    // be put back when the change fails.
    QStringList file{FileArchivioLavori(cartella), CambiaEstensione(FileArchivioLavori(cartella), ".cpg")};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, LavoroEsempio, cartella);
    return file;
}

} // namespace

CartelleLavoro LeggiCartelleLavoro()
{
    // Emptiness is tested after `BarraFinale`, which must therefore leave an empty text empty. The
    // fallback is "Drv/" in the program folder.
    const QString driver = BarraFinale(IniProgramma().LeggiTesto("Dir", "DirDriver"));
    return {.Lavori = Programma.CartellaLavori,
            .Disegni = Programma.CartellaDisegni,
            .Support = Programma.CartellaSupport,
            .Driver = driver.isEmpty() ? Programma.CartellaProgramma + "Drv/" : driver,
            .Testo = Programma.CartellaOutTxt,
            .Temp = Programma.CartellaTmp};
}

Esito ImpostaCartelleLavoro(const CartelleLavoro& cartelle)
{
    // A relative path is taken from the program folder, while `filePath` returns an absolute one
    // as it is. The setting written below keeps the path as it was given.
    const QString lavori = BarraFinale(QDir(Programma.CartellaProgramma).filePath(BarraFinale(cartelle.Lavori)));
    // Worked out once, before anything changes: after the reload further down, the folder in use
    // is the new one and the same comparison would give false.
    const bool altriLavori = !StessaCartella(lavori, Programma.CartellaLavori);
    // A change of that folder's jobs that a kill cut short, while another folder was in use, is undone before any of
    // them is read, as at a start.
    if (altriLavori) {
        RiuscitoOAvvisa(RiprendiCartellaLavori(lavori));
        if (const QString detto = DescriviModificheAnnullate(ModificheAnnullate()); !detto.isEmpty())
            MostraMessaggio(detto);
    }

    FileIni ini = IniProgramma();
    QStringList file{ini.Percorso()};
    if (altriLavori)
        file << FileDaPreparare(lavori);
    // Its journal in the program folder, which the next start takes back before it reads which jobs folder is set.
    const Esito fatto = TuttoONienteIn(CartellaModificheProgramma(), file, [&]() -> Esito {
        // Comes before the settings are written and reloaded, because the sample job is copied
        // from the jobs folder still in use.
        if (altriLavori)
            if (const Esito preparata = PreparaCartellaLavori(lavori); !preparata)
                return preparata;
        const Esito scritto = ini.Raggruppa([&] {
            ini.ScriviTesto("Dir", "DirLavori", BarraFinale(cartelle.Lavori));
            ini.ScriviTesto("Dir", "DirDisegni", BarraFinale(cartelle.Disegni));
            ini.ScriviTesto("Dir", "DirSupport", BarraFinale(cartelle.Support));
            ini.ScriviTesto("Dir", "DirDriver", BarraFinale(cartelle.Driver));
            ini.ScriviTesto("Dir", "DirOutTxt", BarraFinale(cartelle.Testo));
            ini.ScriviTesto("Dir", "DirTmp", BarraFinale(cartelle.Temp));
            // The other folder's job, and its kind of import once its archive can be read.
            if (altriLavori) {
                ini.ScriviTesto("General", "Lavoro", LavoroEsempio);
                ini.ScriviTesto("General", "TipoImport", "?");
            }
        });
        if (!scritto)
            return scritto;
        // Needs the settings already written, as it takes the folders from them; the sample job is
        // opened after it so that it is looked for in the new folder.
        ImpostaCartellaProgramma(Programma.CartellaProgramma);
        return altriLavori ? ImpostaLavoroCorrente(LavoroEsempio) : Esito();
    });
    // The folders in use are again those of the settings put back.
    if (!fatto)
        ImpostaCartellaProgramma(Programma.CartellaProgramma);
    return fatto;
}

bool CartellaDiAltri(const QString& cartella)
{
    // A missing or empty folder belongs to nobody, and one with the jobs archive is already ours.
    // Hidden and system entries count as content, so a folder that merely looks empty still raises
    // the question.
    const QString percorso = RisolviPercorso(cartella);
    return !EsisteFile(FileArchivioLavori(percorso)) && EsisteCartella(percorso) &&
           !QDir(percorso).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool ConfermaCartellaLavori(const QString& cartella)
{
    if (StessaCartella(cartella, Programma.CartellaLavori) || !CartellaDiAltri(cartella))
        return true;
    // The question is whether to leave the folder as it was, so consent is "No"; any other answer
    // gives false.
    return MostraMessaggioDomanda(TraduciFormato("La cartella\n%s\nnon contiene l'archivio dei lavori e contiene "
                                                 "altri file, forse dell'utente.\n\nLasciare la cartella dei "
                                                 "lavori com'era? Con \"No\" vi saranno aggiunti l'archivio dei "
                                                 "lavori e il lavoro di esempio.",
                                                 cartella)) == Risposta::No;
}

Esito PreparaCartellaLavori(const QString& cartella)
{
    const Clessidra clessidra;
    // An archive already there is left alone, along with its jobs.
    if (const QString archivio = FileArchivioLavori(cartella); !EsisteFile(archivio))
        if (const Esito creato = CreaArchivioConEsempio(archivio); !creato)
            return creato;
    std::vector tipi{FileDi::Punti, FileDi::Contorni, FileDi::Triangoli, FileDi::Info};
    // Only the gaps are filled: if the sample's points are there and its contours are not, the
    // contours are copied and the points stay.
    std::erase_if(tipi, [&](FileDi tipo) { return EsisteFile(FileLavoro(tipo, LavoroEsempio, cartella)); });
    // The name is joined straight to the path, so `cartella` must end with a slash.
    return CopiaFileLavoro(Programma.CartellaLavori + LavoroEsempio, cartella + LavoroEsempio, tipi);
}

std::optional<QString> SelezionaCartella(const QString& inizio, const QString& titolo)
{
    const QString proposta = BarraFinale(inizio);
    // A proposed folder that does not exist is replaced by the program folder as the starting
    // point.
    const std::optional<QString> scelta =
        ScegliFile({.Modo = RichiestaFile::Scopo::Cartella,
                    .Titolo = titolo,
                    .Percorso = EsisteCartella(proposta) ? proposta : Programma.CartellaProgramma});
    if (!scelta)
        return {};
    // The final slash lets callers append file names directly.
    return BarraFinale(*scelta);
}

bool StessaCartella(const QString& prima, const QString& seconda)
{
    // Compared as resolved directories, not as texts, so a final slash on one side alone does not
    // make two folders of one.
    return QDir(RisolviPercorso(prima)) == QDir(RisolviPercorso(seconda));
}

} // namespace korvine
