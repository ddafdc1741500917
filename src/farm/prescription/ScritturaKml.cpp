/*
 * Turns the job's points into a KML document in degrees, with a placemark for each point and, if
 * wanted, a line through them in their stored order. `EsportaKML` gathers points, file, grid and
 * the choice of the line, and can stop at the first three before anything is written. It hands
 * them to `SalvaKML`, which has `ComponiKML` build the whole text in memory and then stores it as
 * one change.
 */
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/prescription/Kml.h"
#include "farm/prescription/Scambio.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

// Leaves Folder and Document open for `Chiusura` to close. The style's id is what the `styleUrl`
// of each placemark points to, so the two must change together.
constexpr const char* Apertura = R"(<?xml version="1.0" encoding="UTF-8"?>
<kml xmlns="http://www.opengis.net/kml/2.2">
 <Document>
  <Folder>
     <name>Placemarks</name>
     <description>Lavoro</description>
 <Style id="PointStyle7_descstyle">
   <IconStyle>
      <scale>0.5</scale>
      <Icon>
         <href>https://maps.google.com/mapfiles/kml/shapes/placemark_circle.png</href>
      </Icon>
      </IconStyle>
      <LabelStyle>
         <scale>0.75</scale>
         <color>ffffffff</color>
      </LabelStyle>
      <BalloonStyle>
         <textColor>ff000000</textColor>
         <text>
                       <![CDATA[<b>$[name]</b><br/><br/>$[description]<br/>]]>
         </text>
      </BalloonStyle>
 </Style>
)";

// Filled by position: name, geometry, coordinates, then the geometry again for the closing tag.
constexpr const char* Segnaposto = R"(   <Placemark>
       <name>%s</name>
       <description>
          <![CDATA[
          ]]>
          </description>
       <styleUrl>
           #PointStyle7_descstyle
       </styleUrl>
       <%s>
         <coordinates>%s</coordinates>
       </%s>
   </Placemark>
)";

constexpr const char* Chiusura = R"(  </Folder>
 </Document>
</kml>
)";

// Escaping keeps a name such as "A<B" from breaking the markup; it becomes "A&lt;B". The
// coordinates go in as they are, being built from numbers alone.
QString ComponiSegnaposto(QString nome, const char* geometria, const QString& coordinate)
{
    nome.removeIf([](QChar carattere) { return carattere < u' '; }); // XML has no way to hold these.
    return Format(Segnaposto, nome.toHtmlEscaped(), geometria, coordinate, geometria);
}

} // namespace

QByteArray ComponiKML(std::span<const PuntoLavoro> punti, const FusoUTM& fuso, const std::optional<QString>& linea)
{
    // Gathers the same coordinates as the placemarks, one vertex to a row, for use only if a line
    // is wanted.
    QString vertici = "\n";
    QString segnaposti;
    for (const PuntoLavoro& punto : punti) {
        // KML puts longitude before latitude, hence X first. No space may follow the commas,
        // because white space separates one vertex from the next: "11.5,44.25,32" is one point
        // with its height.
        const Punto2D gradi = ConvertiUTMInGradi(punto.XY(), fuso);
        // An unknown height is left out, as KML allows, rather than written as a height a thousand kilometres up.
        QString terna = TestoReale(gradi.X) + u',' + TestoReale(gradi.Y);
        if (QuotaNota(punto.Posizione.Z))
            terna += u',' + TestoReale(punto.Posizione.Z);
        vertici += QString(13, u' ') + terna + " \n";
        segnaposti += ComponiSegnaposto(punto.Nome, "Point", terna);
    }
    // The line goes ahead of the points in the folder; the nine spaces only indent its closing
    // tag.
    if (linea)
        segnaposti.prepend(ComponiSegnaposto(*linea, "LineString", vertici + QString(9, u' ')));
    // UTF-8 is what the XML heading declares. Line ends are converted once, on the finished text,
    // so the pieces joined above must use a bare "\n": a "\r\n" among them would get a second
    // "\r".
    return QString(Apertura + segnaposti + Chiusura).toUtf8().replace("\n", "\r\n");
}

Esito SalvaKML(const QString& file, std::span<const PuntoLavoro> punti, const FusoUTM& fuso,
               const std::optional<QString>& linea)
{
    // As a change of its own, so that a kill leaves the earlier file or the new one, and the next start drops the copy
    // that was to take its place.
    const QByteArray kml = ComponiKML(punti, fuso, linea);
    return TuttoONienteIn(CartellaModificheProgramma(), {file}, [&] { return ScriviFile(file, kml); });
}

void EsportaKML()
{
    // The user has been told by then, so the return is silent.
    if (!VerificaDatiDaEsportare())
        return;
    const auto punti = PuntiDelLavoro().Leggi();
    if (!punti) {
        MostraErrore(TraduciStringa("Errore durante l'apertura del lavoro"));
        return;
    }
    // The setting is only read: a different folder picked in the dialog is not remembered here.
    const QString cartella = IniProgramma().LeggiTesto("Dir", "ExportKML", Programma.CartellaOutTxt);
    const auto file = ScegliFileDaScrivere({.Titolo = TraduciDizionario("Salva KML file"),
                                            .Filtro = TraduciDizionario("KML file|*.KML"),
                                            .Percorso = BarraFinale(cartella) + Lavoro.LavoroCorrente + ".KML",
                                            .Estensione = "KML"});
    if (!file)
        return;
    // Comes after the choice of the file, so a cancelled dialog asks for no zone. Nothing has been
    // written yet if this one is cancelled.
    const std::optional<FusoUTM> fuso = FusoDaEsportare();
    if (!fuso)
        return;
    // Serves both as the choice and as the line's name. Any answer but yes exports the points
    // alone and does not cancel.
    std::optional<QString> linea;
    if (MostraMessaggioDomanda(TraduciStringa("Vuoi esportare i punti come polilinea?")) == Risposta::Si)
        linea = Lavoro.LavoroCorrente;
    if (RiuscitoOAvvisa(SalvaKML(*file, *punti, *fuso, linea)))
        MostraMessaggio(TraduciStringa("Esportazione completata"));
}

} // namespace korvine
