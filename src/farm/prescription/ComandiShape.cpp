#include "farm/prescription/ComandiShape.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/survey/ui/FinScelte.h"
#include "farm/prescription/PoligoniShape.h"
#include "farm/prescription/Scambio.h"
#include "farm/prescription/shape/FilePrj.h"
#include "farm/prescription/shape/GeoFileIO.h"
#include "farm/prescription/ui/Finestre.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* FiltroShape = Frase("Shape file|*.SHP");

struct Caricamento {
    QString File;
    PoligoniShape Contenuto;
    bool Svuota = false; ///< The user wants the job emptied before anything of the file is stored.
};

/// Whether the job is to be emptied; nothing when the user cancels.
std::optional<bool> ChiediSeSvuotare()
{
    if (LavoroSenzaPunti())
        return false;
    const Risposta risposta =
        MostraMessaggioDomanda(TraduciStringa("Prima di proseguire si consiglia di eliminare i dati esistenti") +
                                   u'\n' + TraduciStringa("Eliminare i dati esistenti?"),
                               Pulsanti::SiNoAnnulla);
    if (risposta == Risposta::Annulla)
        return std::nullopt;
    return risposta == Risposta::Si &&
           MostraMessaggioDomanda(TraduciStringa("Eliminare tutti i dati del lavoro?")) == Risposta::Si;
}

std::optional<QString> ScegliShapeDaLeggere()
{
    const auto file = ScegliFile({.Titolo = TraduciDizionario("Apri Shape file"),
                                  .Filtro = TraduciDizionario(FiltroShape),
                                  .Percorso = IniProgramma().LeggiTesto("Dir", "ImportSHP")});
    if (!file || EsisteFile(*file))
        return file;
    MostraMessaggioDomanda(TagliaSpazi(*file).isEmpty() ? TraduciStringa("Selezionare un file valido")
                                                        : TraduciFormato("File non trovato: %s", *file),
                           Pulsanti::Ok);
    return std::nullopt;
}

QString TestoGriglia(const FusoUTM& fuso)
{
    return Format("%d %s", fuso.Zona, fuso.Sud ? "S" : "N");
}

/// Whether the coordinates of a set whose .prj names that system can be taken as they are: in degrees, they are
/// converted into the grid, and metres must be those of the grid's zone. Otherwise the user is asked, and "No", the
/// default, imports nothing: converting them is beyond the program.
bool ComeSonoLeCoordinate(const SistemaPrj& sistema, const QString& file, const GrigliaUTM& griglia)
{
    using enum SistemaPrj::Genere;
    if (sistema.Tipo == Gradi ||
        (sistema.Tipo == UTM && (griglia.Zona == -1 || (griglia.Zona == sistema.Fuso.Zona &&
                                                        griglia.Sud.value_or(sistema.Fuso.Sud) == sistema.Fuso.Sud))))
        return true;
    const QString nome = sistema.Nome.isEmpty() ? TraduciStringa("un sistema che non si riconosce") : sistema.Nome;
    const QString testo =
        ZonaValida(griglia.Zona)
            ? TraduciFormato(
                  "Secondo il suo file .prj, il file Shape %s è nel sistema di coordinate «%s», non in gradi "
                  "su WGS 84 o ETRS89 né nel fuso UTM %s del lavoro: preso così com'è, non sarebbe al suo "
                  "posto. Importarlo comunque?",
                  file, nome, TestoGriglia(griglia.Fuso()))
            : TraduciFormato(
                  "Secondo il suo file .prj, il file Shape %s è nel sistema di coordinate «%s», non in gradi "
                  "su WGS 84 o ETRS89 né in un fuso UTM: preso così com'è, non sarebbe al suo posto. "
                  "Importarlo comunque?",
                  file, nome);
    return MostraDomandaCauta(testo) == Risposta::Si;
}

/// A set refused whole throws `Errore`, which names why: that one message is all the user needs. Nothing when the user
/// would not have a set of another coordinate system.
std::optional<PoligoniShape> LeggiPoligoni(const QString& file, const GrigliaUTM& griglia)
{
    TGeoShapeList lista;
    TGeoFileIO lettore{.ShapeList = &lista, .ImportFileName = file};
    if (lettore.Import() != 0) {
        if (lettore.Refused)
            throw Errore(lettore.Errors.join(u'\n'));
        MostraMessaggio(lettore.Errors.join(u'\n'));
        MostraErroriImportazione(lettore.Errors);
    }
    if (const std::optional<QString> motivo = SenzaPoligoni(lista, NomeDelFile(file)))
        throw Errore(*motivo);
    const std::optional<SistemaPrj> sistema = LeggiPrj(lista.Projection);
    if (sistema && !ComeSonoLeCoordinate(*sistema, NomeDelFile(file), griglia))
        return std::nullopt;
    using enum SistemaPrj::Genere;
    const std::optional<bool> inGradi =
        sistema && sistema->Tipo != Altro ? std::optional(sistema->Tipo == Gradi) : std::nullopt;
    PoligoniShape poligoni = EstraiPoligoni(lista, griglia, inGradi);
    // The zone that the file names is the job's from now on, as a geographic file's is.
    if (sistema && sistema->Tipo == UTM)
        poligoni.Fuso = sistema->Fuso;
    return poligoni;
}

/// Empties nothing: the caller does, if the user wants that, once it knows what it will store.
std::optional<Caricamento> CaricaPoligoniShape()
{
    const std::optional<bool> svuota = ChiediSeSvuotare();
    if (!svuota)
        return std::nullopt;
    const auto file = ScegliShapeDaLeggere();
    if (!file)
        return std::nullopt;
    std::optional<PoligoniShape> letti;
    if (!RiuscitoOAvvisa(
            Tenta([&] { letti = LeggiPoligoni(*file, *svuota ? GrigliaUTM() : GrigliaDeiPuntiDelLavoro()); })) ||
        !letti)
        return std::nullopt;
    PoligoniShape contenuto = std::move(*letti);
    const auto scartate = [&] {
        return TraduciFormato("Il file Shape %s ha parti di poligono con coordinate che non sono gradi validi o che "
                              "cadono oltre 84° N o 80° S, fuori dalla griglia UTM, e che non sono state lette: %d",
                              NomeDelFile(*file), contenuto.Scartate);
    };
    if (contenuto.Poligoni.empty()) {
        MostraMessaggioDomanda(contenuto.Scartate > 0
                                   ? scartate()
                                   : TraduciFormato("Nessun poligono trovato nel file Shape %s", NomeDelFile(*file)),
                               Pulsanti::Ok);
        return std::nullopt;
    }
    if (contenuto.Scartate > 0)
        MostraMessaggio(scartate());
    return Caricamento{*file, std::move(contenuto), *svuota};
}

using TestiRiga = std::array<QString, 6>;
using Larghezze = std::array<qsizetype, 5>;

QString FormattaRigaPoligono(const TestiRiga& testi, const Larghezze& larghezze)
{
    QString riga;
    for (std::size_t i = 0; i < larghezze.size(); ++i)
        riga += CentraStringa(testi[i], int(larghezze[i]));
    return riga + testi[5];
}

/// The columns keep their widths unless a text needs more: it then widens its column, with a blank on either side,
/// so that no figure is cut and none runs into the next (an area of millions of hectares).
Larghezze LarghezzeColonne(const std::vector<TestiRiga>& righe)
{
    Larghezze larghezze{10, 10, 8, 10, 10};
    for (const TestiRiga& riga : righe)
        for (std::size_t i = 0; i < larghezze.size(); ++i)
            larghezze[i] = std::max(larghezze[i], riga[i].size() + 2);
    return larghezze;
}

} // namespace

bool ConcludiImportazioneShape(const QString& file, bool svuota, const std::function<Esito()>& salva)
{
    return RiuscitoOAvvisa(ModificaConPlanimetria({}, [&] {
        if (svuota)
            Esigi(SvuotaDatiLavoro());
        Esigi(salva());
        FileIni ini = IniProgramma();
        return ini.ScriviTesto("Dir", "ImportSHP", CartellaDelFile(file)) ? Esito() : ini.Stato();
    }));
}

QStringList RighePoligoni(const std::vector<CPolig>& poligoni)
{
    std::vector<TestiRiga> testi{{TraduciStringa("Poligono"), TraduciStringa("Parte"), TraduciStringa("Punti"),
                                  TraduciStringa("Area"), TraduciStringa("Perimetro"),
                                  "  " + TraduciStringa("Informazioni")}};
    for (const CPolig& poligono : poligoni) {
        const QString nome = QString::fromStdString(poligono.Nome);
        testi.push_back({CampoStringa(nome, 1, "_"), CampoStringa(nome, 2, "_"),
                         QString::number(poligono.Vertici.size()),
                         TestoDecimali(poligono.CalcolaArea(ConIsole::Si) / 10000, 2),
                         TestoDecimali(poligono.CalcolaPerimetro(), 1), QString::fromStdString(poligono.Descrizione)});
    }
    const Larghezze larghezze = LarghezzeColonne(testi);
    QStringList righe;
    for (const TestiRiga& riga : testi)
        righe += FormattaRigaPoligono(riga, larghezze);
    return righe;
}

namespace {

std::optional<int> ScegliPoligono(const std::vector<CPolig>& poligoni)
{
    QStringList righe = RighePoligoni(poligoni);
    const QString intestazione = righe.takeFirst();
    return ScegliVoce({.Titolo = TraduciDizionario("Poligono da caricare"),
                       .Invito = TraduciDizionario("Selezionare una parte di poligono e confermare"),
                       .Intestazione = intestazione,
                       .Righe = righe,
                       .PassoFisso = true});
}

} // namespace

void ImportaMappePrescrizioneShape()
{
    auto caricato = CaricaPoligoniShape();
    if (!caricato)
        return;
    const bool vincoli =
        MostraMessaggioDomanda(TraduciStringa("Salvare i poligoni come discontinuità?")) == Risposta::Si;
    ConcludiImportazioneShape(caricato->File, caricato->Svuota,
                              [&] { return vincoli ? SalvaComeDiscontinuita(caricato->Contenuto) : Esito(); });
    ListaPoligoniPrescrizione = std::move(caricato->Contenuto.Poligoni);
    LavoroMappaPrescrizione = LavoroDellaMappa{Lavoro.LavoroCorrente, Programma.CartellaLavori};
}

void ImportaPoligonoShape()
{
    const auto caricato = CaricaPoligoniShape();
    if (!caricato)
        return;
    const std::vector<CPolig>& poligoni = caricato->Contenuto.Poligoni;
    const std::optional<int> scelto = ScegliPoligono(poligoni);
    // Choosing no polygon leaves the job as it was, even when it was to be emptied.
    ConcludiImportazioneShape(caricato->File, caricato->Svuota && scelto, [&] {
        return scelto ? SalvaComeContorno(poligoni[*scelto], caricato->Contenuto.Fuso) : Esito();
    });
}

void EsportaPoligoniShape()
{
    if (!VerificaDatiDaEsportare())
        return;
    if (!RiuscitoOAvvisa(ShapeDelContorno(std::nullopt)))
        return;
    // A job in local coordinates goes out as it is, in no grid; any other in its own, or in the one the user types.
    std::optional<FusoUTM> griglia;
    if (LeggiPosizioneLavoro().TipoCoordinate != u"LOC" && !(griglia = FusoDaEsportare()))
        return;
    Risultato<TGeoShapeList> lista = ShapeDelContorno(griglia);
    if (!RiuscitoOAvvisa(lista))
        return;
    const QString cartella = IniProgramma().LeggiTesto("Dir", "ExportSHP", Programma.CartellaOutTxt);
    const auto file = ScegliFileDaScrivere({.Titolo = TraduciDizionario("Salva Shape file"),
                                            .Filtro = TraduciDizionario(FiltroShape),
                                            .Percorso = BarraFinale(cartella) + Lavoro.LavoroCorrente + ".SHP",
                                            .Estensione = "SHP"});
    if (!file)
        return;
    TGeoFileIO scrittore{.ShapeList = &*lista,
                         .ExportFileName = *file,
                         // The dialog has asked about a .shp that exists, but not about a table without one.
                         .ConfirmReplace = !EsisteFile(*file) || !HaEstensione(*file, ".shp"),
                         .Domanda = [](const RichiestaMessaggio& domanda) { return Utente.Dialoghi->Mostra(domanda); }};
    if (scrittore.Export() == 0) {
        IniProgramma().ScriviTesto("Dir", "ExportSHP", CartellaDelFile(*file));
        if (!scrittore.Changed.isEmpty())
            MostraMessaggio(scrittore.Changed);
    } else if (!scrittore.Errors.isEmpty())
        MostraAvviso("File Error", scrittore.Errors.join(u'\n'));
}

} // namespace korvine
