#include "farm/jobs/OperazioniLavori.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/CartelleLavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/NomiArchiviabili.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

using enum FileDi;

/// What a duplicate or a loaded job is made of.
const std::vector<FileDi> FileDiUnaCopia{Punti, Contorni, Linee, Info};

Errore ConCausa(const QString& messaggio, const Esito& causa)
{
    return Errore(messaggio + "\n(" + causa.Motivo() + ')');
}

Errore NonCopiati(const QString& lavoro, const Esito& causa)
{
    return ConCausa(TraduciFormato("Alcuni file del lavoro %s non sono stati copiati", lavoro), causa);
}

Esito ControllaArchivio()
{
    const Esito aperto = Tabella().Apri(FileArchivioLavori());
    return aperto ? aperto : Esito(ConCausa(TraduciStringa("Errore: Impossibile continuare"), aperto));
}

/// `base` is a job's path without extension.
Esito ControllaTabelle(const QString& base)
{
    for (const FileDi tipo : {Punti, Contorni})
        if (!EsisteFile(base + EstensioneDi(tipo)))
            return Errore(TraduciFormato("File %s non trovato !", base + EstensioneDi(tipo)));
    return {};
}

/// The file that names the code page of every table of the job at `base`, its path without extension, when that is
/// not the one its language byte names.
QString PaginaDelLavoro(const QString& base)
{
    return base + ".cpg";
}

/// Its files and the archive, which holds its record: what a change that adds or deletes a job writes.
QStringList FileDiUnLavoro(const QString& lavoro)
{
    QStringList file{FileArchivioLavori(), PaginaDelLavoro(Programma.CartellaLavori + lavoro)};
    for (const FileDi tipo : FileDelLavoro)
        file << FileLavoro(tipo, lavoro);
    return file;
}

/// Gives the copy at `destinazione` the code page file of the job at `origine`, or none where that has none, so that
/// its tables read as the original's do.
Esito CopiaPaginaLavoro(const QString& origine, const QString& destinazione)
{
    const QString pagina = PaginaDelLavoro(origine);
    const QString copia = PaginaDelLavoro(destinazione);
    if (EsisteFile(pagina))
        return CopiaFile(pagina, copia);
    return EsisteFile(copia) ? EliminaFile(copia) : Esito();
}

/// Whether the `.cpg` of a saved job names the page of its points table: earlier versions left there the page of the
/// archive that the record came from, in which no text of the points was written, and those read as they always
/// did, by their language byte. Only a text that the page cannot have given tells the two apart.
bool PaginaDelleTabelle(const QString& origine)
{
    if (!EsisteFile(PaginaDelLavoro(origine)))
        return false;
    Tabella punti;
    if (!punti.Apri(origine + EstensioneDi(Punti), Accesso::SolaLettura))
        return true;
    for (int campo = 0; campo < std::ssize(punti.Campi()); ++campo)
        if (punti.Campi()[campo].Tipo == 'C')
            for (int record = 0; record < punti.NumeroRecord(); ++record)
                if (punti.Testo(record, campo).contains(QChar::ReplacementCharacter))
                    return false;
    return true;
}

/// Appends a record of one table of general data to another, field by field, under the name `lavoro`. With
/// `cambiati`, a text that the other table cannot hold as it is, in another code page or a narrower field, is made to
/// fit and counted there.
Esito CopiaScheda(const QString& da, int record, const QString& a, const QString& lavoro,
                  NomiCambiati* cambiati = nullptr)
{
    Tabella origine;
    Tabella destinazione;
    Esito esito = origine.Apri(da, Accesso::SolaLettura);
    if (esito)
        esito = destinazione.Apri(a);
    if (!esito)
        return esito;
    return destinazione.Modifica([&] {
        const int nuovo = destinazione.Aggiungi();
        const auto adatta = [&](const QString& testo, const Campo& campo) {
            return cambiati->Adatta(testo, campo.Larghezza, destinazione.Pagina());
        };
        if (record < origine.NumeroRecord() && cambiati)
            destinazione.CopiaRecord(nuovo, origine, record, adatta);
        else if (record < origine.NumeroRecord())
            destinazione.CopiaRecord(nuovo, origine, record);
        destinazione.ScriviTesto(nuovo, "NOME", lavoro);
    });
}

Esito CreaTabelleEScheda(const QString& lavoro)
{
    Esito esito = CreaTabellaDaStruttura(Struttura::Punti, FileLavoro(Punti, lavoro), FileArchivioLavori());
    if (esito)
        esito = CreaTabellaDaStruttura(Struttura::Contorni, FileLavoro(Contorni, lavoro), FileArchivioLavori());
    if (esito)
        esito = ArchivioLavori().Aggiungi({.Nome = lavoro, .EtichetteQuote = {{1, TraduciStringa("QUOTA")}}});
    return esito ? esito : Esito(ConCausa(TraduciFormato("Errore nella creazione del lavoro %s", lavoro), esito));
}

Esito CopiaTabelleEScheda(const QString& origine, const QString& lavoro)
{
    const std::optional<SchedaLavoro> scheda = LeggiSchedaLavoro(origine);
    if (!scheda)
        return Errore(TraduciFormato("Lavoro non trovato: %s", origine));
    const QString& cartella = Programma.CartellaLavori;
    Esito esito = ControllaFileDelLavoro(cartella + origine);
    if (esito)
        esito = ControllaTabelle(cartella + origine);
    if (esito)
        esito = CopiaFileLavoro(cartella + origine, cartella + lavoro, FileDiUnaCopia);
    if (esito)
        esito = CopiaPaginaLavoro(cartella + origine, cartella + lavoro);
    if (!esito)
        return ConCausa(TraduciStringa("Errore durante la creazione dei files del nuovo lavoro"), esito);
    esito = CopiaScheda(FileArchivioLavori(), scheda->Record, FileArchivioLavori(), lavoro);
    if (!esito)
        return ConCausa(TraduciStringa("Errore non previsto durante la duplicazione del lavoro"), esito);
    return {};
}

/// Checks the name, then lets `crea` write the job's files and, last, its record.
Risultato<QString> AggiungiLavoro(const QString& file, const std::function<Esito(const QString&)>& crea)
{
    if (const Esito archivio = ControllaArchivio(); !archivio)
        return Errore(archivio.Motivo());
    const Risultato<QString> lavoro = ControllaNomeLavoro(file);
    if (!lavoro)
        return lavoro;
    if (const Esito normali = ControllaFileDelLavoro(Programma.CartellaLavori + *lavoro); !normali)
        return Errore(normali.Motivo());
    if (const Esito creato = TuttoONiente(FileDiUnLavoro(*lavoro), [&] { return crea(*lavoro); }); !creato)
        return Errore(creato.Motivo());
    return lavoro;
}

} // namespace

Risultato<QString> ControllaNomeLavoro(const QString& file)
{
    // The jobs folder may have been reached through a link.
    const bool neiLavori = StessaCartella(CartellaDelFile(file), Programma.CartellaLavori);
    const Risultato<QString> lavoro = VerificaNuovoLavoro(neiLavori ? NomeDelFile(file) : file);
    if (lavoro && LeggiSchedaLavoro(*lavoro))
        return Errore(TraduciFormato("Attenzione il lavoro %s esiste gia'!", *lavoro));
    return lavoro;
}

Esito ControllaLavoroInArchivio(const QString& lavoro)
{
    if (!LeggiSchedaLavoro(lavoro))
        return Errore(TraduciFormato("Lavoro %s non trovato nella tabella dei lavori!", lavoro));
    return {};
}

Risultato<QString> CreaNuovoLavoro(const QString& file)
{
    return AggiungiLavoro(file, CreaTabelleEScheda);
}

Risultato<QString> DuplicaLavoro(const QString& origine, const QString& file)
{
    return AggiungiLavoro(file, [&](const QString& lavoro) { return CopiaTabelleEScheda(origine, lavoro); });
}

Esito ControllaEliminabile(const QString& lavoro)
{
    if (lavoro == Lavoro.LavoroCorrente)
        return Errore(
            TraduciFormato("%s e' impostato come lavoro corrente. Sceglierne un'altro prima di eliminarlo", lavoro));
    if (lavoro == LavoroEsempio)
        return Errore("Impossibile eliminare il lavoro ESEMPIO1");
    return {};
}

Esito EliminaLavoro(const QString& lavoro, DisegniEliminati disegni)
{
    if (const Esito archivio = ControllaArchivio(); !archivio)
        return archivio;
    if (const Esito presente = ControllaLavoroInArchivio(lavoro); !presente)
        return presente;
    const auto suaScheda = [nome = NormalizzaNomeLavoro(lavoro)](const SchedaLavoro& scheda) {
        return NormalizzaNomeLavoro(scheda.Nome) == nome;
    };
    // A record whose name is no file name has no files in the jobs folder.
    const bool conFile = NomeLavoroEsistenteValido(lavoro);
    // Left behind, they would be opened as the drawings of the next job of that name.
    const QStringList suoiDisegni = disegni == DisegniEliminati::Si ? DisegniDelLavoro(lavoro) : QStringList();
    // The record, the files and the drawings in one change: a kill never leaves a record whose files are gone.
    const QStringList file = (conFile ? FileDiUnLavoro(lavoro) : QStringList{FileArchivioLavori()}) + suoiDisegni;
    return TuttoONiente(file, [&]() -> Esito {
        const Esito tolta = ArchivioLavori().EliminaSe(suaScheda);
        if (!tolta || !conFile)
            return tolta;
        // Left behind, the page of its tables would be taken by the next job of that name.
        const Esito tolti = EliminaFileLavoro(lavoro);
        const QString pagina = PaginaDelLavoro(Programma.CartellaLavori + lavoro);
        if (const Esito tolta = tolti && EsisteFile(pagina) ? EliminaFile(pagina) : tolti; !tolta)
            return tolta;
        for (const QString& disegno : suoiDisegni)
            if (const Esito tolto = EliminaFile(disegno); !tolto)
                return tolto;
        return {};
    });
}

Esito SalvaLavoroInCartella(const QString& lavoro, const QString& cartella)
{
    const std::optional<SchedaLavoro> scheda = LeggiSchedaLavoro(lavoro);
    if (!scheda)
        return Errore(TraduciFormato("Lavoro non trovato: %s", lavoro));
    const QString file = FileLavoro(Scheda, lavoro, cartella);
    const QString origine = Programma.CartellaLavori + lavoro;
    const QString copia = BarraFinale(cartella) + lavoro;
    for (const QString& base : {origine, copia})
        if (const Esito normali = ControllaFileDelLavoro(base); !normali)
            return normali;
    const auto nonCreato = [&](const Esito& causa) {
        return ConCausa(TraduciFormato("Non e' possibile creare il lavoro %s in %s", lavoro, cartella), causa);
    };
    if (const Esito valido = VerificaNomeLavoroEsistente(lavoro); !valido)
        return nonCreato(valido);
    // In the folder the record and the tables share one `.cpg`: the record takes the page of the job's tables, the
    // one that their `.cpg` names or else their language byte, and an archive text that the page lacks is changed
    // and said.
    const QString puntiOrigine = origine + EstensioneDi(Punti);
    const QString modello = EsisteFile(puntiOrigine) ? puntiOrigine : FileArchivioLavori();
    const std::vector<FileDi> tipi{Punti, Contorni, Linee, Triangoli, Info};
    QStringList scritti{file, PaginaDelLavoro(copia)};
    for (const FileDi tipo : tipi)
        scritti << copia + EstensioneDi(tipo);
    NomiCambiati cambiati;
    // One change: a kill leaves the earlier save whole, never some files of each.
    const Esito salvato = TuttoONiente(scritti, [&]() -> Esito {
        Esito creata = CopiaPaginaLavoro(origine, copia);
        if (creata)
            creata = CreaTabellaDaStruttura(Struttura::Generale, file, modello);
        // A name from an archive in another page may hold a letter that the tables' page lacks; a load takes the
        // job's name from its files, never from the record.
        const QString nome =
            creata ? cambiati.Adatta(lavoro, 0, Tabella::LeggiPagina(file).value_or(PaginaCodici())) : lavoro;
        if (const Esito registrata =
                creata ? CopiaScheda(FileArchivioLavori(), scheda->Record, file, nome, &cambiati) : creata;
            !registrata)
            return nonCreato(registrata);
        Esito esito = CopiaFileLavoro(origine, copia, tipi);
        // An earlier save of the job may hold a file that the job no longer has: loaded back, it would revive
        // deleted linework or triangles.
        for (const FileDi tipo : tipi)
            if (const QString vecchio = copia + EstensioneDi(tipo);
                !EsisteFile(origine + EstensioneDi(tipo)) && EsisteFile(vecchio))
                if (const Esito tolto = EliminaFile(vecchio); !tolto && esito)
                    esito = NonCopiati(lavoro, tolto);
        return esito;
    });
    if (salvato && cambiati.Numero() > 0)
        ScriviMessaggio(cambiati.Resoconto());
    return salvato;
}

Risultato<QString> NomeLavoroDaCaricare(const QString& file)
{
    const QString nome = NormalizzaNomeLavoro(NomeDelFile(file));
    if (!nome.endsWith(".KRS") && !nome.endsWith(".KRW"))
        return Errore("Estensione del file non valida");
    const QString lavoro = NormalizzaNomeLavoro(nome.section('.', 0, -2));
    if (lavoro.isEmpty())
        return Errore("Nome di file non valido");
    // A job saved by an earlier version comes back whatever its name; whether that name may stay is asked apart.
    if (const Esito valido = VerificaNomeLavoroEsistente(lavoro); !valido)
        return Errore(valido.Motivo());
    return lavoro;
}

Esito CaricaLavoroDaCartella(const QString& file, const QString& lavoro)
{
    if (const Esito archivio = ControllaArchivio(); !archivio)
        return archivio;
    const QString origine = CambiaEstensione(file, {});
    for (const QString& base : {origine, Programma.CartellaLavori + lavoro})
        if (const Esito normali = ControllaFileDelLavoro(base); !normali)
            return normali;
    const bool stessoNome = NormalizzaNomeLavoro(NomeDelFile(origine)) == lavoro;
    if (const Esito tabelle = ControllaTabelle(origine); !tabelle && !stessoNome)
        return NonCopiati(lavoro, tabelle);

    const QString scheda = origine + EstensioneDi(Scheda);
    // The record and the files in one change: a kill never leaves a record without its files.
    QStringList scritti{FileArchivioLavori()};
    for (const FileDi tipo : FileDiUnaCopia)
        scritti << FileLavoro(tipo, lavoro);
    scritti << PaginaDelLavoro(Programma.CartellaLavori + lavoro);
    const bool paginaDelleTabelle = PaginaDelleTabelle(origine);
    // Another installation's archive may be in another code page: its texts come in as the imports bring theirs.
    NomiCambiati cambiati;
    const Esito caricato = TuttoONiente(scritti, [&]() -> Esito {
        const Esito registrato = EsisteFile(scheda) ? CopiaScheda(scheda, 0, FileArchivioLavori(), lavoro, &cambiati)
                                                    : ArchivioLavori().Aggiungi({.Nome = lavoro});
        if (!registrato || (stessoNome && StessaCartella(CartellaDelFile(file), Programma.CartellaLavori)))
            return registrato;
        const QString destinazione = Programma.CartellaLavori + lavoro;
        const Esito copiati = CopiaFileLavoro(origine, destinazione, FileDiUnaCopia);
        if (!copiati)
            return copiati;
        if (paginaDelleTabelle)
            return CopiaPaginaLavoro(origine, destinazione);
        return EsisteFile(PaginaDelLavoro(destinazione)) ? EliminaFile(PaginaDelLavoro(destinazione)) : Esito();
    });
    if (!caricato)
        return ConCausa(
            TraduciFormato("Il lavoro %s non è stato caricato: l'archivio dei lavori è rimasto com'era", lavoro),
            caricato);
    if (cambiati.Numero() > 0)
        ScriviMessaggio(cambiati.Resoconto());
    return caricato;
}

Esito CopiaFileLavoro(const QString& origine, const QString& destinazione, const std::vector<FileDi>& tipi)
{
    Esito esito;
    for (const FileDi tipo : tipi) {
        const QString file = origine + EstensioneDi(tipo);
        if (!EsisteFile(file))
            continue;
        if (const Esito copiato = CopiaFile(file, destinazione + EstensioneDi(tipo)); !copiato)
            esito = NonCopiati(NomeDelFile(destinazione), copiato);
    }
    return esito;
}

} // namespace korvine
