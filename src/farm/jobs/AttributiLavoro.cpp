/*
 * Reads and writes what the jobs archive, a job's own ini file and the program settings hold about
 * a job. Colour, import type and areas pass through the archive record; the coordinate setting
 * lies in section "POS" of the job's file, and the default grid in "General" of the program's.
 * Both grids are read by one routine, which turns an invalid zone into -1. The text form of a grid
 * is built and parsed here too, and the question to the user repeats that parsing until the zone
 * is valid.
 */
#include "farm/jobs/AttributiLavoro.h"

#include "cad/core/Azioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

// A job that is not in the archive gives a default record, so the callers read empty texts and
// blank measures without testing for absence.
SchedaLavoro SchedaOVuota(const QString& lavoro = Lavoro.LavoroCorrente)
{
    return LeggiSchedaLavoro(lavoro).value_or(SchedaLavoro());
}

// Text that is no number becomes NaN, which carries through any sum made with it and so cannot
// pass for a real 0.
SuperficiLavoro SuperficiDi(const SchedaLavoro& scheda)
{
    return {.Piana = MisuraArchivio(scheda.SuperficiePiana).value_or(NAN),
            .Inclinata = MisuraArchivio(scheda.SuperficieInclinata).value_or(NAN),
            .Perimetro = MisuraArchivio(scheda.Perimetro).value_or(NAN)};
}

} // namespace

std::optional<double> MisuraArchivio(const QString& testo)
{
    // The blank test comes first, so that blank text counts as 0 whatever `LeggiReale` makes of
    // it.
    return VistaSenzaSpazi(testo).isEmpty() ? std::optional(0.0) : LeggiReale(testo);
}

Colore LeggiColoreLavoro()
{
    const auto scheda = LeggiSchedaLavoro();
    // The test is whether a colour is stored, not its value: black is 0x000000 and counts as set.
    if (scheda && scheda->ColorePlanimetria)
        return *scheda->ColorePlanimetria;
    // Only a job found in the archive has the default stored. The outcome is dropped, because the
    // caller gets the same colour whether or not the write worked.
    if (scheda)
        std::ignore = ModificaSchedaLavoro(Lavoro.LavoroCorrente,
                                           [](SchedaLavoro& s) { s.ColorePlanimetria = ColoreLavoroPredefinito; });
    return ColoreLavoroPredefinito;
}

void ScriviColoreLavoro(Colore colore)
{
    RiuscitoOAvvisa(
        ModificaSchedaLavoro(Lavoro.LavoroCorrente, [&](SchedaLavoro& scheda) { scheda.ColorePlanimetria = colore; }));
}

QString NomeColore(Colore colore)
{
    // Red is the low byte and blue the high one, so 0x0000FF is red. The table is built once and
    // keeps the untranslated texts; the translation is made at each call.
    static const std::map<Colore, const char*> nomi{
        {0x000000, Frase("Nero")},         {0x0000FF, Frase("Rosso")},         {0x008000, Frase("Verde scuro")},
        {0x00FF00, Frase("Verde chiaro")}, {0x00FFFF, Frase("Giallo")},        {0x424242, Frase("Grigio scuro")},
        {0x808080, Frase("Grigio ")},      {0xC0C0C0, Frase("Grigio chiaro")}, {0xFF0000, Frase("Blu")},
        {0xFF00FF, Frase("Viola")},        {0xFFFF00, Frase("Ciano")},         {0xFFFFFF, Frase("Bianco")}};
    return nomi.contains(colore) ? TraduciPerModulo(nomi.at(colore)) : Format("$%.8x", quint32(colore));
}

Colore VariaColore(Colore colore)
{
    // Each channel moves by 48 on its own, and the threshold keeps it within 0 to 255: 176 rises
    // to 224, 177 falls to 129. The default green 0x008000 becomes 0x30B030.
    const auto varia = [](int canale) { return canale >= 177 ? canale - 48 : canale + 48; };
    return ColoreRgb(varia(Rosso(colore)), varia(Verde(colore)), varia(Blu(colore)));
}

QString LeggiTipoImportLavoro()
{
    return SchedaOVuota().TipoImport;
}

Esito ScriviTipoImportLavoro(const QString& codice)
{
    const Risultato<bool> scritto =
        ModificaSchedaLavoro(Lavoro.LavoroCorrente, [&](SchedaLavoro& scheda) { scheda.TipoImport = codice; });
    // Read back from the archive rather than copied from `codice`, so that after a failed write
    // the value in memory is still the stored one.
    Lavoro.TipoImportLavoro = LeggiTipoImportLavoro();
    return scritto ? Esito() : Errore(scritto.Motivo());
}

bool TipoDaGuida(const QString& codice)
{
    // The match is exact, capitals included: "pt" is not a guidance type.
    return codice == u"PT" || codice == u"PTA" || codice == u"AUTO" || codice == u"MP";
}

bool LavoroDaGuida()
{
    return TipoDaGuida(LeggiTipoImportLavoro());
}

Colore ColoreTipoImport(const QString& codice)
{
    static const QHash<QString, Colore> colori{{"KCE", 0xC0FFFF}, {"VXG", 0xFFFFC0},  {"PT", 0xC0FFC0},
                                               {"PTA", 0xC0FFD0}, {"AUTO", 0xC0FFD0}, {"MP", 0xFFC0C0},
                                               {"GM", 0xC0C0FF},  {"GPS", 0xFFC0FF}};
    // The keys are in capitals, so the code is trimmed and raised before the lookup. One that is
    // not in the table, such as the empty code of a job made by hand, gives white.
    return colori.value(ConvertiMaiuscolo(TagliaSpazi(codice)), Bianco);
}

void AggiornaMenuTipoLavoro()
{
    // The menus drop by themselves the separators that this leaves without items.
    const bool visibili = !LavoroDaGuida();
    // Each item's condition returns a copy of the value computed above, so this must run again
    // whenever the current job or its type changes.
    for (const char* voce : {"IMPORTADAFILESHAPE1", "ESPORTAFILESHAPESHP1", "DisegnaArea1", "PUNTODAGRAFICA1",
                             "PUNTISUPOLILINEA2", "CANCELLAPUNTODAGRAFICA1", "CANCELLAPUNTIDAGRAFICA1", "ZOOMPUNTO1",
                             "CREACONTORNI1", "EDITCONTORNIEVINCOLI1", "ZOOMCONTORNO1"})
        MostraVoceSe(voce, [visibili] { return visibili; });
}

SuperficiLavoro LeggiSuperficiLavoro(const QString& lavoro)
{
    return SuperficiDi(SchedaOVuota(lavoro));
}

DatiGeneraliLavoro LeggiDatiGeneraliLavoro()
{
    const SchedaLavoro scheda = SchedaOVuota();
    return {scheda.Nome, scheda.Descrizione, scheda.Data, SuperficiDi(scheda)};
}

QString LeggiTitoloLavoro()
{
    const SchedaLavoro scheda = SchedaOVuota();
    QStringList voci{scheda.Descrizione, scheda.Data};
    // A null text equals an empty one, so this drops whichever part is blank: a job with only a
    // date gives name and date, with no gap between them.
    voci.removeAll(QString());
    return voci.isEmpty() ? QString() : scheda.Nome + "  " + voci.join("  ");
}

FileIni IniLavoro(const QString& lavoro)
{
    return FileIni(FileLavoro(FileDi::Info, lavoro));
}

namespace {

constexpr const char* EmisferoSud = "S";
constexpr const char* EmisferoNord = "N";

// Anything but an S counts as north. `EmisferoValido` is what tells a stored N from a missing or
// meaningless letter.
bool Meridionale(const QString& emisfero)
{
    return ConvertiMaiuscolo(TagliaSpazi(emisfero)) == EmisferoSud;
}

bool EmisferoValido(const QString& emisfero)
{
    const QString lettera = ConvertiMaiuscolo(TagliaSpazi(emisfero));
    return lettera == EmisferoSud || lettera == EmisferoNord;
}

/// A file may hold any number: one that names no zone leaves the grid unknown, as if it were not there.
FusoUTM LeggiFuso(const FileIni& ini, const char* sezione, const char* zona, const char* emisfero)
{
    // `ZonaValida` has the last word on the number read, so the zone that leaves here is either
    // valid or -1. The hemisphere is read in both cases.
    const int letta = LeggiNelIntervallo(ini, sezione, zona, -1, Interi(1, 60));
    return {ZonaValida(letta) ? letta : -1, Meridionale(ini.LeggiTesto(sezione, emisfero))};
}

void ScriviFuso(FileIni& ini, const FusoUTM& fuso)
{
    // The hemisphere is written even when the zone goes down as -1, so `EmisferoNotoLavoro` is
    // true after this for a job without a zone too.
    ini.ScriviIntero("POS", "UTMZone", ZonaValida(fuso.Zona) ? fuso.Zona : -1);
    ini.ScriviTesto("POS", "Hemisphere", fuso.Sud ? EmisferoSud : EmisferoNord);
}

} // namespace

Esito ScriviPosizioneLavoro(const PosizioneLavoro& posizione, bool conZona)
{
    // The default goes first, and a failure there returns before the job's file is touched. An
    // invalid zone is no failure: the default is skipped and the job's own entries are still
    // written.
    if (conZona)
        if (const Esito predefinito = ScriviFusoPredefinito({posizione.Zona, posizione.Sud}); !predefinito)
            return predefinito;
    FileIni ini = IniLavoro();
    return ini.Raggruppa([&] {
        if (conZona)
            ScriviFuso(ini, {posizione.Zona, posizione.Sud});
        ini.ScriviTesto("POS", "CoordType", posizione.TipoCoordinate);
        ini.ScriviIntero("POS", "BaseType", posizione.TipoBase);
        // The keys count from 1: `Base[0]` goes to "BaseVal1" and `Base[2]` to "BaseVal3".
        for (std::size_t i = 0; i < posizione.Base.size(); ++i)
            ini.ScriviTesto("POS", Format("BaseVal%d", i + 1), TestoDecimali(posizione.Base[i], 3));
    });
}

FusoUTM LeggiFusoLavoro(const QString& lavoro)
{
    return LeggiFuso(IniLavoro(lavoro), "POS", "UTMZone", "Hemisphere");
}

bool EmisferoNotoLavoro(const QString& lavoro)
{
    return EmisferoValido(IniLavoro(lavoro).LeggiTesto("POS", "Hemisphere"));
}

Esito ScriviFusoLavoro(const FusoUTM& fuso)
{
    FileIni ini = IniLavoro();
    return ini.Raggruppa([&] { ScriviFuso(ini, fuso); });
}

FusoUTM FusoPredefinito()
{
    return LeggiFuso(IniProgramma(), "General", "DefaultUTMZone", "DefaultHemisphere");
}

Esito ScriviFusoPredefinito(const FusoUTM& fuso)
{
    // Skipping counts as success, so a job without a grid can be stored without wiping out the
    // default that other jobs start from.
    if (!ZonaValida(fuso.Zona))
        return {};
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviIntero("General", "DefaultUTMZone", fuso.Zona);
        ini.ScriviTesto("General", "DefaultHemisphere", fuso.Sud ? EmisferoSud : EmisferoNord);
    });
}

PosizioneLavoro LeggiPosizioneLavoro()
{
    // Never the grid last used: that is another job's, and a field exported or imported in it lies elsewhere.
    const FusoUTM fuso = LeggiFusoLavoro();
    // `TipoBase` and `Base` are not read and keep their initial zeros. Passing this result on to
    // `ScriviPosizioneLavoro` would store those zeros as the job's base.
    return {.TipoCoordinate = IniLavoro().LeggiTesto("POS", "CoordType"), .Zona = fuso.Zona, .Sud = fuso.Sud};
}

QString TestoFuso(const FusoUTM& fuso)
{
    if (!ZonaValida(fuso.Zona))
        return {};
    return QString::number(fuso.Zona) + (fuso.Sud ? EmisferoSud : "");
}

FusoUTM LeggiTestoFuso(const QString& testo)
{
    QString numero = ConvertiMaiuscolo(TagliaSpazi(testo));
    const bool sud = numero.endsWith(EmisferoSud);
    if (sud || numero.endsWith(EmisferoNord))
        numero.chop(1);
    // The second trim serves an answer such as "34 s", which leaves "34 " once its letter is cut.
    // The range is not checked here: "75" gives zone 75, which the caller must test.
    return {LeggiIntero(TagliaSpazi(numero)).value_or(0), sud};
}

QString SpiegazioneEmisfero()
{
    return TraduciStringa("Nell'emisfero sud, una S dopo il numero: 34S");
}

std::optional<FusoUTM> ChiediFusoUTM(const DomandaFuso& domanda)
{
    QString proposta = domanda.Predefinito;
    while (const std::optional<QString> risposta =
               ChiediValoreOAnnulla(domanda.Titolo, domanda.Richiesta + u'\n' + SpiegazioneEmisfero(), proposta)) {
        FusoUTM fuso = LeggiTestoFuso(*risposta);
        // Widened to 64 bits first, since the lowest int has no positive counterpart. The cap at
        // 61 fits an int and is still out of range: "-33" gives 33, while "-75" gives 61 and is
        // refused.
        if (domanda.SenzaSegno)
            fuso.Zona = int(std::min(std::abs(qint64(fuso.Zona)), 61LL));
        if (ZonaValida(fuso.Zona))
            return fuso;
        MostraErrore(TraduciStringa("Il fuso deve essere compreso tra 1 e 60"));
        // The next question starts from the refused answer, so that the user can correct it.
        proposta = *risposta;
    }
    return std::nullopt;
}

} // namespace korvine
