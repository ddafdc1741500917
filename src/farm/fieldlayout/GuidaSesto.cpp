/*
 * Writes the layout as a sectioned text file for a guidance machine. The user chooses the file,
 * then whether the rows run parallel or perpendicular, and the layout is rebuilt from the job
 * accordingly. RigheGuidaSesto turns it into lines: the A-B reference, one pass for each row that
 * has intersections, and the points within the job. Passes are numbered from the row nearest to
 * the origin point, and the points carry the number of their row's pass.
 */
#include "farm/fieldlayout/GuidaSesto.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "platform/Conversioni.h"
#include "platform/File.h"

namespace korvine {
namespace {

constexpr QChar Sep = u'\u00A7';
// Stands in for pass number 0 on the reference row. The CURRPASS line below spells out the same
// value as text, so the two must change together.
constexpr int PassataRiferimento = -100000;

QString Numero(double valore)
{
    return TestoDecimali(valore, 3);
}

QString Coppia(Punto2D punto)
{
    return Numero(punto.X) + Sep + Numero(punto.Y);
}

/// The row of the layout point nearest to P1; the first one found wins a tie.
std::size_t FilaDiRiferimento(const CCreaSesto& sesto)
{
    // Larger than any real distance, so the first point found replaces it. A layout without points
    // gives 0, which is only compared with row indices and never used to read a row.
    double minima = 1.7e308;
    std::size_t indice = 0;
    for (std::size_t i = 0; i < sesto.Righe.size(); ++i) {
        for (const RPuntoFila& punto : sesto.Righe[i].Punti) {
            if (const double d = CalcolaDistanza(punto.Posizione, sesto.PuntoOrigine); d < minima) {
                minima = d;
                indice = i;
            }
        }
    }
    return indice;
}

} // namespace

QStringList RigheGuidaSesto(const CCreaSesto& sesto, const QString& lavoro, QDate data, QTime ora)
{
    const QString a = Coppia(sesto.PuntoOrigine);
    const QString b = Coppia(sesto.PuntoDirezione);
    const QString angolo = Numero(CalcolaAngolo(sesto.PuntoOrigine, sesto.PuntoDirezione));
    const QString giorno = data.toString(u"yyyyMMdd");
    // One stamp shared by the four points below, which therefore all carry the same date, time and
    // pass.
    const QString quando =
        giorno + Sep + ora.toString(u"HHmmss") + Sep + Sep + Sep + QString::number(PassataRiferimento);
    const std::size_t riferimento = FilaDiRiferimento(sesto);
    const auto passata = [&](std::size_t i) {
        // Converted to int before subtracting, since an unsigned difference would wrap for the
        // rows before the reference. With row 2 as reference, rows 0 to 3 become -2, -1, -100000
        // and 1.
        return i == riferimento ? PassataRiferimento : static_cast<int>(i) - static_cast<int>(riferimento);
    };
    QStringList righe{"[INFO]",     "WNAME=" + lavoro,  "DATECREA=" + giorno, "[STATUS]",    "WORKMOD=6",   "WSTEP=2",
                      "WSUBSTEP=1", "CURRPASS=-100000", "MODPTA=" + a,        "MODPTB=" + b, "ZOOMCOORD=1", "[POINTS]"};
    // Three separators in a row leave two empty fields between the coordinates and the name of the
    // point.
    const QString vuoti = QString(Sep) + Sep + Sep;
    righe << "PT=" + a + vuoti + "BEGIN_JOB" + Sep + quando + Sep + "1"
          << "PT=" + a + vuoti + "POINT_A" + Sep + quando + Sep + "1"
          << "PT=" + b + vuoti + "POINT_B" + Sep + quando + Sep + "2"
          << "PT=" + b + vuoti + "PASS_END" + Sep + quando + Sep + "2";
    righe << "[PTFIX]"
          << "MABPTA=" + a << "MABPTB=" + b << "[PASS]";
    for (std::size_t i = 0; i < sesto.Righe.size(); ++i) {
        const CFilaSesto& fila = sesto.Righe[i];
        // The row is left out but its number is not reused: numbers come from the index, so a gap
        // appears and the points below still match their pass.
        if (fila.Intersezioni.empty())
            continue;
        // The first and last intersections are the ends of the pass; a row with just one gives the
        // same point twice.
        righe << "NUM=" + QString::number(passata(i)) << "PT1=" + Coppia(fila.Intersezioni.front())
              << "PT2=" + Coppia(fila.Intersezioni.back()) << "DONE=";
    }
    // Fields count by position, so the empty ones must stay in the lists: dropping one would shift
    // all those after it.
    const auto oggetto = [](const QStringList& campi) { return "OBJ=" + campi.join(Sep); };
    righe << "[OBJECTS2]" << oggetto({"_START", b, "", "", "", "", angolo, "", "", "", "12632256", "255", "255"})
          << oggetto({"_PT_TEXT_R", a, "", "", "", "", angolo, "30", "1", "", "255", "255", "255", "A"})
          << oggetto({"_PT_TEXT_R", b, "", "", "", "", angolo, "30", "1", "", "255", "255", "255", "B"})
          << oggetto({"_PASSPROJ", a, "", b, "", "", "1", "", "", "255", "255", "200"});
    righe << "[ALARMZONE]"
          << "PTRIFE=" + Numero(sesto.PuntoOrigine.X) << "PTRIFN=" + Numero(sesto.PuntoOrigine.Y)
          << "MAXALARMID=" + QString::number(sesto.NumeroPunti());
    for (std::size_t i = 0; i < sesto.Righe.size(); ++i)
        for (const RPuntoFila& punto : sesto.Righe[i].Punti)
            if (punto.InLavoro)
                righe << "APT=," + Numero(punto.Posizione.X) + "," + Numero(punto.Posizione.Y) + ",0.3," +
                             QString::number(passata(i)) + ",,,PIANTAPALI";
    return righe;
}

void SalvaSestoPerGuida(const QString& percorso)
{
    const QString domanda = TraduciStringa("Esportare le linee del sesto di impianto parallele rispetto alle file?") +
                            "\n\n" + TraduciStringa("SI = Parallele") + "\n" + TraduciStringa("NO = Perpendicolari");
    // Any answer but yes means perpendicular.
    const bool perpendicolare = MostraMessaggioDomanda(domanda) != Risposta::Si;
    CCreaSesto sesto;
    if (const EsitoSesto esito = RicostruisciSestoLavoro(sesto, false, perpendicolare); esito != EsitoSesto::Fatto) {
        // Only the absence of a layout gets a message here; with any other unsuccessful outcome
        // the export just ends, and no file is written.
        if (esito == EsitoSesto::Nessuno)
            MostraMessaggio(TraduciStringa("Nessun Sesto di impianto e' stato creato!"));
        return;
    }
    // The clock is read here and passed in, so the lines depend only on the arguments.
    const QDate data = QDate::currentDate();
    const QTime ora = QTime::currentTime();
    if (const Esito esito = SalvaTestoUnicode(percorso, RigheGuidaSesto(sesto, Lavoro.LavoroCorrente, data, ora));
        !esito)
        MostraErrore(esito.Motivo());
}

} // namespace korvine

namespace korvine {

void EsportaSestoPerGuida()
{
    // The filter's extension, which is the machine's.
    const auto file = ScegliFile({.Modo = RichiestaFile::Scopo::Salva,
                                  .Titolo = TraduciDizionario("Esporta"),
                                  .Filtro = TraduciDizionario("DVW|*.DVW|Tutti i files|*.*"),
                                  .Percorso = Programma.CartellaLavori + Lavoro.LavoroCorrente + ".DVW",
                                  .Estensione = "DVW"});
    // Without a chosen file nothing more happens; the question about the direction comes only
    // after the choice.
    if (file)
        SalvaSestoPerGuida(*file);
}

} // namespace korvine
