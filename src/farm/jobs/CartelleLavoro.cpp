#include "farm/jobs/CartelleLavoro.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

Esito CreaArchivioConEsempio(const QString& archivio)
{
    const SchedaLavoro esempio{.Nome = LavoroEsempio,
                               .Tecnico = LeggiSchedaLavoro(LavoroEsempio).value_or(SchedaLavoro()).Tecnico};
    return Schedario<SchedaLavoro>(archivio, Struttura::Generale).Aggiungi(esempio);
}

} // namespace

CartelleLavoro LeggiCartelleLavoro()
{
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
    const QString lavori = BarraFinale(QDir(Programma.CartellaProgramma).filePath(BarraFinale(cartelle.Lavori)));
    const bool altriLavori = !StessaCartella(lavori, Programma.CartellaLavori);
    if (altriLavori) {
        // A change of that folder's jobs that a kill cut short, while another folder was in use, is undone before
        // any of them is read, as at a start.
        RiuscitoOAvvisa(RiprendiCartellaLavori(lavori));
        PreparaCartellaLavori(lavori);
    }

    FileIni ini = IniProgramma();
    const Esito scritto = ini.Raggruppa([&] {
        ini.ScriviTesto("Dir", "DirLavori", BarraFinale(cartelle.Lavori));
        ini.ScriviTesto("Dir", "DirDisegni", BarraFinale(cartelle.Disegni));
        ini.ScriviTesto("Dir", "DirSupport", BarraFinale(cartelle.Support));
        ini.ScriviTesto("Dir", "DirDriver", BarraFinale(cartelle.Driver));
        ini.ScriviTesto("Dir", "DirOutTxt", BarraFinale(cartelle.Testo));
        ini.ScriviTesto("Dir", "DirTmp", BarraFinale(cartelle.Temp));
        // In the same write: a kill never leaves the other folder with the job of this one. Its kind of import is
        // written once the archive of the other folder can be read.
        if (altriLavori) {
            ini.ScriviTesto("General", "Lavoro", LavoroEsempio);
            ini.ScriviTesto("General", "TipoImport", "?");
        }
    });
    if (!scritto)
        return scritto;
    ImpostaCartellaProgramma(Programma.CartellaProgramma);
    return altriLavori ? ImpostaLavoroCorrente(LavoroEsempio) : Esito();
}

bool CartellaDiAltri(const QString& cartella)
{
    const QString percorso = RisolviPercorso(cartella);
    return !EsisteFile(FileArchivioLavori(percorso)) && EsisteCartella(percorso) &&
           !QDir(percorso).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

bool ConfermaCartellaLavori(const QString& cartella)
{
    if (StessaCartella(cartella, Programma.CartellaLavori) || !CartellaDiAltri(cartella))
        return true;
    return MostraMessaggioDomanda(TraduciFormato("La cartella\n%s\nnon contiene l'archivio dei lavori e contiene "
                                                 "altri file, forse dell'utente.\n\nLasciare la cartella dei "
                                                 "lavori com'era? Con \"No\" vi saranno aggiunti l'archivio dei "
                                                 "lavori e il lavoro di esempio.",
                                                 cartella)) == Risposta::No;
}

void PreparaCartellaLavori(const QString& cartella)
{
    const Clessidra clessidra;
    if (const QString archivio = FileArchivioLavori(cartella); !EsisteFile(archivio))
        RiuscitoOAvvisa(CreaArchivioConEsempio(archivio));

    std::vector tipi{FileDi::Punti, FileDi::Contorni, FileDi::Triangoli, FileDi::Info};
    std::erase_if(tipi, [&](FileDi tipo) { return EsisteFile(FileLavoro(tipo, LavoroEsempio, cartella)); });
    RiuscitoOAvvisa(CopiaFileLavoro(Programma.CartellaLavori + LavoroEsempio, cartella + LavoroEsempio, tipi));
}

std::optional<QString> SelezionaCartella(const QString& inizio, const QString& titolo)
{
    const QString proposta = BarraFinale(inizio);
    const std::optional<QString> scelta =
        ScegliFile({.Modo = RichiestaFile::Scopo::Cartella,
                    .Titolo = titolo,
                    .Percorso = EsisteCartella(proposta) ? proposta : Programma.CartellaProgramma});
    if (!scelta)
        return {};
    return BarraFinale(*scelta);
}

bool StessaCartella(const QString& prima, const QString& seconda)
{
    return QDir(RisolviPercorso(prima)) == QDir(RisolviPercorso(seconda));
}

} // namespace korvine
