// Every number of a settings file that its dialog would refuse, or that the program could not work with, reads as
// the default: each reader here gives the same with such a value as without the key.
#include "cad/core/Programma.h"
#include "cad/drawcommands/TestiPredefiniti.h"
#include "cad/drawingfiles/Compatibilita.h"
#include "cad/drawingfiles/link/ApplicazioniCAD.h"
#include "cad/printing/ImpostazioniReport.h"
#include "cad/printing/ImpostazioniStampa.h"
#include "farm/fieldlayout/ImpostazioniAttrezzi.h"
#include "farm/fieldlayout/ImpostazioniSesto.h"
#include "farm/fieldlayout/pivot/Picchetti.h"
#include "farm/gps/ImpostazioniGPS.h"
#include "farm/jobs/ImpostazioniLavori.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/imports/ServerGuida.h"
#include "farm/jobs/plan/Planimetria.h"
#include "farm/jobs/plan/TestiPlanimetria.h"
#include "farm/points/ImpostazioniEditor.h"
#include "farm/server/ImportDirettoServer.h"
#include "farm/server/Telecontrollo.h"
#include "platform/FileIni.h"
#include "platform/Format.h"
#include "shell/toolbars/FileBarre.h"
#include "support/ProvaDisegno.h"

#include <functional>

namespace korvine {
namespace {

QString Testo(double valore)
{
    return QString::number(valore, 'g', 17);
}

QString Testo(const QString& valore)
{
    return valore;
}

template <class Enum>
requires std::is_enum_v<Enum> QString Testo(Enum valore)
{
    return Testo(static_cast<double>(valore));
}

/// What a reader made of a key, as text.
template <class... Valori>
QString Testi(const Valori&... valori)
{
    return QStringList{Testo(valori)...}.join(u';');
}

struct Chiave {
    const char* File;
    const char* Sezione;
    const char* Nome;
    QStringList Fuori; ///< Values out of the key's range.
    std::function<QString()> Leggi;
};

const QStringList NonNumeri{"nan", "inf", "1e400"};

QString Report()
{
    const ImpostazioniReport r = LeggiImpostazioniReport();
    const IntestazioneReport& testa = r.Intestazione;
    return Testi(r.Margini.Superiore, r.Margini.Sinistro, r.Griglia.Distanza, r.Corpo.Fonte.Punti,
                 testa.Bitmap.Larghezza, testa.Bitmap.Altezza, testa.DataOra.Dimensione, testa.Allineamento,
                 testa.Testo, r.PieDiPagina.Numero.Inizio, r.PieDiPagina.Carattere.Tinta);
}

QString Barra()
{
    const std::map<int, BarraUtente> barre = LeggiBarreUtente();
    const auto barra = barre.find(1);
    if (barra == barre.end())
        return "-";
    const PostoBarra& posto = barra->second.Posto;
    return Testi(posto.Visibile, posto.Ancora, posto.SulloSchermo.x(), posto.SulloSchermo.y(), posto.NelBordo.x(),
                 double(barra->second.Pulsanti.size()));
}

const std::vector<Chiave>& Chiavi()
{
    static const std::vector<Chiave> chiavi{
        {"Korvine.ini", "GPS", "Baud", {"0", "-9600", "1e12"}, [] { return Testi(LeggiImpostazioniGPS().Baud); }},
        {"Korvine.ini",
         "GPS",
         "Offset",
         {"1e300", "-5000", "nan"},
         [] { return Testi(LeggiImpostazioniGPS().Offset); }},
        {"Korvine.ini",
         "GPS",
         "AdvFilterType",
         {"4", "-1"},
         [] { return Testi(LeggiImpostazioniGPS().TipoFiltroAvanzato); }},
        {"Korvine.ini",
         "ALIGN",
         "DirOffset",
         {"1e300", "401", "inf"},
         [] { return Testi(LeggiImpostazioniGPS().OffsetDirezione); }},
        {"Korvine.ini",
         "ALIGN",
         "PitchOffset",
         {"-401", "nan"},
         [] { return Testi(LeggiImpostazioniGPS().OffsetBeccheggio); }},
        {"Korvine.ini",
         "Varie",
         "ModoOrdinaLav",
         {"4", "-1"},
         [] {
             LeggiImpostazioniLavori();
             return Testi(ImpostazioniLavori.ModoOrdinamentoLavori);
         }},
        {"Korvine.ini",
         "COLORI",
         "Contorn",
         {"16777216", "-2"},
         [] {
             LeggiImpostazioniLavori();
             return Testi(ImpostazioniLavori.ColoreContorni, ImpostazioniLavori.ColoreVincoli);
         }},
        {"Korvine.ini",
         "DISEGNAPLANIMETRIA",
         "ScalaTesti",
         {"0", "-500", "123"},
         [] { return Testi(LeggiImpostazioniPlanimetria().ScalaTesti); }},
        {"Korvine.ini",
         "DISEGNAPLANIMETRIA",
         "NuovoDisegno",
         {"2", "-1"},
         [] { return Testi(LeggiImpostazioniPlanimetria().Destinazione); }},
        {"Korvine.ini",
         SezioneTestiPlanimetria,
         "3-HTesto",
         {"1e300", "nan", "alto"},
         [] {
             const ParametriTesto p = CaricaParametriTesto(IniProgramma(), TestoPlanimetria::InfoLavoro);
             return Testi(p.HTesto);
         }},
        {"Korvine.ini",
         SezioneTestiPlanimetria,
         "1-Rotazione",
         {"1e300", "-inf"},
         [] { return Testi(CaricaParametriTesto(IniProgramma(), TestoPlanimetria::Punto).Rotazione); }},
        {"Korvine.ini",
         "EDITAINPUTMANUALE",
         "DimFont",
         {"0", "5000"},
         [] { return Testi(LeggiImpostazioniEditor().DimFont); }},
        {"Korvine.ini",
         "EDITAINPUTMANUALE",
         "StileFont",
         {"4", "-1"},
         [] { return Testi(LeggiImpostazioniEditor().StileFont); }},
        {"Korvine.ini",
         "COLORA_INPUT_PUNTI",
         "COLORE_NORD",
         {"16777216", "-5"},
         [] { return Testi(CaricaColoriPunti().Nord.Tinta); }},
        {"Korvine.ini", "COLORA_INPUT_PUNTI", "DA_NORD", NonNumeri, [] { return Testi(CaricaColoriPunti().Nord.Da); }},
        {"Korvine.ini",
         "PIVOT",
         "StakePercent",
         {"10001", "2000000000", "-4", "quattro", "4.5"},
         [] { return Testi(LeggiImpostazioniPicchetti().Numero); }},
        {"Korvine.ini", "FAISESTO", "Layout", {"5", "-1"}, [] { return Testi(LeggiImpostazioniSesto().Layout); }},
        {"Korvine.ini",
         "FAISESTO",
         "DistanzaFile",
         {"2,5", "-3", "1e9"},
         [] { return Testi(LeggiImpostazioniSesto().DistanzaFile); }},
        {"Korvine.ini",
         "DRAWPLANTP",
         "OffSMulti_Distance",
         {"0", "-2", "1,5", "1e9"},
         [] { return Testi(LeggiImpostazioniAttrezzi({}).DistanzaParallele); }},
        {"Korvine.ini",
         "DRAWPLANTP",
         "DrawPt_Type",
         {"3", "-1"},
         [] { return Testi(static_cast<int>(LeggiImpostazioniAttrezzi({}).TipoPunto)); }},
        {"Korvine.ini",
         "Telecontrollo",
         "Porta",
         {"0", "65536", "-21"},
         [] { return Testi(LeggiImpostazioniTelecontrollo().Server.Porta); }},
        {"Korvine.ini", "Server", "Porta", {"0", "70000"}, [] { return Testi(ServerSoftware().Porta); }},
        {"struct.inf", "GENERALE", "Lenght", {"-1", "99999"}, [] { return Testi(NumeroCampiStruttura("GENERALE")); }},
        {"STAMPA.INI", "GRIGLIA", "Distanza", {"1e9", "nan"}, Report},
        {"STAMPA.INI", "BMP", "Larghezza", {"0", "-3", "inf"}, Report},
        {"STAMPA.INI", "BMP", "Altezza", {"0", "nan"}, Report},
        {"TOOLSBAR.INI", "TOOLSBAR1", "AnchorType", {"7", "-2"}, Barra},
        {"TOOLSBAR.INI", "TOOLSBAR1", "Left", {"99999999", "-99999999"}, Barra},
        {"TOOLSBAR.INI", "MAIN", "NMaxWin", {"-1", "1000"}, Barra},
        {"TOOLSBAR.INI", "MAIN", "NMaxIco", {"-5"}, Barra},
        {"CAD.INI", "STAMPA", "Scala", NonNumeri,
         [] {
             const ImpostazioniStampa s = LeggiImpostazioniStampa();
             return Testi(s.ScalaAuto, s.Scala, s.Denominatore);
         }},
        // A custom scale of 1 : 0.001 or 1 : 1e9.
        {"CAD.INI",
         "STAMPA",
         "Scala",
         {"-0.001", "-1e9"},
         [] {
             const ImpostazioniStampa s = LeggiImpostazioniStampa();
             return Testi(s.ScalaAuto, s.Scala, s.Denominatore);
         }},
        {"CAD.INI", "ParamTesti", "Scala", {"99", "-1"}, [] { return Testi(LeggiParametriTesti().Scala); }},
        // A text's height on the sheet, which must be seen: 0, below it, a decimal comma or beyond a metre.
        {"CAD.INI", "ParamTesti", "HText", {"0", "-3", "1,5", "1e5"}, [] { return LeggiParametriTesti().Altezza; }},
        {"Korvine.ini",
         SezioneTestiPlanimetria,
         "0-HTesto",
         {"0", "-2.5"},
         [] { return CaricaParametriTesto(IniProgramma(), TestoPlanimetria::Punto).HTesto; }},
        {"CAD.INI", "AGGANCIO", "TipoApp", {"99", "-1"}, [] { return Testi(PosizioneMostrata()); }},
        {"CAD.INI", "COMPATIBILITA", "UltimaConf", {"-1", "20000"}, [] { return Testi(UltimaConfigurazione()); }},
        {"CAD.INI",
         "AGGANCIO",
         "_PROVA",
         {"Prova§C:\\§x.exe§20000§0§§0§", "Prova§C:\\§x.exe§sei§0§§0§"},
         [] { return Testi(LeggiApplicazione("PROVA").Configurazione); }},
        {"CAD.INI", "COMPATIBILITA", "SaveDxfOptHide", {"2", "-1"}, [] { return Testi(OpzioniSalvataggioNascoste()); }},
    };
    return chiavi;
}

class FileImpostazioni : public ProvaDisegno {};

TEST_F(FileImpostazioni, ValuesOutOfTheirRangeReadAsTheDefault)
{
    for (const Chiave& chiave : Chiavi()) {
        SCOPED_TRACE(Format("%s [%s] %s", chiave.File, chiave.Sezione, chiave.Nome).toStdString());
        FileIni ini(Programma.CartellaProgramma + chiave.File);
        if (QString(chiave.File) == "TOOLSBAR.INI")
            ini.ScriviTesto("TOOLSBAR1", "Buttons", "1,2,3");
        ASSERT_TRUE(ini.EliminaChiave(chiave.Sezione, chiave.Nome));
        const QString predefinito = chiave.Leggi();
        for (const QString& valore : chiave.Fuori) {
            SCOPED_TRACE(valore.toStdString());
            ASSERT_TRUE(ini.ScriviTesto(chiave.Sezione, chiave.Nome, valore));
            EXPECT_EQ(chiave.Leggi(), predefinito);
        }
        ASSERT_TRUE(ini.EliminaChiave(chiave.Sezione, chiave.Nome));
    }
}

TEST_F(FileImpostazioni, ValuesAtTheEdgesOfTheirRangeAreKept)
{
    const struct {
        const char* File;
        const char* Sezione;
        const char* Nome;
        const char* Valore;
        std::function<QString()> Leggi;
    } casi[] = {
        {"Korvine.ini", "GPS", "AdvFilterType", "3", [] { return Testi(LeggiImpostazioniGPS().TipoFiltroAvanzato); }},
        {"Korvine.ini", "ALIGN", "DirOffset", "-400", [] { return Testi(LeggiImpostazioniGPS().OffsetDirezione); }},
        {"Korvine.ini", "Telecontrollo", "Porta", "65535",
         [] { return Testi(LeggiImpostazioniTelecontrollo().Server.Porta); }},
        {"Korvine.ini", "DISEGNAPLANIMETRIA", "ScalaTesti", "10000",
         [] { return Testi(LeggiImpostazioniPlanimetria().ScalaTesti); }},
        {"Korvine.ini", "ECOLOGIA", "Minuti", "240", [] { return Testi(CaricaImpostazioniServer().Minuti); }},
        {"STAMPA.INI", "MARGINI", "Superiore", "99", [] { return Testi(LeggiImpostazioniReport().Margini.Superiore); }},
        {"STAMPA.INI", "GRIGLIA", "Distanza", "-1", [] { return Testi(LeggiImpostazioniReport().Griglia.Distanza); }},
        {"Korvine.ini", "PIVOT", "StakePercent", "0", [] { return Testi(LeggiImpostazioniPicchetti().Numero); }},
        {"Korvine.ini", "FAISESTO", "DistanzaPiante", "0.75",
         [] { return Testi(LeggiImpostazioniSesto().DistanzaPiante); }},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.Nome);
        ASSERT_TRUE(FileIni(Programma.CartellaProgramma + caso.File).ScriviTesto(caso.Sezione, caso.Nome, caso.Valore));
        EXPECT_EQ(caso.Leggi(), caso.Valore);
    }
}

} // namespace
} // namespace korvine
