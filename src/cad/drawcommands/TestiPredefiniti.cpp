/*
 * Keeps the user's stock titles in a text file and their parameters in the program's INI file, and
 * places one title in the drawing. `InserisciTestoPredefinito` works out the final text and
 * height, leaves them in two file-level variables and starts the command; the point handler then
 * reads them when the user gives the point. Those variables must therefore be set before the
 * command starts.
 */
#include "cad/drawcommands/TestiPredefiniti.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Database.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Ucs.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

constexpr const char* NomeFileTesti = "Vx_Tito.txt";
constexpr const char* Sezione = "ParamTesti";

QString TestoPredefinito;
double AltezzaTestoPredefinito = 0; ///< In the world.

void SalvaParametriTesti(const ParametriTesti& parametri)
{
    FileIni ini = IniCAD();
    const Esito esito = ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "HText", parametri.Altezza);
        ini.ScriviIntero(Sezione, "Scala", parametri.Scala);
        ini.ScriviBooleano(Sezione, "FattoreScala", parametri.FattoreScala);
    });
    // A failed save is only reported. The title can still be placed, as the parameters in use come
    // from the caller and not from the file.
    if (!esito)
        ScriviMessaggio(esito.Motivo());
}

void AccettaPunto(const Punto3D& punto)
{
    // The angle is zero in the user's coordinate system and is converted to the world, so the
    // title runs along the user's X axis even when that system is turned.
    CreaEntitaTesto(AttributiCorrenti(StatoComando.Operazione), {.Testo = TestoPredefinito,
                                                                 .Stile = Database.StileTestoCorrente,
                                                                 .Punto = punto,
                                                                 .Altezza = AltezzaTestoPredefinito,
                                                                 .Rotazione = ConvertiUcsAngolo(VersoUcs::AMondo, 0)});
    ScriviCoordinate(punto);
    // One title for each start of the command, unlike the commands that go on asking for points.
    ConcludiComando();
}

} // namespace

ParametriTesti LeggiParametriTesti()
{
    const FileIni ini = IniCAD();
    // The scale is an index, not a denominator. Limiting it to 0..8, the rows of
    // `ScaleTestoPredefinito`, lets the other functions use it without a check of their own.
    return {.Altezza = LeggiTestoNelIntervallo(ini, Sezione, "HText", "1", Limiti::AltezzaTestoCarta),
            .Scala = LeggiNelIntervallo(ini, Sezione, "Scala", 0, Interi(0, ScaleTestoPredefinito.size() - 1)),
            .FattoreScala = ini.LeggiBooleano(Sezione, "FattoreScala")};
}

QStringList CaricaTestiPredefiniti()
{
    const auto righe = LeggiRighe(Programma.CartellaProgramma + NomeFileTesti);
    // A file that is missing and one that cannot be read both give an empty list here;
    // `SalvaTestiPredefiniti` tells them apart before it writes.
    return righe ? *righe : QStringList();
}

Esito SalvaTestiPredefiniti(const QStringList& titoli)
{
    const QString file = Programma.CartellaProgramma + NomeFileTesti;
    // A list that could not be read was shown empty: replacing it would lose its titles.
    if (EsisteFile(file))
        if (const auto letti = LeggiRighe(file); !letti)
            return Errore(letti.Motivo());
    return ScriviRigheFedeli(file, titoli);
}

void InserisciTestoPredefinito(const QString& titolo, const ParametriTesti& parametri)
{
    SalvaParametriTesti(parametri);
    // `parametri.Scala` must be a valid row of the table; nothing is checked here.
    const int scala = ScaleTestoPredefinito[parametri.Scala];
    // Title "Pianta" with the row for 100 becomes "Pianta - Sc. 1/100" when the scale is asked
    // for.
    TestoPredefinito = parametri.FattoreScala ? titolo + " - Sc. 1/" + QString::number(scala) : titolo;
    // A sheet height of 3 at 1:100 gives 100 * 3 / 1000 = 0.3 drawing units, which is then
    // converted to world length. Text that is not a number counts as 1. The absolute value keeps
    // the height positive whatever sign the conversion gives.
    AltezzaTestoPredefinito = std::abs(ConvertiUcsLunghezzaX(
        VersoUcs::AMondo,
        scala * NelIntervallo(LeggiMisura(parametri.Altezza), 1.0, Limiti::AltezzaTestoCarta) / 1000));
    IniziaComando(Comando::TestoPredefinito);
    ScriviRichiesta("TESTO", RichiestaPunto("Inserire il punto iniziale"));
}

void RegistraPassiTestoPredefinito()
{
    RegistraPassi(Comando::TestoPredefinito, PassiConPunto(AccettaPunto));
}

} // namespace korvine
