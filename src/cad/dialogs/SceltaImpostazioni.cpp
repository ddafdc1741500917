/*
 * Carries the choices of the settings dialogs into the running program and then to disk. For
 * points, angle units and object snaps the order is the same: the undo operation is registered
 * before the settings change, and the INI keys are written last, as one group whose outcome is
 * returned. The cursor style works by copying files instead, and registers no undo operation.
 */
#include "cad/dialogs/SceltaImpostazioni.h"

#include "cad/core/Annulla.h"
#include "cad/core/Programma.h"
#include "cad/core/Ucs.h"
#include "cad/core/Vista.h"
#include "cad/snapselect/Osnap.h"
#include "platform/Cursori.h"
#include "platform/File.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

// In the order of `StileCursore`, whose value is the index here.
constexpr const char* SuffissiCursore[] = {"_U", "_S", "_W"};

// "CROCE" with "_S" gives CROCE_S.CUR in the support folder; without a suffix it gives CROCE.CUR,
// the file in use.
QString FileCursore(const char* nome, const char* suffisso = "")
{
    return Programma.CartellaSupport + nome + suffisso + ".CUR";
}

} // namespace

Esito ApplicaStilePunto(int tipo, double dimensione)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaStilePunto));
    Impostazioni.TipoPunto = tipo;
    Impostazioni.DimensionePunto = dimensione;
    RigeneraDisegno();

    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviReale("PUNTO", "Scala", dimensione);
        ini.ScriviIntero("PUNTO", "Tipo", tipo);
    });
}

// Compares within a tolerance, as the factors are floating-point numbers, and gives the first that
// matches.
int FormatoAngoli(double fattore)
{
    for (int formato = 0; formato < std::ssize(FattoriUnitaAngoli); ++formato)
        if (QuasiZero(fattore - FattoriUnitaAngoli[formato]))
            return formato;
    return -1;
}

Esito ApplicaUnitaMisura(const ConvenzioneAngoli& angoli)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaUnita));
    ImpostaConvenzioneAngoli(angoli);

    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        // A factor outside the table has no index to store, so the key keeps its old value while
        // the others are written.
        if (const int formato = FormatoAngoli(angoli.UnitaAngoli); formato >= 0)
            ini.ScriviIntero("UNITAMISURA", "FormatoAngoli", formato);
        ini.ScriviIntero("UNITAMISURA", "DirezioneAngoli", angoli.DirezioneAngoli);
        ini.ScriviIntero("UNITAMISURA", "SensoAngoli", angoli.SensoAngoli);
        ini.ScriviReale("UCS", "Rotazione", Impostazioni.UcsParametri.Rotazione);
    });
}

Esito ApplicaImpostazioniOsnap(const ImpostazioniCAD& scelte)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaOsnap));
    // Copied member by member, so that whatever else `scelte` holds stays out of the settings.
    Impostazioni.ApertureOsnap = scelte.ApertureOsnap;
    Impostazioni.OsnapQuotaReale = scelte.OsnapQuotaReale;
    Impostazioni.ContrassegnoOsnap = scelte.ContrassegnoOsnap;
    Impostazioni.ColoreContrassegno = scelte.ColoreContrassegno;
    Impostazioni.DimensioneContrassegno = scelte.DimensioneContrassegno;
    Impostazioni.CoordinateContrassegno = scelte.CoordinateContrassegno;
    Impostazioni.DescrizioneContrassegno = scelte.DescrizioneContrassegno;
    Impostazioni.OsnapPredefinito = scelte.OsnapPredefinito;
    // The modes go through a function of their own, and its failure ends the call before the keys
    // below are written.
    if (const Esito esito = ImpostaModiOsnap(scelte.MascheraOsnap); !esito)
        return esito;

    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviBooleano("OSNAP", "ConPointer", scelte.ContrassegnoOsnap);
        ini.ScriviIntero("OSNAP", "ColorPointer", scelte.ColoreContrassegno);
        ini.ScriviIntero("OSNAP", "DimPointer", scelte.DimensioneContrassegno);
        ini.ScriviBooleano("OSNAP", "CoordPointer", scelte.CoordinateContrassegno);
        ini.ScriviBooleano("OSNAP", "DescrPointer", scelte.DescrizioneContrassegno);
        ini.ScriviBooleano("OSNAP", "DefaultOsnap", scelte.OsnapPredefinito);
    });
}

// Looks for the CROCE file in each of the three styles; the other cursor names are not checked.
bool EsistonoStiliCursore()
{
    return std::ranges::all_of(SuffissiCursore,
                               [](const char* suffisso) { return EsisteFile(FileCursore("CROCE", suffisso)); });
}

Esito ApplicaStileCursore(StileCursore stile)
{
    // Raised before the copying, so that it counts even when a later copy fails and some files
    // have already been replaced.
    ++RevisioneCursori;
    const char* suffisso = SuffissiCursore[static_cast<int>(stile)];
    for (const char* nome : {"CROCE", "CROCE1", "CROCE2", "LISTA", "CROCEA", "CROCE1A", "CROCE2A"})
        if (const Esito esito = CopiaFile(FileCursore(nome, suffisso), FileCursore(nome)); !esito)
            return esito;
    return {};
}

} // namespace korvine
