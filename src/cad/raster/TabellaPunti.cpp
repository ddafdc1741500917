/*
 * Holds the calibration points as rows of text and reads numbers out of them only when they are
 * needed. Picks enter through `Scrivi`; `PuntiCompleti` checks the complete rows and converts them
 * for `Calcola`, which fits them and appends its results to the same rows. The reports print the
 * cells by index, so the order of `Colonna`, with north before east, binds all of this code. Rows
 * may be shorter than the grid, and reading goes through `Cella`, which gives empty text for what
 * is not there.
 */
#include "cad/raster/TabellaPunti.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/printing/TabellaReport.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

ColonnaReport Numerica(const QString& nome, double larghezza = 13)
{
    return {.Nome = nome, .Larghezza = larghezza, .Allineamento = AllineamentoReport::Destra};
}

std::vector<ColonnaReport> ColonneCoordinate(TipoReport tipo)
{
    if (tipo == TipoReport::Disegno)
        return {{TraduciStringa("PUNTO"), 8},
                Numerica(TraduciStringa("NORD;ORIGINE")),
                Numerica(TraduciStringa("EST;ORIGINE")),
                Numerica(TraduciStringa("NORD;DESTIN")),
                Numerica(TraduciStringa("EST;DESTIN"))};
    return {{TraduciStringa("PUNTO"), 6},
            Numerica(TraduciStringa("NORD;IMMAGINE")),
            Numerica(TraduciStringa("EST;IMMAGINE")),
            Numerica(TraduciStringa("NORD;REALE")),
            Numerica(TraduciStringa("EST;REALE"))};
}

// Column n of the report shows cell n of the row, so `colonne` must follow the order of `Colonna`.
// Only the first is special: it holds the point's name or, without `conNomi`, the row's number
// from 1. Incomplete rows are printed too, with blanks.
QStringList Report(const TabellaPunti& tabella, const std::vector<ColonnaReport>& colonne, const QStringList& testata,
                   bool conNomi)
{
    TabellaReport report(colonne);
    report.Testo();
    for (const QString& linea : testata)
        report.Testo(linea);
    report.Testo();
    for (int riga = 0; riga < std::ssize(tabella.Righe); ++riga) {
        QStringList valori{conNomi ? tabella.NomeDi(riga) : QString::number(riga + 1)};
        for (int colonna = 1; colonna < std::ssize(colonne); ++colonna)
            valori << tabella.Cella(riga, colonna);
        report.Riga(valori);
    }
    return report.Linee();
}

} // namespace

TabellaPunti::TabellaPunti(std::span<const InfoImgPtCal> punti)
{
    // Y goes before X, as the columns have north before east.
    for (const InfoImgPtCal& punto : punti)
        Righe.push_back({punto.Nome, TestoReale(punto.Immagine.Y), TestoReale(punto.Immagine.X),
                         TestoReale(punto.Reale.Y), TestoReale(punto.Reale.X), TestoReale(punto.Peso)});
    if (Righe.empty())
        Righe.emplace_back();
}

QString TabellaPunti::Cella(int riga, int colonna) const
{
    // The cast refuses negative rows along with those past the end, and `value` gives empty text
    // for a column that a short row lacks.
    return std::size_t(riga) < Righe.size() ? Righe[riga].value(colonna).trimmed() : QString();
}

QString TabellaPunti::NomeDi(int riga) const
{
    return Cella(riga, Nome).isEmpty() ? 'P' + QString::number(riga + 1) : Cella(riga, Nome);
}

InfoImgPtCal TabellaPunti::PuntoDi(int riga) const
{
    // An empty or unreadable cell counts as 0 here, so this alone cannot tell a typed 0 from a
    // mistake; `PuntiCompleti` makes that distinction.
    const auto numero = [&](Colonna colonna) { return LeggiMisura(Cella(riga, colonna)).value_or(0); };
    return {Cella(riga, Nome),
            {numero(EstImmagine), numero(NordImmagine)},
            {numero(EstReale), numero(NordReale)},
            numero(Peso)};
}

bool TabellaPunti::Completa(int riga) const
{
    // Asks only that the cells hold some text, not that it is a number. A row of four zeros is
    // complete if it has a name, and counts as empty without one.
    return !Vuota(riga) && std::ranges::none_of(std::array{NordImmagine, EstImmagine, NordReale, EstReale},
                                                [&](Colonna colonna) { return Cella(riga, colonna).isEmpty(); });
}

bool TabellaPunti::Vuota(int riga) const
{
    const InfoImgPtCal punto = PuntoDi(riga);
    return punto.Nome.isEmpty() && punto.Immagine == Punto2D{} && punto.Reale == Punto2D{};
}

Risultato<std::vector<InfoImgPtCal>> TabellaPunti::PuntiCompleti() const
{
    // The weight may be left empty, for none.
    constexpr Intervallo pesi{.Minimo = 0};
    std::vector<InfoImgPtCal> punti;
    // Incomplete rows are passed over in silence, while one bad number in a complete row refuses
    // the whole table. The positions in the result may therefore differ from the row numbers.
    for (int riga = 0; riga < std::ssize(Righe); ++riga) {
        if (!Completa(riga))
            continue;
        for (const Colonna colonna : {NordImmagine, EstImmagine, NordReale, EstReale, Peso}) {
            const QString cella = Cella(riga, colonna);
            const std::optional<double> numero = LeggiMisura(cella);
            if (colonna == Peso && cella.isEmpty())
                continue;
            if (!numero || !(colonna == Peso ? pesi : Limiti::MisuraDisegno).Ammette(*numero))
                return Errore(TraduciFormato("Punto %s: '%s' non è un numero valido", NomeDi(riga), cella));
        }
        punti.push_back(PuntoDi(riga));
    }
    return punti;
}

int TabellaPunti::PrimaRigaLibera(Colonna nord) const
{
    int riga = 0;
    // `nord + 1` is the east column of the same pair. A row with just one of the two filled is not
    // free, and the loop ends because cells past the last row read as empty.
    while (!Cella(riga, nord).isEmpty() || !Cella(riga, nord + 1).isEmpty())
        ++riga;
    return riga;
}

void TabellaPunti::Scrivi(int riga, Colonna nord, Punto2D punto, int decimali)
{
    // The table only grows, and a gap before `riga` is filled with empty rows.
    Righe.resize(std::max<std::size_t>(Righe.size(), riga + 1));
    QStringList& celle = Righe[riga];
    // A new or short row needs its full width before cells are set by index.
    celle.resize(Colonne);
    // A name already there is kept; otherwise row 0 becomes "P1".
    celle[Nome] = NomeDi(riga);
    celle[nord] = TestoDecimali(punto.Y, decimali);
    celle[nord + 1] = TestoDecimali(punto.X, decimali);
}

Esito TabellaPunti::Calcola(bool pesiInteri)
{
    Risultato<std::vector<InfoImgPtCal>> completi = PuntiCompleti();
    if (!completi)
        return Errore(completi.Motivo());
    std::vector<InfoImgPtCal>& punti = *completi;
    // With `pesiInteri` a weight of 2.5 counts as 0. Only the copy given to the fit changes, not
    // the text in the cell.
    for (InfoImgPtCal& punto : punti)
        if (pesiInteri && punto.Peso != std::trunc(punto.Peso))
            punto.Peso = 0;
    // Nothing in the table has been touched up to here, so a refused fit leaves the previous
    // results standing.
    const Risultato<Rototraslazione> moto = CalcolaRototraslazioneBaricentrica(punti, {Conforme == 1, Ponderata == 1});
    if (!moto)
        return moto;
    Moto = *moto;
    Calcolata = true;
    for (int riga = 0; riga < std::ssize(Righe); ++riga) {
        // Cuts off the results of an earlier run, or pads a short row, so that the five values
        // appended below start exactly at `Risultati`. Incomplete rows lose their old results and
        // get no new ones.
        Righe[riga].resize(Risultati);
        if (!Completa(riga))
            continue;
        const Punto2D calcolato = ApplicaRototraslazione(Moto, PuntoDi(riga).Immagine);
        const Punto2D scarto = calcolato - PuntoDi(riga).Reale;
        // Computed north and east, the distance missed, then its north and east parts without
        // sign. A point that lands 4 too far north and 3 too far east gets 5, 4 and 3 as the last
        // three.
        for (const double valore :
             {calcolato.Y, calcolato.X, Lunghezza(scarto), std::abs(scarto.Y), std::abs(scarto.X)})
            Righe[riga] << TestoDecimali(valore, 3);
    }
    return {};
}

QString TestoAngolo(double valore, double unita, int decimali)
{
    const QString numero = TestoDecimali(valore, decimali);
    // The unit is recognised by its factor, within a tolerance; one that matches none of the three
    // leaves the number without a symbol.
    const auto in = [unita](int formato) { return QuasiZero(unita - FattoriUnitaAngoli[formato]); };
    if (in(0))
        return numero + ' ' + TraduciStringa("g.");
    if (in(1))
        return numero + ' ' + TraduciStringa("rad");
    return in(2) ? numero + u'°' : numero;
}

QStringList ReportRototraslazione(const TabellaPunti& tabella, TipoReport tipo, const QString& file,
                                  const QString& rotazione)
{
    const bool disegno = tipo == TipoReport::Disegno;
    std::vector<ColonnaReport> colonne = ColonneCoordinate(tipo);
    // These land at columns 5 to 8: the weight, then the first three results of `Calcola`. The two
    // separate differences that follow them in the row are not printed.
    colonne.insert(colonne.end(),
                   {Numerica(TraduciStringa("PESO"), disegno ? 6 : 7), Numerica(TraduciStringa("NORD;CALCOLATO")),
                    Numerica(TraduciStringa("EST;CALCOLATO")), Numerica(TraduciStringa("SCARTO"), disegno ? 8 : 9)});
    const Rototraslazione& moto = tabella.Moto;
    return Report(tabella, colonne,
                  {TraduciFormato("ROTOTRASLAZIONE BARICENTRICA DI %s", file.toUpper()), "", "",
                   TraduciFormato("Variazione potenziale di scala 1: %s", TestoDecimali(moto.ScalaPotenziale, 6)),
                   TraduciFormato("Variazione di scala applicata 1: %s:", TestoDecimali(moto.Scala, 6)),
                   TraduciFormato("Rotazione degli assi: %s", rotazione),
                   TraduciFormato("Coordinata Nord di origine: %s", TestoDecimali(moto.Origine.Y, 3)),
                   TraduciFormato("Coordinata Est di origine: %s", TestoDecimali(moto.Origine.X, 3))},
                  disegno);
}

QStringList ReportRettifica(const TabellaPunti& tabella, bool bilineare, const QString& file)
{
    return Report(tabella, ColonneCoordinate(TipoReport::Immagine),
                  {bilineare ? TraduciFormato("CALIBRAZIONE BILINEARE DI %s", file.toUpper())
                             : TraduciFormato("CALIBRAZIONE PROIETTIVA DI %s", file.toUpper())},
                  false);
}

} // namespace korvine
