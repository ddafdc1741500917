// The files that bring points into a job: the guidance system's job, the survey formats, a handheld's survey made
// into a new job, and the placemarks of a KML file.
#include "Bersagli.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/OperazioniLavori.h"
#include "farm/jobs/imports/FileGuida.h"
#include "farm/jobs/imports/ImportaVgp.h"
#include "farm/points/import/FilePunti.h"
#include "farm/prescription/Kml.h"
#include "platform/Codifica.h"
#include "platform/Percorsi.h"

namespace korvine::fuzz {
namespace {

// Makes the PT lines of one pass: the easting grows by 1 from point to point, and the northing is
// 6 times the pass number above 5000000. Traccia(12, 2) runs from 500000 to 500011 at northing
// 5000012.
QString Traccia(int punti, int passata)
{
    QString testo;
    // The index is padded to two digits inside the time field, so i = 7 gives 083007.00. From 100
    // points on the field would grow by a digit.
    for (int i = 0; i < punti; ++i)
        testo += QString("PT=%1§%2§35.5§§§§0830%3.00§§§%4\r\n")
                     .arg(500'000 + i)
                     .arg(5'000'000 + 6 * passata)
                     .arg(i, 2, 10, QChar('0'))
                     .arg(passata);
    return testo;
}

/// The first byte chooses the thinning step.
void ProvaGuida(QByteArrayView byte)
{
    // An empty input has no choice byte, and sliced(1) needs at least one byte.
    if (byte.isEmpty())
        return;
    (void)LeggiFileGuida(FileIngresso("ingresso.dvw", byte.sliced(1)), std::uint8_t(byte[0]) % 8);
}

// The same job twice, in two encodings: ANSI with a thinning step of 2, and UTF-16 with a step of
// 0.
std::vector<QByteArray> SemiGuida()
{
    const QString intestazione = "AREATOT=200\r\nAREADONE=174\r\nDATECREA=20240315\r\nUTMZONE=32N\r\nrtk_enable=1\r\n"
                                 "RTK_EBASE=100\r\nRTK_NBASE=200\r\nRTK_HBASE=10\r\nWIDTHTOT=3#3t\r\n[POINTS]\r\n";
    // The POINT line stands under [ALTRO], outside the drawing section, and the last line has no
    // key and equals sign at all.
    const QString disegno = "[DRAW_DXF]\r\nLINE=0|x|1|2|0|4|5|6\r\nTEXT=0|x|5|5|0|[a]\r\nPOLYLINE=0|x|1|2|0|3\r\n"
                            "[ALTRO]\r\nPOINT=0|x|8|8|0\r\nrotopressa_warning§7§8§§§§§9\r\n";
    const QString lavoro = intestazione + Traccia(12, 1) + Traccia(12, 2) + disegno;
    return {QByteArray(1, 2) + InAnsi(lavoro), QByteArray(1, 0) + InUtf16(lavoro)};
}

/// The first byte chooses the format, as the import window would.
void ProvaPunti(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    // These lines serve formats 0 to 5. The two VGP cases split the bytes again after decoding
    // them as ANSI, whatever DecodificaTesto makes of them.
    const QStringList righe = DividiRighe(DecodificaTesto(byte.sliced(1)));
    GrigliaUTM griglia;
    // The remainder gives each byte value a format: 49, the character 1, chooses case 1. The
    // default branch is reached by remainder 7 alone.
    switch (std::uint8_t(byte[0]) % 8) {
    case 0: (void)AnalizzaKRD(righe, griglia); break;
    case 1: (void)AnalizzaKRS(righe, griglia); break;
    case 2: (void)AnalizzaTXT(righe); break;
    case 3: (void)AnalizzaDVW(righe); break;
    // The template names the columns and shows their separator: commas with projected coordinates
    // here, spaces with latitude and longitude in the next case.
    case 4: (void)AnalizzaASCII(righe, "Num,Est,Nord,Quota,Nota", griglia); break;
    case 5: (void)AnalizzaASCII(righe, "Num Lat Lon Quota Nota", griglia); break;
    // Cases 6 and 7 differ in the flag and in the options: this one imports local coordinates with
    // point 100 as the reference, the other passes default options.
    case 6:
        (void)AnalizzaVGP(DividiRighe(DaAnsi(byte.sliced(1))), false,
                          {.ImportaLocali = true, .ConCaposaldo = true, .Caposaldo = "100"}, griglia);
        break;
    default: (void)AnalizzaVGP(DividiRighe(DaAnsi(byte.sliced(1))), true, {}, griglia); break;
    }
}

std::vector<QByteArray> SemiPunti()
{
    const QByteArray vgp = "SysFuse=32\n[#<POINT]\n1|B|100|200|10|||STATXYZ:1\n"
                           "2|P|103|204|11.25||n|NAVTYPE:50§NSAT:9§RNAV:0.08§T:d\n"
                           "2|Q|100|201|10|||Zone:2§LAT:45.1§LON:9.2\n[#POINT>]\ncoda\n";
    // The number beside each text is the format byte and must follow the cases of ProvaPunti;
    // after a renumbering there, a seed would go to the wrong reader. Several texts leave a field
    // empty, such as the height of P2 in formats 2 and 4.
    const std::pair<char, QByteArray> semi[] = {
        {0, "Nome,Lat,Lon,Quota,Quota2,X,Nota\nP1,45.1,9.2,100,99,,palo\nP2,45.1001,9.2002,101,98,,2PER\n"},
        {1, "Nome,Lat,Lon,Quota,Nota\nP1,45.1,9.2,100,palo\n"},
        {2, "Num,Cod,Est,Nord,Quota,Nota\n1,B,500000,5000000,12.5,confine\n2,X,500010,5000005,,\n"},
        {3, "A=1\n[POINTS]\nPT=1§2§3§§B\n\nPT=4§5§6\n"},
        {4, "P1,500000,5000000,3,palo alto\nP2,500010,5000010,,\n"},
        {5, " P1  45.1\t9.2 3 palo alto\n"},
        {6, vgp},
        {7, vgp}};
    std::vector<QByteArray> byte;
    // The byte is built with a count of 1, so that format 0 still puts a byte in front. As a C
    // string it would be empty, and the first letter of the text would become the choice.
    for (const auto& [formato, testo] : semi)
        byte.push_back(QByteArray(1, formato) + testo);
    return byte;
}

/// The first byte chooses how the survey becomes a job: its own coordinates, closed or open, or latitudes. The job
/// that the last input made goes first, or this one would stop at a name that is taken.
void ProvaLavoroVgp(QByteArrayView byte)
{
    if (byte.isEmpty())
        return;
    // The name looked for here has to match the job that the import makes from fuzz.vgp; renaming
    // one means renaming the other.
    if (EsisteFile(FileLavoro(FileDi::Punti, "FUZZ")) && !EliminaLavoro("FUZZ"))
        std::abort();
    // The order fixes the meaning of the seeds' first byte: 2 is LatLong, 1 is Strada and 0 is
    // Area.
    const ModoVgp modi[] = {ModoVgp::Area, ModoVgp::Strada, ModoVgp::LatLong};
    (void)ImportaLavoroVGP(FileIngresso("fuzz.vgp", byte.sliced(1)), modi[std::uint8_t(byte[0]) % 3]);
}

std::vector<QByteArray> SemiLavoroVgp()
{
    // The longitudes lie on both sides of 12 degrees, where UTM zone 32 ends and 33 begins: P2 is
    // at 12.001, the others near 9. A blank line and a line without separators stand among the
    // points.
    const QByteArray rilievo = "VxGps\nSysCartografy=4\nSysFuse=33\n[#<POINT]\n1|B|0|0|0||base|\n"
                               "2|P1|0|0|5||a|N:1§LAT:45§LON:9§X:1\n\nsenza campi\n"
                               "2|P2|0|0|5||b|N:1§LAT:45§LON:12.001\n2|P3|0|0|5||c|N:1§LAT:45.01§LON:9\n"
                               "2|P4|0|0|5||grid 1|N:1§LAT:45.005§LON:9.1\n[#POINT>]\n";
    // The second literal is split after the escape because an octal escape takes up to three
    // digits: joined to the 2 that follows, it would be read as octal 12, a line feed. In that
    // seed a point comes before the base.
    return {'\2' + rilievo, "\1"
                            "2|A|5|5|1\n1|B|10|20|3\n2|C|11|22|4\n"};
}

// The same three points written by ComponiKML without and with the optional name, so that both
// forms of its output are read back.
std::vector<QByteArray> SemiKml()
{
    const std::vector<PuntoLavoro> punti{{.Nome = "P1", .Posizione = {500000, 5000000, 12}},
                                         {.Nome = "P2", .Posizione = {500100, 5000050, 13}},
                                         {.Nome = "P3", .Posizione = {500050, 5000150, 11}}};
    return {ComponiKML(punti, {32}, std::nullopt), ComponiKML(punti, {32}, QString("Confine"))};
}

// The first three targets spend their first byte on a choice, and their seeds carry it. The kml
// target decodes the whole input as text, so its seeds have no such byte.
const Bersagli bersagli{
    {.Nome = "guida", .Prova = ProvaGuida, .Semi = SemiGuida},
    {.Nome = "punti", .Prova = ProvaPunti, .Semi = SemiPunti},
    {.Nome = "vgp", .Prova = ProvaLavoroVgp, .Semi = SemiLavoroVgp},
    {.Nome = "kml",
     .Prova = [](QByteArrayView byte) { (void)EstraiCoordinateKML(DecodificaTesto(byte)); },
     .Semi = SemiKml},
};

} // namespace
} // namespace korvine::fuzz
