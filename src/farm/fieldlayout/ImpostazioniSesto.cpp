#include "farm/fieldlayout/ImpostazioniSesto.h"

#include "cad/core/Programma.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {
namespace {

constexpr const char* Sezione = "FAISESTO";

Punto2D PuntoDaCampi(const QString& testo, int primo)
{
    return {ConvertiReale(CampoStringa(testo, primo, "_")), ConvertiReale(CampoStringa(testo, primo + 1, "_"))};
}

QString TestoPunti(const ImpostazioniSesto& dati)
{
    QStringList campi;
    for (const Punto2D punto : {dati.P2, dati.P1, dati.P3})
        campi << TestoReale(punto.X) << TestoReale(punto.Y);
    return campi.join('_');
}

} // namespace

ImpostazioniSesto LeggiImpostazioniSesto()
{
    const FileIni ini = IniProgramma();
    const QString punti = ini.LeggiTesto(Sezione, "PuntiAB");
    return {.DistanzaFile = ini.LeggiTesto(Sezione, "DistanzaFile", "0"),
            .DistanzaPali = ini.LeggiTesto(Sezione, "DistanzaPali", "0"),
            .DistanzaPiante = ini.LeggiTesto(Sezione, "DistanzaPiante", "0"),
            .AlternaPiante = ini.LeggiBooleano(Sezione, "AlternaPiante"),
            .Layout = ini.LeggiIntero(Sezione, "Layout"),
            .SelezionaPuntoC = ini.LeggiBooleano(Sezione, "SelezionaPuntoC"),
            .P1 = PuntoDaCampi(punti, 3),
            .P2 = PuntoDaCampi(punti, 1),
            .P3 = PuntoDaCampi(punti, 5),
            .DelPaliDistInf = ini.LeggiTesto(Sezione, "DelPaliDistInf"),
            .PuntiTestTrasv = ini.LeggiBooleano(Sezione, "PuntiTestTrasv")};
}

Esito SalvaImpostazioniSesto(const ImpostazioniSesto& dati)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "DistanzaFile", dati.DistanzaFile);
        ini.ScriviTesto(Sezione, "DistanzaPali", dati.DistanzaPali);
        ini.ScriviTesto(Sezione, "DistanzaPiante", dati.DistanzaPiante);
        ini.ScriviBooleano(Sezione, "AlternaPiante", dati.AlternaPiante);
        ini.ScriviIntero(Sezione, "Layout", dati.Layout);
        ini.ScriviBooleano(Sezione, "SelezionaPuntoC", dati.SelezionaPuntoC);
        ini.ScriviTesto(Sezione, "PuntiAB", TestoPunti(dati));
    });
}

Esito SalvaImpostazioniPaliTestata(const QString& delPaliDistInf, bool puntiTestTrasv)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto(Sezione, "DelPaliDistInf", delPaliDistInf);
        ini.ScriviBooleano(Sezione, "PuntiTestTrasv", puntiTestTrasv);
    });
}

CCreaSesto SestoDaImpostazioni(const ImpostazioniSesto& dati, bool perpendicolare)
{
    CCreaSesto sesto{.DistanzaFile = ConvertiReale(dati.DistanzaFile),
                     .DistanzaPali = ConvertiReale(dati.DistanzaPali),
                     .DistanzaPiante = ConvertiReale(dati.DistanzaPiante),
                     .Layout = DisposizioneSesto{dati.Layout},
                     .AlternaPiante = dati.AlternaPiante,
                     .PuntoOrigine = dati.P1,
                     .PuntoDirezione = dati.P2,
                     .PuntoLato = dati.P3};
    if (perpendicolare) {
        std::swap(sesto.DistanzaFile, sesto.DistanzaPali);
        std::swap(sesto.PuntoDirezione, sesto.PuntoLato);
    }
    return sesto;
}

} // namespace korvine
