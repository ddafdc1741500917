/*
 * Fills the global Impostazioni from CAD.INI and starts an empty drawing with the result. The
 * section readers share one Lettore and write to a local struct that begins with the defaults; it
 * replaces the drawing half of the global once the grid has been checked against the units and the
 * UCS. The command state, undo and database are reset next, and then the libraries are loaded by
 * the names now in the global. Tool settings are read by a separate call that leaves the drawing
 * alone. The arithmetic helpers at the end consult DivisionePerZero in the same global.
 */
#include "cad/core/Impostazioni.h"

#include "cad/core/Annulla.h"
#include "cad/core/FileRecenti.h"
#include "cad/core/Librerie.h"
#include "cad/core/LimitiImpostazioni.h"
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

/// Reads keys over values that hold their defaults. A number must lie in the range that its dialog allows, or the
/// default stays: the file can hold nothing that the dialogs would refuse.
class Lettore {
public:
    void operator()(const char* sezione, const char* chiave, bool& valore) const
    {
        valore = m_ini.LeggiBooleano(sezione, chiave, valore);
    }
    void operator()(const char* sezione, const char* chiave, int& valore, const Intervallo& limiti) const
    {
        valore = LeggiNelIntervallo(m_ini, sezione, chiave, valore, limiti);
    }
    void operator()(const char* sezione, const char* chiave, double& valore, const Intervallo& limiti) const
    {
        valore = LeggiNelIntervallo(m_ini, sezione, chiave, valore, limiti);
    }
    // For a number that is not stored as read but picks an entry, an enumerator or a colour, so
    // the default is passed in and the result returned.
    int Intero(const char* sezione, const char* chiave, int predefinito, const Intervallo& limiti) const
    {
        return LeggiNelIntervallo(m_ini, sezione, chiave, predefinito, limiti);
    }
    QString Testo(const char* sezione, const char* chiave, const QString& predefinito = {}) const
    {
        return m_ini.LeggiTesto(sezione, chiave, predefinito);
    }

private:
    FileIni m_ini = IniCAD();
};

void LeggiAspettoEntita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    leggi("PUNTO", "Tipo", i.TipoPunto, Limiti::TipoPunto);
    // The range alone lets through values that are not point types. By now the member holds the
    // refused number, so the default comes from a fresh ImpostazioniDisegno.
    if (!TipoPuntoAmmesso(i.TipoPunto))
        i.TipoPunto = ImpostazioniDisegno{}.TipoPunto;
    leggi("PUNTO", "Scala", i.DimensionePunto, Limiti::DimensionePunto);
    if (!DimensionePuntoAmmessa(i.DimensionePunto))
        i.DimensionePunto = ImpostazioniDisegno{}.DimensionePunto;
    // The three library names default to files in Programma.CartellaTipi, which must be set before
    // the settings are read.
    i.FileTipiLinea = leggi.Testo("TIPOLINEA", "Nome", Programma.CartellaTipi + "LINEE.LIN");
    leggi("TIPOLINEA", "Scala", i.ScalaTipoLinea, Limiti::Scala);
    leggi("TIPOLINEA", "Limite", i.LimiteTipoLinea, Limiti::LimiteTipoLinea);
    i.FileTratteggi = leggi.Testo("TRATTEGGIO", "Nome", Programma.CartellaTipi + "TRATTI.PAT");
    leggi("TRATTEGGIO", "Scala", i.ScalaTratteggio, Limiti::Scala);
    leggi("TRATTEGGIO", "Limite", i.LimiteTratteggio, Limiti::LimiteTratteggio);
    i.FileFonte = leggi.Testo("FONTE", "Nome", Programma.CartellaTipi + "TXT.FNT");
    leggi("CERCHIO", "Precisione", i.PrecisioneCerchi, Limiti::PrecisioneCerchi);
    leggi("ARROTONDAPOLY", "PolyPrecis", i.PrecisionePolilineeCurve, Limiti::PrecisionePolilineeCurve);
    leggi("ARROTONDAPOLY", "PolyArrotond", i.ArrotondamentoPolilinee, Limiti::ArrotondamentoPolilinee);
    leggi("PUNTOTESTI", "Disegnare", i.PuntoInserimentoTesti);
    leggi("IMAGE", "ImageOptimizer", i.OttimizzaImmagini, Interi(0));
}

ConvenzioneAngoli LeggiConvenzioneAngoli(const Lettore& leggi)
{
    const int formato = leggi.Intero("UNITAMISURA", "FormatoAngoli", 1, Interi(0));
    // The number is an index into FattoriUnitaAngoli: 2 gives PiGreco / 180, and the default 1
    // gives radians. From 3 on it is past the table, and the unit comes from the global, which
    // still holds the drawing in use because the new settings are not copied there yet.
    return {.UnitaAngoli = formato < std::ssize(FattoriUnitaAngoli) ? FattoriUnitaAngoli[formato]
                                                                    : Impostazioni.Angoli.UnitaAngoli,
            .DirezioneAngoli = leggi.Intero("UNITAMISURA", "DirezioneAngoli", 0, Limiti::DirezioneAngoli),
            .SensoAngoli = leggi.Intero("UNITAMISURA", "SensoAngoli", 0, Limiti::Scelta)};
}

void LeggiUnita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    i.Angoli = LeggiConvenzioneAngoli(leggi);
    leggi("ANGOLI", "Precisione", i.DecimaliAngoli, Limiti::DecimaliAngoli);

    leggi("COORDINATE", "Precisione", i.DecimaliCoordinate, Limiti::DecimaliCoordinate);
    // Needs the precision read just above: 4 decimals make the default format "%.4f , %.4f".
    const QString numero = "%." + QString::number(i.DecimaliCoordinate) + 'f';
    i.FormatoCoordinate = leggi.Testo("COORDINATE", "Formato", numero + " , " + numero);
    i.OrdineCoordinate =
        leggi.Intero("COORDINATE", "Tipo", 0, Limiti::Scelta) == 0 ? OrdineAssi::EstNord : OrdineAssi::NordEst;
    leggi("QUOTA", "Default", i.QuotaDefault, QualsiasiNumero);
    leggi("ENVIROMENT", "DivisionBy0", i.DivisionePerZero);
}

void LeggiModalita(const Lettore& leggi, ImpostazioniDisegno& i)
{
    leggi("AUTOSAVE", "Abilitato", i.SalvataggioAutomatico);
    leggi("AUTOSAVE", "Intervallo", i.IntervalloSalvataggio, Limiti::IntervalloSalvataggio);
    leggi("AUTOSAVE", "Progressivo", i.SalvataggioProgressivo);
    leggi("ZOOM", "Incremento", i.FattoreZoom, Limiti::FattoreZoom);
    // Two tests: the number must be a colour value, then one of the listed backgrounds. Both uses
    // of i.ColoreSfondo on the right are evaluated before the assignment, so they still see the
    // default.
    i.ColoreSfondo =
        UnoDi(leggi.Intero("SFONDO", "Colore", i.ColoreSfondo, Limiti::ValoreColore), ColoriSfondo, i.ColoreSfondo);
    i.ColorePuntoControllo =
        UnoDi(leggi.Intero("PUNTO_CONTROLLO", "Colore", i.ColorePuntoControllo, Limiti::ValoreColore),
              ColoriPuntoControllo, i.ColorePuntoControllo);
    leggi("VARIE", "Rigenera", i.ModoRigenerazione, Limiti::Scelta);
    leggi("CURSOREACAD", "Attivare", i.CursoreATuttoSchermo);
    leggi("BOZZA", "Attivata", i.ModoBozza);
    leggi("ORTO", "Attivata", i.ModoOrto);
}

void LeggiGriglia(const Lettore& leggi, ImpostazioniDisegno& i)
{
    leggi("GRIGLIA", "Attivata", i.GrigliaAttiva);
    leggi("GRIGLIA", "xMin", i.LimitiGriglia.Min.X, QualsiasiNumero);
    leggi("GRIGLIA", "yMin", i.LimitiGriglia.Min.Y, QualsiasiNumero);
    leggi("GRIGLIA", "xMax", i.LimitiGriglia.Max.X, QualsiasiNumero);
    leggi("GRIGLIA", "yMax", i.LimitiGriglia.Max.Y, QualsiasiNumero);
    leggi("GRIGLIA", "Passo", i.PassoGriglia, Limiti::Scala);
    // NaN stands for a missing key, so that ControllaGriglia can tell it from a stored direction
    // of 0, which is the member's ordinary default.
    i.DirezioneGriglia = std::numeric_limits<double>::quiet_NaN();
    leggi("GRIGLIA", "Direzione", i.DirezioneGriglia, QualsiasiNumero);
    leggi("SNAP", "Attivata", i.SnapGriglia);
}

/// A grid that could show no dot, as the command refuses to set, is taken as none. One stored before its
/// direction was takes the axes along which its corners lie in order: the UCS's, else the world's.
void ControllaGriglia(ImpostazioniDisegno& i)
{
    const Rettangolo& angoli = i.LimitiGriglia;
    // A stored direction is the one candidate; it is not replaced by another if the corners are
    // out of order along it.
    std::vector<double> direzioni{i.DirezioneGriglia};
    if (std::isnan(i.DirezioneGriglia)) {
        // The rotation is kept in the user's convention, so both LeggiUnita and LeggiUcs must have
        // run before this check.
        const double ucs = ConvertiAngolo(ConversioneAngolo::DaUtente, i.UcsParametri.Rotazione, i.Angoli);
        // The first candidate that fits wins: with the UCS on its axes are tried before the
        // world's, with it off the world's come first.
        direzioni = i.UcsAttivo ? std::vector{ucs, 0.0} : std::vector{0.0, ucs};
    }
    const auto inOrdine = std::ranges::find_if(direzioni, [&](double direzione) {
        return std::isfinite(direzione) && AngoliInOrdine(angoli.Min, angoli.Max, direzione);
    });
    // Without a usable direction both values become 0, which leaves no NaN in the settings.
    i.DirezioneGriglia = inOrdine == direzioni.end() ? 0 : *inOrdine;
    // Step 0 means no grid. The negated comparison also catches a NaN step, which "<= 0" would let
    // through.
    if (!(i.PassoGriglia > 0) || inOrdine == direzioni.end())
        i.PassoGriglia = 0;
}

void LeggiUcs(const Lettore& leggi, ImpostazioniDisegno& i)
{
    ParametriUcs& ucs = i.UcsParametri;
    leggi("UCS", "Attivata", i.UcsAttivo);
    leggi("UCS", "Rotazione", ucs.Rotazione, Limiti::RotazioneUcs);
    leggi("UCS", "xOrigine", ucs.Origine.X, QualsiasiNumero);
    leggi("UCS", "yOrigine", ucs.Origine.Y, QualsiasiNumero);
    leggi("UCS", "zOrigine", ucs.Origine.Z, QualsiasiNumero);
    leggi("UCS", "xScala", ucs.Scala.X, Limiti::Scala);
    leggi("UCS", "yScala", ucs.Scala.Y, Limiti::Scala);
    leggi("UCS", "zScala", ucs.Scala.Z, Limiti::Scala);
}

// Takes the names from the global, not from the struct being read, so it must follow the copy into
// Impostazioni. An empty name skips that library.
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
    // Stops at the first name that AssegnaFonteStile accepts for style 0. If it accepts none, the
    // function returns without reporting it.
    for (const QString& nome : QStringList{preferita, "Arial", "Verdana", "Tahoma", "SansSerif", "Courier"})
        if (AssegnaFonteStile(nome, 0))
            return;
}

/// One bit for each comma-separated field that is exactly "1".
int MascheraDaCampi(const QString& campi)
{
    constexpr int Modi = 11;
    int maschera = 0;
    // CampoStringa is asked for fields from 1 while bits count from 0: "1,0,1" sets bits 0 and 2
    // and gives 5, which is OsnapNodo with OsnapMedio.
    for (int i = 0; i < Modi; ++i)
        if (CampoStringa(campi, i + 1, ",") == "1")
            maschera |= 1 << i;
    return maschera;
}

// With DivisionePerZero set no value counts as negligible, and the callers are left with their
// test for a finite result.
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
    // A local copy keeps the settings in use intact while the file is read, which
    // LeggiConvenzioneAngoli relies on for its fallback unit.
    ImpostazioniDisegno lette;
    LeggiAspettoEntita(leggi, lette);
    LeggiUnita(leggi, lette);
    LeggiModalita(leggi, lette);
    LeggiGriglia(leggi, lette);
    LeggiUcs(leggi, lette);
    ControllaGriglia(lette);
    // The cast limits the assignment to the drawing base; the tool settings in the same object
    // keep their values.
    static_cast<ImpostazioniDisegno&>(Impostazioni) = lette;

    AzzeraStatoComando();
    SvuotaPilaAnnulla();
    AzzeraDatabase();
    Vista.StoriaZoom.clear();
    // With no entities yet, the extents start as the visible window.
    Database.EstensioniDisegno = {FinestraVisibile(), 0, 0};
    // Line types are loaded into the database, so this comes after its reset.
    CaricaLibrerie();
    AssegnaFonteStandard(leggi.Testo("TESTO", "Default", "ARIAL"));
    RigeneraDisegno();
}

void LeggiImpostazioniStrumenti()
{
    const Lettore leggi;
    ImpostazioniStrumenti i;
    // Exactly 1 shows the bars; 0, 2 or more hides them.
    i.BarreScorrimento = leggi.Intero("STRUMENTI", "Scroll", 1, Interi(0)) == 1;
    leggi("VARIE", "TraspSel", i.SelezioneTrasparente);
    leggi("VARIE", "TraspSelTxtDim", i.MostraDimensioniSelezione);
    leggi("OSNAP", "ConPointer", i.ContrassegnoOsnap);
    leggi("OSNAP", "ColorPointer", i.ColoreContrassegno, Limiti::ValoreColore);
    leggi("OSNAP", "DimPointer", i.DimensioneContrassegno, Limiti::DimensioneContrassegno);
    leggi("OSNAP", "CoordPointer", i.CoordinateContrassegno);
    leggi("OSNAP", "DescrPointer", i.DescrizioneContrassegno);
    leggi("OSNAP", "DefaultOsnap", i.OsnapPredefinito);
    // With OsnapPredefinito set, LastOsnap is not consulted and the session starts with an empty
    // mask.
    i.MascheraOsnap = i.OsnapPredefinito ? 0 : MascheraDaCampi(leggi.Testo("OSNAP", "LastOsnap"));
    static_cast<ImpostazioniStrumenti&>(Impostazioni) = i;

    LeggiFileRecenti();
}

double DividiSicuro(double a, double b, double ripiego)
{
    // The size of b is tested first, so a negligible divisor is not divided by. With
    // DivisionePerZero set, 1 / 0 is still worked out as infinite and 0 / 0 as NaN, and both give
    // `ripiego`.
    return Trascurabile(b) || !std::isfinite(a / b) ? ripiego : a / b;
}

double MoltiplicaSicuro(double a, double b, double ripiego)
{
    // One small factor is not enough: 0 × 5 gives 0, while 0 × 0 gives `ripiego` unless
    // DivisionePerZero is set. An overflow to infinity gives it in either case.
    return (Trascurabile(a) && Trascurabile(b)) || !std::isfinite(a * b) ? ripiego : a * b;
}

} // namespace korvine
