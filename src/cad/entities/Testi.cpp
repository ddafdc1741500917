/*
 * Converts between `Scritta` values and text records, appends the records to the drawing, and
 * paints or measures them. Creation runs through `CreaEntitaAttributo`, for plain texts too, which
 * builds the record, notes its height and then hands it over. Painting and measuring lay the
 * record out afresh with `FormaTesto`, so nothing is cached between calls. `DisegnaTesto` and
 * `BarraDiTesto` share `PercorriBarre`, which keeps their bars identical.
 */
#include "cad/entities/Testi.h"

#include "cad/core/Ucs.h"
#include "cad/entities/FormaTesto.h"
#include "cad/entities/Punti.h"

namespace korvine {
namespace {

constexpr double PixelSegnoInserimento = 3;

/// Calls `visita(barra)` for each line of a text too low to read.
void PercorriBarre(const FormaTesto& forma, double rotazione, auto visita)
{
    // Average letter width as a share of the height. Ten letters of a stroke font, 2 high with
    // width factor 1, give a bar 10 * 0.85 * 2 = 17 long.
    const double larghezzaMedia = forma.TrueType() ? 0.55 : 0.85;
    const Punto2D passo = Versore(rotazione) * (larghezzaMedia * forma.Altezza() * forma.FattoreLarghezza());
    forma.PercorriRighe([&](const QString& riga, Punto2D base) {
        visita(Segmento{base, base + passo * static_cast<double>(riga.size())});
    });
}

} // namespace

Scritta ScrittaDi(const InfoEntita& testo)
{
    return {testo.Contenuto, testo.Stile(), testo.P1, testo.RaggioAltezza, testo.Angolo1, testo.FattoreLarghezza};
}

Scritta ScrittaDi(const RigaTesto& riga, double quota)
{
    Scritta scritta{QString(riga.Testo).replace(u'^', QStringLiteral("^ ")), riga.Stile, ConQuota(riga.Base, quota),
                    riga.Altezza, riga.Rotazione};
    // Measured while `scritta` still has its default factor of 1, this is what the style alone
    // contributes. Dividing by it keeps the style from counting twice: a row at 1.2 in a style of
    // 0.8 stores 1.5.
    const double fattoreStile = FormaTesto(RecordTesto({}, scritta)).FattoreLarghezza();
    scritta.FattoreLarghezza = riga.FattoreLarghezza / fattoreStile;
    return scritta;
}

InfoEntita RecordTesto(const Attributi& attributi, const Scritta& scritta)
{
    InfoEntita record = NuovoRecord(Genere::Testo, attributi);
    record.Contenuto = scritta.Testo;
    record.ValoreTipoLinea = scritta.Stile;
    record.P1 = scritta.Punto;
    // P2 stands off P1 by the signed height along world Y, whatever the rotation, while
    // `RaggioAltezza` takes the magnitude: a height of -2.5 puts P2 2.5 below P1 and stores 2.5.
    record.P2 = scritta.Punto + Punto3D{0, scritta.Altezza, 0};
    record.RaggioAltezza = std::abs(scritta.Altezza);
    record.Angolo1 = scritta.Rotazione;
    record.FattoreLarghezza = scritta.FattoreLarghezza;
    return record;
}

void RicordaAltezzaTesto(const InfoEntita& testo)
{
    // The distance from P1 to P2 is the height, so converting both points first gives it in UCS
    // units.
    UltimaAltezzaTesto =
        CalcolaDistanza(ConvertiUcs(VersoUcs::DaMondo, testo.P1.XY()), ConvertiUcs(VersoUcs::DaMondo, testo.P2.XY()));
}

int CreaEntitaTesto(const Attributi& attributi, const Scritta& scritta)
{
    return CreaEntitaAttributo(attributi, scritta, {.Tipo = TipoTesto::Testo});
}

int CreaEntitaAttributo(const Attributi& attributi, const Scritta& scritta, const DatiAttributo& dati)
{
    InfoEntita record = RecordTesto(attributi, scritta);
    record.SottoTipo = dati.Tipo;
    record.ImpostaEtichetta(dati.Etichetta);
    record.ImpostaRichiesta(dati.Richiesta);
    record.Opzioni = dati.Opzioni;
    // Must come before the record is moved into the list below.
    RicordaAltezzaTesto(record);
    if (dati.Tipo != TipoTesto::AttributoDiBlocco)
        return AggiungiEntita(std::move(record), attributi.Operazione);

    record.TipoRecord = Ruolo::Continuazione;
    // This branch widens the drawing's extents itself, while the record can still be read; a
    // record bound for `RecordDiLavoro` leaves them alone.
    if (attributi.Selezione != RecordDiLavoro && !EstensioniSospese::Attive())
        Database.EstensioniDisegno.Includi(EstensioneTesto(record));
    return AggiungiRecord(std::move(record), attributi.Operazione);
}

void DisegnaTesto(Pittore& pittore, const InfoEntita& testo)
{
    // Comes before the visibility test, so the mark does not depend on the letters being in view.
    if (pittore.Schermo && Impostazioni.PuntoInserimentoTesti)
        pittore.Simbolo(testo.P1.XY(), SimboloPiu, PixelSegnoInserimento);

    const FormaTesto forma(testo);
    if (!pittore.Vede(forma.Portata()))
        return;
    // `Scala` is world units per pixel: at 0.5 the threshold is 2 * 0.5 = 1 unit, and a text 0.8
    // high becomes bars. Off the screen the letters are drawn at any height.
    if (pittore.Schermo && pittore.Inquadrato && forma.Altezza() < PixelTestoLeggibile * pittore.Inquadrato->Scala)
        return PercorriBarre(forma, testo.Angolo1,
                             [&](const Segmento& barra) { pittore.Linea(barra.Inizio, barra.Fine); });
    if (!forma.TrueType())
        return forma.PercorriTratti([&](const Segmento& tratto) { pittore.Linea(tratto.Inizio, tratto.Fine); });
    forma.PercorriRighe([&](const QString& riga, Punto2D base) {
        pittore.Testo({.Testo = riga,
                       .Stile = forma.Stile(),
                       .Base = base,
                       .Altezza = forma.Altezza(),
                       .Rotazione = testo.Angolo1,
                       .FattoreLarghezza = forma.FattoreLarghezza()});
    });
}

std::optional<BarraTesto> BarraDiTesto(const InfoEntita& testo)
{
    const FormaTesto forma(testo);
    std::optional<Segmento> barra;
    int righe = 0;
    PercorriBarre(forma, testo.Angolo1, [&](const Segmento& trovata) {
        // Holds the last bar found, which is the sole one when the count is 1. The count is tested
        // first below, since without a row there is no bar to read.
        barra = trovata;
        ++righe;
    });
    // Its box is the one around the insertion point only where the bar starts there.
    if (righe != 1 || !(barra->Inizio == testo.P1.XY()))
        return std::nullopt;
    return BarraTesto{.Barra = *barra, .Altezza = forma.Altezza(), .Portata = forma.MezzoLatoPortata()};
}

Estensione EstensioneTesto(const InfoEntita& testo)
{
    return {FormaTesto(testo).Ingombro(), testo.P1.Z, testo.P1.Z};
}

} // namespace korvine
