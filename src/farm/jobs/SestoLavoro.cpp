/*
 * Stores a job's layout points and the settings behind them as one change, although they live in
 * different files. The settings first go to a provisional section together with a fingerprint of
 * the expected points; once the points are in the table, that section replaces the final one.
 * `CompletaSestoInSospeso` finds a provisional section that was left behind and compares its
 * fingerprint with the table, to promote the section or drop it.
 */
#include "farm/jobs/SestoLavoro.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/CampiDelimitati.h"
#include "platform/Conversioni.h"
#include "platform/Tentativi.h"

namespace korvine {
namespace {

/// The new settings, while their points are being stored.
constexpr const char* SezioneInSospeso = "SESTO_NUOVO";
constexpr const char* ChiaveCampioni = "Punti";
constexpr std::size_t NumeroCampioni = 16;
/// Further than a table's rounding can move a point.
constexpr double TolleranzaCampioni = 0.01;

bool DelSesto(const PuntoLavoro& punto)
{
    return punto.Gruppo == GruppoPunto::SestoAutomatico;
}

/// How many points, then the name and place of a few spread over them, the last one too: what tells the points of one
/// layout from those of another.
QString Campioni(const std::vector<const PuntoLavoro*>& punti)
{
    QStringList campi{QString::number(punti.size())};
    // The bound is inclusive, which gives 17 samples: 33 points are sampled at 0, 2, 4 and so on
    // up to 32. With fewer than 17 points some indices repeat, which does no harm. No points at
    // all give just "0".
    for (std::size_t k = 0; k <= NumeroCampioni && !punti.empty(); ++k) {
        const std::size_t i = k * (punti.size() - 1) / NumeroCampioni;
        const PuntoLavoro& punto = *punti[i];
        campi << QString::number(i) << CampoTraVirgolette(punto.Nome, u"|") << TestoDecimali(punto.Posizione.X, 3)
              << TestoDecimali(punto.Posizione.Y, 3);
    }
    return campi.join(u'|');
}

bool CorrispondonoICampioni(const QString& campioni, const std::vector<const PuntoLavoro*>& punti)
{
    const QStringList campi = DividiCampiDelimitati(campioni, u'|');
    // On an empty list `value(0)` is an empty string, which equals no count, so a missing
    // fingerprint never matches. After the count come groups of four: index, name, X, Y.
    if (campi.value(0) != QString::number(punti.size()) || (campi.size() - 1) % 4 != 0)
        return false;
    for (qsizetype i = 1; i + 3 < campi.size(); i += 4) {
        const std::optional<int> indice = LeggiIntero(campi[i]);
        const std::optional<double> x = LeggiReale(campi[i + 2]);
        const std::optional<double> y = LeggiReale(campi[i + 3]);
        // The index comes from a file, so its range is checked before it selects a point.
        if (!indice || !x || !y || *indice < 0 || *indice >= std::ssize(punti))
            return false;
        const PuntoLavoro& punto = *punti[*indice];
        if (punto.Nome != campi[i + 1] || std::abs(punto.Posizione.X - *x) > TolleranzaCampioni ||
            std::abs(punto.Posizione.Y - *y) > TolleranzaCampioni)
            return false;
    }
    return true;
}

// The pointers refer to the caller's records, which must neither move nor die while the list is in
// use. Table order is kept, because a sample's index counts only the points of the layout.
std::vector<const PuntoLavoro*> PuntiDelSesto(std::span<const PuntoLavoro> punti)
{
    std::vector<const PuntoLavoro*> scelti;
    for (const PuntoLavoro& punto : punti)
        if (DelSesto(punto))
            scelti.push_back(&punto);
    return scelti;
}

/// Copies one section of the .kri over another, which loses whatever it held.
void CopiaSezione(FileIni& ini, const QString& da, const QString& a)
{
    // Without this, keys that the new settings do not write would survive from the old ones. The
    // fingerprint is left out of the copy, since it only has meaning while the change is pending.
    ini.EliminaSezione(a);
    for (const QString& chiave : ini.Chiavi(da))
        if (chiave != ChiaveCampioni)
            ini.ScriviTesto(a, chiave, ini.LeggiTesto(da, chiave));
}

} // namespace

bool EsisteSestoLavoro()
{
    return IniLavoro().EsisteSezione(SezioneSestoLavoro);
}

Esito SalvaSestoLavoro(std::span<const PuntoLavoro> nuovi, bool sostituisci, const ScritturaSesto& scrivi)
{
    std::vector<const PuntoLavoro*> attesi;
    for (const PuntoLavoro& punto : nuovi)
        attesi.push_back(&punto);
    return TuttoONiente({FileLavoro(FileDi::Punti), FileLavoro(FileDi::Info)}, [&]() -> Esito {
        FileIni ini = IniLavoro();
        const auto sospendi = [&] {
            Esigi(ini.Raggruppa([&] {
                ini.EliminaSezione(SezioneInSospeso);
                scrivi(ini, SezioneInSospeso);
                ini.ScriviTesto(SezioneInSospeso, ChiaveCampioni, Campioni(attesi));
            }));
        };
        Esito punti;
        if (sostituisci) {
            // The provisional section is written from inside the table's change: if that fails,
            // `Esigi` throws and the points stay as they were.
            punti = PuntiDelLavoro().Modifica([&](std::vector<PuntoLavoro>& tutti) {
                std::erase_if(tutti, DelSesto);
                tutti.insert(tutti.end(), nuovi.begin(), nuovi.end());
                sospendi();
            });
        } else {
            // An append offers no callback to write the section from, so it is written beforehand;
            // `Tenta` turns a throw into a result, and the points are added only after a success.
            punti = Tenta(sospendi);
            if (punti)
                punti = PuntiDelLavoro().Aggiungi(nuovi);
        }
        if (!punti)
            return punti;
        return ini.Raggruppa([&] {
            CopiaSezione(ini, SezioneInSospeso, SezioneSestoLavoro);
            ini.EliminaSezione(SezioneInSospeso);
        });
    });
}

// No points change here, so the section can be replaced directly in one group, without a
// provisional copy.
Esito ScriviSestoLavoro(const ScritturaSesto& scrivi)
{
    FileIni ini = IniLavoro();
    return ini.Raggruppa([&] {
        ini.EliminaSezione(SezioneSestoLavoro);
        scrivi(ini, SezioneSestoLavoro);
    });
}

void EliminaSestoLavoro(FileIni& ini)
{
    // A job with neither section is left unwritten. A pending section has to go too, or a later
    // completion could bring the settings back.
    if (!ini.EsisteSezione(SezioneSestoLavoro) && !ini.EsisteSezione(SezioneInSospeso))
        return;
    Esigi(ini.Raggruppa([&] {
        ini.EliminaSezione(SezioneSestoLavoro);
        ini.EliminaSezione(SezioneInSospeso);
    }));
}

Esito EliminaSestoLavoro()
{
    FileIni ini = IniLavoro();
    return Tenta([&] { EliminaSestoLavoro(ini); });
}

void CompletaSestoInSospeso()
{
    FileIni ini = IniLavoro();
    if (!ini.EsisteSezione(SezioneInSospeso))
        return;
    const Risultato<std::vector<PuntoLavoro>> punti = PuntiDelLavoro().Leggi();
    if (!punti)
        return; // asked again at the next start, or by the next change
    // Only the layout's points are compared, so edits to the job's other points do not make the
    // pending settings count as lost.
    const bool memorizzati =
        CorrispondonoICampioni(ini.LeggiTesto(SezioneInSospeso, ChiaveCampioni), PuntiDelSesto(*punti));
    RiuscitoOAvvisa(ini.Raggruppa([&] {
        if (memorizzati)
            CopiaSezione(ini, SezioneInSospeso, SezioneSestoLavoro);
        ini.EliminaSezione(SezioneInSospeso);
    }));
}

} // namespace korvine
