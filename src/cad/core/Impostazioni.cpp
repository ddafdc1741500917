#include "cad/core/Impostazioni.h"

#include "cad/core/Annulla.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Librerie.h"
#include "cad/core/Passi.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "geometry/Angoli.h"
#include "platform/Testo.h"

namespace korvine {

ImpostazioniCAD Impostazioni;

namespace {

/// Reads keys over values that hold their defaults.
class Lettore {
public:
    void operator()(const char* sezione, const char* chiave, bool& valore) const
    {
        valore = m_ini.LeggiBooleano(sezione, chiave, valore);
    }
    void operator()(const char* sezione, const char* chiave, int& valore) const
    {
        valore = m_ini.LeggiIntero(sezione, chiave, valore);
    }
    void operator()(const char* sezione, const char* chiave, double& valore) const
    {
        valore = m_ini.LeggiReale(sezione, chiave, valore);
    }
    QString Testo(const char* sezione, const char* chiave, const QString& predefinito = {}) const
    {
        return m_ini.LeggiTesto(sezione, chiave, predefinito);
    }
    /// The low eight bits of an integer.
    int Byte(const char* sezione, const char* chiave, int predefinito) const
    {
        return m_ini.LeggiIntero(sezione, chiave, predefinito) & 0xFF;
    }

private:
    FileIni m_ini = IniCAD();
};

void LeggiAspettoEntita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    i.TipoPunto = leggi.Byte("PUNTO", "Tipo", i.TipoPunto);
    leggi("PUNTO", "Scala", i.DimensionePunto);
    i.FileTipiLinea = leggi.Testo("TIPOLINEA", "Nome", Programma.CartellaTipi + "LINEE.LIN");
    leggi("TIPOLINEA", "Scala", i.ScalaTipoLinea);
    leggi("TIPOLINEA", "Limite", i.LimiteTipoLinea);
    i.FileTratteggi = leggi.Testo("TRATTEGGIO", "Nome", Programma.CartellaTipi + "TRATTI.PAT");
    leggi("TRATTEGGIO", "Scala", i.ScalaTratteggio);
    leggi("TRATTEGGIO", "Limite", i.LimiteTratteggio);
    i.FileFonte = leggi.Testo("FONTE", "Nome", Programma.CartellaTipi + "TXT.FNT");
    leggi("CERCHIO", "Precisione", i.PrecisioneCerchi);
    i.PrecisionePolilineeCurve = leggi.Byte("ARROTONDAPOLY", "PolyPrecis", i.PrecisionePolilineeCurve);
    leggi("ARROTONDAPOLY", "PolyArrotond", i.ArrotondamentoPolilinee);
    leggi("PUNTOTESTI", "Disegnare", i.PuntoInserimentoTesti);
    leggi("IMAGE", "ImageOptimizer", i.OttimizzaImmagini);
}

ConvenzioneAngoli LeggiConvenzioneAngoli(const Lettore& leggi)
{
    const int formato = leggi.Byte("UNITAMISURA", "FormatoAngoli", 1);
    return {.UnitaAngoli = formato < std::ssize(FattoriUnitaAngoli) ? FattoriUnitaAngoli[formato]
                                                                    : Impostazioni.Angoli.UnitaAngoli,
            .DirezioneAngoli = leggi.Byte("UNITAMISURA", "DirezioneAngoli", 0),
            .SensoAngoli = leggi.Byte("UNITAMISURA", "SensoAngoli", 0)};
}

void LeggiUnita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    i.Angoli = LeggiConvenzioneAngoli(leggi);
    i.DecimaliAngoli = leggi.Byte("ANGOLI", "Precisione", i.DecimaliAngoli);

    i.DecimaliCoordinate = leggi.Byte("COORDINATE", "Precisione", i.DecimaliCoordinate);
    const QString numero = "%." + QString::number(i.DecimaliCoordinate) + 'f';
    i.FormatoCoordinate = leggi.Testo("COORDINATE", "Formato", numero + " , " + numero);
    i.OrdineCoordinate = leggi.Byte("COORDINATE", "Tipo", 0) == 0 ? OrdineAssi::EstNord : OrdineAssi::NordEst;
    leggi("QUOTA", "Default", i.QuotaDefault);
    leggi("ENVIROMENT", "DivisionBy0", i.DivisionePerZero);
}

void LeggiModalita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    leggi("AUTOSAVE", "Abilitato", i.SalvataggioAutomatico);
    i.IntervalloSalvataggio = leggi.Byte("AUTOSAVE", "Intervallo", i.IntervalloSalvataggio);
    leggi("AUTOSAVE", "Progressivo", i.SalvataggioProgressivo);
    leggi("ZOOM", "Incremento", i.FattoreZoom);
    // As the preferences ask: a factor of 1 or less would not zoom, or would zoom the other way.
    if (!(i.FattoreZoom > 1))
        i.FattoreZoom = ImpostazioniDisegno{}.FattoreZoom;
    leggi("SFONDO", "Colore", i.ColoreSfondo);
    leggi("PUNTO_CONTROLLO", "Colore", i.ColorePuntoControllo);
    i.ModoRigenerazione = leggi.Byte("VARIE", "Rigenera", i.ModoRigenerazione);
    leggi("CURSOREACAD", "Attivare", i.CursoreATuttoSchermo);
    leggi("BOZZA", "Attivata", i.ModoBozza);
    leggi("ORTO", "Attivata", i.ModoOrto);
}

void LeggiGriglia(const Lettore& leggi, ImpostazioniDisegno& i)
{
    leggi("GRIGLIA", "Attivata", i.GrigliaAttiva);
    leggi("GRIGLIA", "xMin", i.LimitiGriglia.Min.X);
    leggi("GRIGLIA", "yMin", i.LimitiGriglia.Min.Y);
    leggi("GRIGLIA", "xMax", i.LimitiGriglia.Max.X);
    leggi("GRIGLIA", "yMax", i.LimitiGriglia.Max.Y);
    leggi("GRIGLIA", "Passo", i.PassoGriglia);
    i.DirezioneGriglia = std::numeric_limits<double>::quiet_NaN();
    leggi("GRIGLIA", "Direzione", i.DirezioneGriglia);
    leggi("SNAP", "Attivata", i.SnapGriglia);
}

/// A grid that could show no dot, as the command refuses to set, is taken as none. One stored before its
/// direction was takes the axes along which its corners lie in order: the UCS's, else the world's.
void ControllaGriglia(ImpostazioniDisegno& i)
{
    const Rettangolo& angoli = i.LimitiGriglia;
    std::vector<double> direzioni{i.DirezioneGriglia};
    if (std::isnan(i.DirezioneGriglia)) {
        const double ucs = ConvertiAngolo(ConversioneAngolo::DaUtente, i.UcsParametri.Rotazione, i.Angoli);
        direzioni = i.UcsAttivo ? std::vector{ucs, 0.0} : std::vector{0.0, ucs};
    }
    const auto inOrdine = std::ranges::find_if(direzioni, [&](double direzione) {
        return std::isfinite(direzione) && AngoliInOrdine(angoli.Min, angoli.Max, direzione);
    });
    i.DirezioneGriglia = inOrdine == direzioni.end() ? 0 : *inOrdine;
    if (!(i.PassoGriglia > 0) || inOrdine == direzioni.end())
        i.PassoGriglia = 0;
}

void LeggiUcs(const Lettore& leggi, ImpostazioniDisegno& i)
{
    ParametriUcs& ucs = i.UcsParametri;
    leggi("UCS", "Attivata", i.UcsAttivo);
    leggi("UCS", "Rotazione", ucs.Rotazione);
    leggi("UCS", "xOrigine", ucs.Origine.X);
    leggi("UCS", "yOrigine", ucs.Origine.Y);
    leggi("UCS", "zOrigine", ucs.Origine.Z);
    for (const auto& [chiave, scala] :
         {std::pair{"xScala", &ucs.Scala.X}, {"yScala", &ucs.Scala.Y}, {"zScala", &ucs.Scala.Z}}) {
        leggi("UCS", chiave, *scala);
        // As the dialog asks, a scale is positive.
        if (!(*scala > 0))
            *scala = 1;
    }
}

void CaricaLibrerie()
{
    if (!Impostazioni.FileTipiLinea.isEmpty())
        CaricaFileTipiLinea(Impostazioni.FileTipiLinea, Database.ListaTipiLinea);
    if (!Impostazioni.FileTratteggi.isEmpty())
        CaricaFileTratteggi(Impostazioni.FileTratteggi);
    if (!Impostazioni.FileFonte.isEmpty())
        CaricaFileFonte(Impostazioni.FileFonte);
}

void AssegnaFonteStandard(const QString& preferita)
{
    for (const QString& nome : QStringList{preferita, "Arial", "Verdana", "Tahoma", "SansSerif", "Courier"})
        if (AssegnaFonteStile(nome, 0))
            return;
}

/// One bit for each comma-separated field that is exactly "1".
int MascheraDaCampi(const QString& campi)
{
    constexpr int Modi = 11;
    int maschera = 0;
    for (int i = 0; i < Modi; ++i)
        if (CampoStringa(campi, i + 1, ",") == "1")
            maschera |= 1 << i;
    return maschera;
}

bool Trascurabile(double valore)
{
    return !Impostazioni.DivisionePerZero && std::abs(valore) < TolleranzaGeometrica / 1000;
}

} // namespace

ConvenzioneAngoli ConvenzioneAngoliSalvata()
{
    return LeggiConvenzioneAngoli(Lettore());
}

void LeggiImpostazioniCAD()
{
    const Lettore leggi;
    ImpostazioniDisegno lette;
    LeggiAspettoEntita(leggi, lette);
    LeggiUnita(leggi, lette);
    LeggiModalita(leggi, lette);
    LeggiGriglia(leggi, lette);
    LeggiUcs(leggi, lette);
    ControllaGriglia(lette);
    static_cast<ImpostazioniDisegno&>(Impostazioni) = lette;

    AzzeraStatoComando();
    SvuotaPilaAnnulla();
    AzzeraDatabase();
    Vista.StoriaZoom.clear();
    Database.EstensioniDisegno = {FinestraVisibile(), 0, 0};
    CaricaLibrerie();
    AssegnaFonteStandard(leggi.Testo("TESTO", "Default", "ARIAL"));
    RigeneraDisegno();
}

void LeggiImpostazioniStrumenti()
{
    const Lettore leggi;
    ImpostazioniStrumenti i;
    i.BarreScorrimento = leggi.Byte("STRUMENTI", "Scroll", 1) == 1;
    leggi("VARIE", "TraspSel", i.SelezioneTrasparente);
    leggi("VARIE", "TraspSelTxtDim", i.MostraDimensioniSelezione);
    leggi("OSNAP", "ConPointer", i.ContrassegnoOsnap);
    leggi("OSNAP", "ColorPointer", i.ColoreContrassegno);
    i.DimensioneContrassegno = leggi.Byte("OSNAP", "DimPointer", i.DimensioneContrassegno);
    leggi("OSNAP", "CoordPointer", i.CoordinateContrassegno);
    leggi("OSNAP", "DescrPointer", i.DescrizioneContrassegno);
    leggi("OSNAP", "DefaultOsnap", i.OsnapPredefinito);
    i.MascheraOsnap = i.OsnapPredefinito ? 0 : MascheraDaCampi(leggi.Testo("OSNAP", "LastOsnap"));
    static_cast<ImpostazioniStrumenti&>(Impostazioni) = i;

    LeggiFileRecenti();
}

double DividiSicuro(double a, double b, double ripiego)
{
    return Trascurabile(b) || !std::isfinite(a / b) ? ripiego : a / b;
}

double MoltiplicaSicuro(double a, double b, double ripiego)
{
    return (Trascurabile(a) && Trascurabile(b)) || !std::isfinite(a * b) ? ripiego : a * b;
}

} // namespace korvine
