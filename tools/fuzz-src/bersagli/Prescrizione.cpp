// What the prescription tools read: the list and the answers that the map viewer returns, a handheld's text export
// and a KML file taken into the job, and the parameter sets of the maps with the list of machine types.
#include "Bersagli.h"
#include "cad/core/Database.h"
#include "cad/raster/DisegnoImmagini.h"
#include "cad/raster/Immagini.h"
#include "common/UtenteMuto.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/ListaVisore.h"
#include "farm/prescription/Palmare.h"
#include "farm/prescription/ParametriMappe.h"
#include "farm/prescription/VisoreMappe.h"
#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/FileIni.h"

namespace korvine::fuzz {
namespace {

// Prints the reason and aborts, which ends the run as a failure. Since it never returns, callers
// may use a value right after the check that it exists, as ProvaKml does with prima.
[[noreturn]] void Fallito(const char* perche)
{
    std::fprintf(stderr, "%s\n", perche);
    std::abort();
}

/// Stands for the folder of the run in the seeds, whose name changes from run to run.
constexpr char SegnoCartella[] = "$CARTELLA/";

/// The example job, current, with the user saying yes to every question, so that each import replaces its points.
void PreparaLavoro()
{
    // The job is made current once per process. The user object is static as well, because a plain
    // local would be destroyed when the lambda ends, before the imports put their questions.
    static const bool pronto = [] {
        static const UtenteMuto utente(Risposta::Si);
        return bool(ImpostaLavoroCorrente(LavoroEsempio));
    }();
    if (!pronto)
        Fallito("the example job cannot be made current");
}

// One list, built at first use and shared by ProvaVisore and SemiVisore, so that the seed holds
// the very lines against which the input is compared.
const ListaVisore& ListaDelLavoro()
{
    // The points cover a description without a note, a note without a description, neither of
    // them, fractional coordinates and a height below zero.
    static const ListaVisore lista({{.Nome = "1", .Descrizione = "palo", .Posizione = {500000, 5000000, 101.5}},
                                    {.Nome = "2", .Posizione = {500040.25, 5000030.5, 102}, .Nota = "confine"},
                                    {.Nome = "A7", .Posizione = {499980, 5000060, -1}}},
                                   {32});
    return lista;
}

/// The list that came back and the viewer's answers; the picture is placed and drawn.
void ProvaVisore(QByteArrayView byte)
{
    const std::vector<QByteArray> parti = Parti(byte, 2);
    const ListaVisore& lista = ListaDelLavoro();
    const QStringList righe = DividiRighe(DecodificaTesto(parti[0]));
    const auto punti = lista.Rileggi(righe);
    // The strict check applies when the lines come back exactly as they were sent: then the points
    // must be read and be equal to the originals. A changed list may be refused or give other
    // points.
    if (righe == lista.Righe && (!punti || *punti != lista.Punti))
        Fallito("an unchanged list does not give the job's points back");

    // The marker in the answers becomes the folder of this run, so a saved seed still finds
    // mappa.png when the folder has another name. The replacement works on a copy, as the input is
    // a view that must not be changed.
    const FileIni risposte(
        FileIngresso("FIni.ini", QByteArray(parti[1]).replace(SegnoCartella, CartellaFuzz().toUtf8())));
    if (PosaImmagineMappa(risposte, lista.Fuso)) {
        TelaImmagine tela({64, 48});
        DisegnaImmagini(tela);
    }
    // The list is emptied even when no picture was placed, so that nothing passes on to the next
    // input.
    SvuotaListaImmagini();
}

// Besides returning the seeds, this writes mappa.png, the picture that the first seed's answers
// name.
std::vector<QByteArray> SemiVisore()
{
    QImage mappa(10, 8, QImage::Format_RGB32);
    mappa.fill(Qt::darkGreen);
    mappa.save(CartellaFuzz() + "mappa.png");
    // The width and height repeat the 10 by 8 of the picture. The corners are in order, with
    // latitude falling from 45.1 to 45.09 and longitude rising from 9.0 to 9.012.
    const QByteArray risposte = QByteArray("[Punti]\r\nSalva=true\r\n[Immagine]\r\nAggiungi=true\r\nNomeImmagine=") +
                                SegnoCartella +
                                "mappa.png\r\nFinWidth=10\r\nFinHeight=8\r\nTopLeftLat=45.1\r\nTopLeftLon=9.0\r\n"
                                "RightBottomLat=45.09\r\nRightBottomLon=9.012\r\n";
    const QStringList& righe = ListaDelLavoro().Righe;
    const QByteArray lista = righe.join("\r\n").toUtf8();
    // Two original lines are kept, then come a new point, a blank line and a point at latitude
    // -33.9 and longitude 18.4, in the southern hemisphere and outside zone 32 of the list.
    const QByteArray cambiata = (righe.mid(0, 2).join('\n') + "\n3;45.1101;9.0202;7.5\n\n4;-33.9;18.4;0\n").toUtf8();
    // The second seed gives the picture a width of 0; the third has an error message in place of
    // the list, and no answers.
    return {Unisci({lista, risposte}), Unisci({cambiata, "[Immagine]\nAggiungi=true\nFinWidth=0\n"}),
            Unisci({"errore del servizio\n", {}})};
}

void ProvaPalmare(QByteArrayView byte)
{
    PreparaLavoro();
    // The import returns nothing that is looked at here. The rule checked is that the job's points
    // can still be read afterwards, whether or not the text was accepted.
    ImportaPuntiPalmareASCII(FileIngresso("palmare.txt", byte));
    if (!PuntiDelLavoro().Leggi())
        Fallito("the job's points cannot be read after an import");
}

std::vector<QByteArray> SemiPalmare()
{
    // The first text has an empty height and a decimal comma in 500020,5. The second uses bare
    // numbers as names and line feeds alone, and its last line lacks the height and the line end.
    return {"P1;1;500000.125;5000000.5;101.25\r\nP2;1;500010;5000012;\r\nS1;2;500001;5000001;99\r\n"
            "P3;1;500020,5;5000003;100\r\n",
            "1;1;674230;4932590;12\n2;0;674231;4932591;12\n3;1;674240;4932600"};
}

/// The import either takes every vertex into the job or leaves it as it was.
void ProvaKml(QByteArrayView byte)
{
    PreparaLavoro();
    AzzeraDatabase();
    // Taken before the import, because the check at the end compares the job with this state.
    const auto prima = PuntiDelLavoro().Leggi();
    if (!prima)
        Fallito("the job's points cannot be read");
    const QString file = FileIngresso("ingresso.kml", byte);
    // The vertices are counted apart from the import, from the same bytes. The count stays 0 when
    // no coordinates can be extracted.
    std::size_t vertici = 0;
    if (const auto letti = EstraiCoordinateKML(DecodificaTesto(byte)))
        for (const std::vector<Punto3D>& tracciato : *letti)
            vertici += tracciato.size();
    ImportaFileKML(file);
    const auto dopo = PuntiDelLavoro().Leggi();
    // With 3 points in the job and 5 vertices in the file, the job must end with 5 points or with
    // the same 3; 4 would fail. This holds because the user answers yes and the points are
    // replaced: if they were added, a good import would give 8.
    if (!dopo || (dopo->size() != vertici && *dopo != *prima))
        Fallito("a KML import changed the job without taking every vertex");
}

std::vector<QByteArray> SemiKml()
{
    const std::vector<PuntoLavoro> punti{{.Nome = "P1", .Posizione = {500000, 5000000, 12}},
                                         {.Nome = "P2", .Posizione = {500100, 5000050, 13}}};
    // Coordinates also stand in a comment and in a CDATA name, where they are not elements. The
    // true ones mix spaces, tabs and line feeds, leave out some heights, and end in a LineString
    // that is never closed. The last seed has a longitude of 200, a pair that is not numeric, and
    // a line across the 180 degree meridian.
    return {ComponiKML(punti, {32}, QString("Confine")),
            "<?xml version=\"1.0\"?><kml><Document><!-- <Placemark><coordinates>1,1</coordinates></Placemark> -->"
            "<Placemark id=\"a\"><Polygon><outerBoundaryIs><LinearRing><coordinates>\n 9.0,45.0,10 9.001,45.0,11\t"
            "9.001 , 45.001\n9.0,45.0,10 </coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>"
            "<Placemark><name><![CDATA[<coordinates>7,7</coordinates>]]></name><Point><coordinates>9.0005,45.0005"
            "</coordinates></Point></Placemark><Placemark><LineString><coordinates>-58.4,-34.6 -58.41,-34.61",
            "<kml><Placemark><coordinates>12.5,41.9,0 200,10 x,y 12.51,41.91</coordinates></Placemark>"
            "<Placemark><coordinates>174.7,-36.8 -179.9,-36.8</coordinates></Placemark></kml>"};
}

/// The four sets, in the order of `GrandezzeMappa`, and the list of machine types; an empty part is a missing file.
void ProvaParametri(QByteArrayView byte)
{
    // One part for each set and one more for the list of machine types, which is read as the last
    // part whatever the number of sets.
    const std::vector<QByteArray> parti = Parti(byte, int(GrandezzeMappa.size()) + 1);
    for (std::size_t i = 0; i < GrandezzeMappa.size(); ++i) {
        const QString nome = QString("programma/ParamMappePrescr%1.json").arg(GrandezzeMappa[i].Tipo);
        // The file has to be deleted, not just left unwritten, or the set of an earlier input
        // would be read as if it belonged to this one.
        if (parti[i].isEmpty())
            std::ignore = EliminaFile(CartellaFuzz() + nome);
        else
            (void)FileIngresso(nome, parti[i]);
    }
    (void)FileIngresso("programma/listaTipoMacchina.txt", parti.back());
    (void)LeggiTipiMacchina();

    AzzeraDatabase();
    for (const QString& tipo : TipiMacchinaSalvati())
        if (const auto associazione = CaricaParametriMacchina(tipo))
            (void)CreaLayerClassi(*associazione);

    // A set saved again reads back as it was saved.
    for (const GrandezzaMappa& grandezza : GrandezzeMappa) {
        const std::optional<ParametriMappa> letti = LeggiParametriMappa(grandezza);
        // Sets that cannot be read, or that the program declines to save, are passed over; the
        // comparison concerns those that were really written.
        if (!letti || !SalvaParametriMappa(grandezza, *letti))
            continue;
        const std::optional<ParametriMappa> riletti = LeggiParametriMappa(grandezza);
        // Step and Max are compared as integers, so a number may come back in another spelling.
        // Max counts only for quantities that have one; hue, intensity and machine type must match
        // exactly.
        if (!riletti || LeggiIntero(riletti->Step) != LeggiIntero(letti->Step) ||
            (grandezza.ConMassimo && LeggiIntero(riletti->Max) != LeggiIntero(letti->Max)) ||
            riletti->Tinta != letti->Tinta || riletti->Intens != letti->Intens ||
            riletti->TipoMacchina != letti->TipoMacchina)
            Fallito("a parameter set saved again reads back otherwise");
    }
}

std::vector<QByteArray> SemiParametri()
{
    // A null maximum leaves the Max line out altogether, as in the set for Semi.
    const auto insieme = [](const char* tipo, const char* macchina, const char* massimo) {
        return QByteArray("{\r\n    \"Tipo\" : \"") + tipo + "\",\r\n    \"TipoMacchina\" : \"" + macchina +
               "\",\r\n    \"Step\" : 50,\r\n" + (massimo ? QByteArray("    \"Max\" : ") + massimo + ",\r\n" : "") +
               "    \"Colore\" : 255,\r\n    \"Intens\" : 7\r\n}\r\n";
    };
    const QByteArray tipi = "SPANDICONCIME\r\nIRRORATRICE\r\nSEMINATRICE\r\n";
    // In the first seed the fourth set is missing. In the second it is the one present, with a
    // comma in the machine's name, its step as the quoted text 12, and no colour or intensity.
    return {Unisci({insieme("KG", "SPANDICONCIME", "400"),
                    insieme("Litri", "IRRORATRICE", "300"),
                    insieme("Semi", "SEMINATRICE", nullptr),
                    {},
                    tipi}),
            Unisci({{}, {}, {}, "{\n\"TipoMacchina\": \"Vite, filari\",\n\"Step\": \"12\"\n}", "x"})};
}

// The name kml-lavoro keeps this target apart from kml, which extracts coordinates without
// touching a job.
const Bersagli bersagli{
    {.Nome = "visore", .Prova = ProvaVisore, .Semi = SemiVisore},
    {.Nome = "palmare", .Prova = ProvaPalmare, .Semi = SemiPalmare},
    {.Nome = "kml-lavoro", .Prova = ProvaKml, .Semi = SemiKml},
    {.Nome = "parametri", .Prova = ProvaParametri, .Semi = SemiParametri},
};

} // namespace
} // namespace korvine::fuzz
