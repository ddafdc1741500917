#include "farm/jobs/Lavoro.h"

#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/NomiArchiviabili.h"
#include "platform/Codifica.h"
#include "platform/File.h"
#include "platform/Giornale.h"
#include "platform/PagineCodici.h"
#include "platform/Percorsi.h"
#include "platform/Tabella.h"
#include "platform/Testo.h"

namespace korvine {

DatiLavoro Lavoro;

namespace {

QString CartellaOLavori(const QString& cartella)
{
    return cartella.isEmpty() ? Programma.CartellaLavori : BarraFinale(cartella);
}

constexpr QStringView SegniVietati = u"/\\:*?\"<>|";

/// A character that no job's name may hold: one that a file name may not, one that does not show in a new name.
bool Vietato(QChar carattere, bool esistente)
{
    return SegniVietati.contains(carattere) || carattere < u' ' ||
           (!esistente && HaCaratteriNascosti(QStringView(&carattere, 1)));
}

/// What the archive cannot store is refused too, in the archive's own code page: the job would never be found again. A
/// stored name is refused neither for a character that does not show, which earlier versions let in, nor for a letter
/// of another page, which an archive copied from elsewhere may hold: the job stays within reach.
Esito VerificaCaratteri(const QString& nome, bool esistente = false)
{
    // The signs are named first, in their order, then the other characters.
    QString vietati = SegniVietati.toString();
    for (const QChar carattere : nome)
        if (Vietato(carattere, esistente))
            vietati += carattere;
    for (const QChar carattere : vietati)
        if (nome.contains(carattere))
            return Errore(TraduciFormato("Carattere del nome lavoro non previsto: %s in %s",
                                         TestoVisibile(QStringView(&carattere, 1)), TestoVisibile(nome)));
    if (!esistente)
        if (const QString reclamo = ReclamoPagina(nome, PaginaNomiLavori()); !reclamo.isEmpty())
            return Errore(reclamo);
    return {};
}

Esito VerificaNome(const QString& lavoro, bool esistente)
{
    if (const Esito caratteri = VerificaCaratteri(lavoro, esistente); !caratteri)
        return caratteri;
    const QString nudo = TagliaSpazi(lavoro);
    if (!(esistente ? NomeFileNellaCartella(nudo) : NomeFileSicuro(nudo)))
        return Errore("Nome di file non valido");
    if (lavoro.size() > LunghezzaNomeLavoro)
        return Errore("Il nome del lavoro deve essere lungo massimo 40 caratteri");
    return {};
}

} // namespace

void CaricaLavoroCorrente()
{
    const FileIni ini = IniProgramma();
    const QString lavoro = NormalizzaNomeLavoro(ini.LeggiTesto("General", "Lavoro"));
    Lavoro = {.LavoroCorrente = NomeLavoroEsistenteValido(lavoro) ? lavoro : NessunLavoro,
              .TipoImportLavoro = ini.LeggiTesto("General", "TipoImport", "?")};
}

Esito ImpostaLavoroCorrente(const QString& lavoro)
{
    const QString nome = NormalizzaNomeLavoro(lavoro);
    if (!NomeLavoroEsistenteValido(nome) && nome != NessunLavoro)
        return Errore("Nome di file non valido");
    if (std::exchange(Lavoro.LavoroCorrente, nome) != nome)
        Lavoro.DisegnoLavoro.clear();
    Lavoro.TipoImportLavoro = Lavoro.Impostato() ? LeggiTipoImportLavoro() : "?";

    FileIni ini = IniProgramma();
    const auto scrivi = [&] {
        return ini.Raggruppa([&] {
            ini.ScriviTesto("General", "Lavoro", Lavoro.LavoroCorrente);
            ini.ScriviTesto("General", "TipoImport", Lavoro.TipoImportLavoro);
        });
    };
    // Inside a change the setting goes with it: a kill that undoes a new job leaves no setting that names it.
    return Giornale::ModificaInCorso() ? TuttoONiente({ini.Percorso()}, scrivi) : scrivi();
}

QString DidascaliaLavoro()
{
    return TraduciFormato("Lavoro: %s",
                          Lavoro.Impostato() ? TestoVisibile(Lavoro.LavoroCorrente) : TraduciStringa("Non trovato"));
}

QString EstensioneDi(FileDi tipo)
{
    constexpr std::array estensioni{".krw", ".krc", ".krl", ".krt", ".krf", ".krr", ".kri", ".MOS", ".krs"};
    return estensioni.at(std::size_t(tipo));
}

QString FileLavoro(FileDi tipo, const QString& lavoro, const QString& cartella)
{
    // A name read from a tampered archive stays inside the folder.
    return CartellaOLavori(cartella) + NormalizzaPercorso(lavoro).replace(u'/', u'_') + EstensioneDi(tipo);
}

QString FileArchivioLavori(const QString& cartella)
{
    return CartellaOLavori(cartella) + NomeArchivioLavori;
}

QString CartellaDisegniLavoro()
{
    const bool propria = QDir(RisolviPercorso(Programma.CartellaLavori)) ==
                         QDir(RisolviPercorso(Programma.CartellaProgramma + CartellaLavoriPredefinita));
    return propria ? Programma.CartellaDisegni : Programma.CartellaLavori;
}

QStringList DisegniDelLavoro(const QString& lavoro)
{
    QStringList disegni;
    if (lavoro.isEmpty() || !NomeLavoroEsistenteValido(lavoro))
        return disegni;
    for (const VoceCartella& voce : ElencaFile(CartellaDisegniLavoro() + "??_" + lavoro + ".dxf"))
        disegni << voce.Percorso;
    return disegni;
}

Esito ControllaFileDelLavoro(const QString& base)
{
    for (const FileDi tipo : FileDelLavoro)
        if (const Esito normale = VerificaFileNormale(base + EstensioneDi(tipo)); !normale)
            return normale;
    return VerificaFileNormale(base + EstensioneDi(FileDi::Scheda));
}

QString NormalizzaNomeLavoro(const QString& nome)
{
    // Composed, as the archive stores it: the job's files then bear the name that its record holds.
    return ConvertiMaiuscolo(TagliaSpazi(nome)).normalized(QString::NormalizationForm_C);
}

PaginaCodici PaginaNomiLavori()
{
    return Tabella::LeggiPagina(FileArchivioLavori()).value_or(Tabella::PaginaDiUnaNuova(FileArchivioLavori()));
}

QString NomeLavoroAmmissibile(const QString& nome)
{
    QString visibile;
    for (const char32_t carattere : nome.toUcs4())
        if (const QString lettera = QString::fromUcs4(&carattere, 1); !HaCaratteriNascosti(lettera))
            visibile += lettera;
    QString ammesso = InPagina(visibile, PaginaNomiLavori());
    for (QChar& carattere : ammesso)
        if (Vietato(carattere, false))
            carattere = u'_';
    return ammesso;
}

Esito VerificaNomeLavoro(const QString& lavoro)
{
    return VerificaNome(lavoro, false);
}

Esito VerificaNomeLavoroEsistente(const QString& lavoro)
{
    return VerificaNome(lavoro, true);
}

bool NomeLavoroEsistenteValido(const QString& lavoro)
{
    return bool(VerificaNomeLavoroEsistente(lavoro));
}

Risultato<QString> VerificaNuovoLavoro(const QString& file)
{
    QString nomeFile = NormalizzaNomeLavoro(NomeDelFile(file));
    if (const Esito caratteri = VerificaCaratteri(nomeFile); !caratteri)
        return Errore(caratteri.Motivo());
    if (!nomeFile.contains(u'.'))
        nomeFile += ".KRW";
    if (!nomeFile.contains(".KRW"))
        return Errore("Estensione del nome lavoro non valida");

    const QString lavoro = TagliaSpazi(nomeFile.left(nomeFile.lastIndexOf(u'.')));
    if (const Esito nome = VerificaNomeLavoro(lavoro); !nome)
        return Errore(nome.Motivo());
    if (!UgualiSenzaCaso(CartellaOLavori(CartellaDelFile(file)), Programma.CartellaLavori))
        return Errore("Il lavoro deve essere creato nella directory dei lavori");
    if (EsisteFile(FileLavoro(FileDi::Punti, lavoro)))
        return Errore(TraduciFormato("Esiste gia' un lavoro col nome %s", nomeFile) + u'\n' +
                      TraduciStringa("Eliminarlo con la funzione apposita prima di ricrearlo"));
    return lavoro;
}

QString CartellaModificheInCorso(const QString& cartellaLavori)
{
    return CartellaGiornali(CartellaOLavori(cartellaLavori));
}

namespace {

/// Whether the program writes a file of that name in a jobs folder: a job's file, the archive with its copies, the
/// theme tables. A file of the user's own that lies there is none of these.
bool FileDeiLavori(const QString& nome)
{
    static const QStringList propri{NomeArchivioLavori, "KRVWORK.OLD", "KRVWORK.cpg", "DB_COLTURE.dbf",
                                    "DB_PROCESS.dbf"};
    const auto uguale = [&](const QString& altro) { return !nome.compare(altro, Qt::CaseInsensitive); };
    if (std::ranges::any_of(propri, uguale) ||
        (nome.startsWith("KRVWORK_DBW_", Qt::CaseInsensitive) && nome.endsWith(".BAK", Qt::CaseInsensitive)))
        return true;
    const qsizetype punto = nome.lastIndexOf(u'.');
    if (punto <= 0)
        return false;
    const auto estensione = [&](const QString& altra) { return !nome.mid(punto).compare(altra, Qt::CaseInsensitive); };
    std::vector<FileDi> tipi(FileDelLavoro.begin(), FileDelLavoro.end());
    tipi.insert(tipi.end(), {FileDi::Mosaico, FileDi::Scheda});
    // And the machine file of a layout, and the copies of the pictures that the jobs' mosaics take.
    static const QStringList altre{".DVW", ".bmp", ".jpg", ".jpeg", ".png", ".tif", ".tiff", ".gif", ".jp2", ".j2k"};
    return std::ranges::any_of(tipi, [&](FileDi tipo) { return estensione(EstensioneDi(tipo)); }) ||
           std::ranges::any_of(altre, estensione);
}

} // namespace

Esito RiprendiCartellaLavori(const QString& cartellaLavori)
{
    const Esito ripreso = RiprendiGiornali(CartellaModificheInCorso(cartellaLavori));
    EliminaCopieInterrotte(CartellaOLavori(cartellaLavori), FileDeiLavori);
    return ripreso;
}

QString CartellaModificheProgramma(const QString& cartellaProgramma)
{
    return CartellaGiornali(cartellaProgramma.isEmpty() ? Programma.CartellaProgramma : cartellaProgramma);
}

Esito TuttoONiente(const QStringList& file, const std::function<Esito()>& modifica)
{
    return TuttoONienteIn(CartellaModificheInCorso(), file, modifica);
}

Esito TuttoONienteIn(const QString& cartellaGiornali, const QStringList& file, const std::function<Esito()>& modifica)
{
    Risultato<Giornale> giornale = Giornale::Inizia(cartellaGiornali, file);
    if (!giornale)
        return giornale;
    // Where the change is put back, so is the current job that it made so, as the setting that names it is.
    const DatiLavoro prima = Lavoro;
    Esito esito;
    try {
        esito = modifica();
    } catch (const Errore& errore) {
        esito = errore;
    } catch (...) {
        std::ignore = giornale->Annulla();
        Lavoro = prima;
        throw;
    }
    if (esito) {
        const Esito concluso = giornale->Concludi();
        if (!concluso)
            Lavoro = prima;
        return concluso;
    }
    const Esito annullato = giornale->Annulla();
    Lavoro = prima;
    return annullato ? esito : Errore(esito.Motivo() + u'\n' + annullato.Motivo());
}

namespace {

QStringList FileDelLavoroCorrente()
{
    QStringList file;
    for (const FileDi tipo : FileDelLavoro)
        file.append(FileLavoro(tipo));
    file.append(FileArchivioLavori());
    return file;
}

} // namespace

Esito TuttoONiente(const std::function<Esito()>& modifica)
{
    return TuttoONiente(FileDelLavoroCorrente(), modifica);
}

Esito TuttoONienteConImpostazioni(const std::function<Esito()>& modifica)
{
    return TuttoONiente(FileDelLavoroCorrente() << IniProgramma().Percorso(), modifica);
}

} // namespace korvine
