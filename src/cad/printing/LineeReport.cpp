/*
 * Turns the marked-up lines of a report into columns, cell texts and text formats, and edits the
 * column definitions in place. `CostruisciColonne` lays out the definitions that
 * `DefinizioniColonne` cuts from the list, and each `Colonna` then picks its value from the fields
 * that `CampiReport` makes of a row. The definitions follow the line that declares them, so column
 * n, counted from 0, is line n + 1.
 */
#include "cad/printing/LineeReport.h"

#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr double TotaleTrascurabile = 1e-9;
constexpr double TotalePredefinito = 100;

double Numero(const QString& testo)
{
    if (const auto numero = LeggiReale(testo))
        return *numero;
    throw Errore(TraduciFormato("'%s' non è un numero valido", testo));
}

int Byte(const QString& testo)
{
    // Only the low eight bits are kept: 257 reads as 1, and -1 as 255.
    if (const auto numero = LeggiIntero(testo))
        return *numero & 0xFF;
    throw Errore(TraduciFormato("'%s' non è un numero intero valido", testo));
}

StileReport StileDa(const QStringList& campi, int primo)
{
    const auto acceso = [&](int i) { return campi.value(primo + i) == u'1'; };
    return {acceso(0), acceso(1), acceso(2), acceso(3)};
}

} // namespace

QStringList CampiReport(const QString& linea)
{
    // The split comes before the decoding, or a "§" that a value held would part its field.
    QStringList campi = linea.split(SeparatoreReport);
    for (QString& campo : campi)
        campo = TestoDelCampoReport(campo);
    return campi;
}

int ColonneDichiarate(const QStringList& linee)
{
    const QString prima = linee.value(0);
    return RigaDiValori(prima) ? std::max(0, ConvertiIntero(prima.section(SeparatoreReport, 2, 2))) : 0;
}

QStringList DefinizioniColonne(const QStringList& linee)
{
    const int colonne = ColonneDichiarate(linee);
    // The first line is no definition, so 4 columns need at least 5 lines.
    if (colonne > 0 && linee.size() <= colonne)
        throw Errore(TraduciFormato("La tabella dichiara %d colonne ma ne definisce %d", colonne, linee.size() - 1));
    return linee.mid(1, colonne);
}

int DefinizioneColonna::Indice() const
{
    return Byte(m_campi.value(2));
}

StileReport DefinizioneColonna::Stile() const
{
    return StileDa(m_campi, 6);
}

QString Colonna::Cella(const QStringList& campi) const
{
    // An index past the end of the row gives an empty cell. Blank cells of a numeric column pass
    // through as they are, because `Numero` would throw on them.
    const QString valore = campi.value(Indice);
    return Decimali && !VistaSenzaSpazi(valore).isEmpty() ? TestoDecimali(Numero(valore), *Decimali) : valore;
}

std::vector<Colonna> CostruisciColonne(const QStringList& linee, double sinistra, double larghezza)
{
    const QStringList definizioni = DefinizioniColonne(linee);
    double totale = 0;
    for (const QString& linea : definizioni)
        if (const DefinizioneColonna definizione(linea); definizione.Spuntata())
            totale += Numero(definizione.Larghezza());
    // Widths that add up to nothing are read as percentages, which also avoids a division by zero
    // below.
    if (std::abs(totale) <= TotaleTrascurabile)
        totale = TotalePredefinito;

    std::vector<Colonna> colonne;
    for (const QString& linea : definizioni) {
        const DefinizioneColonna definizione(linea);
        if (definizione.Nascosta())
            continue;
        // With `sinistra` 10, `larghezza` 184 and ticked widths of 8 and 15, the total is 23 and
        // the columns run from 10 to 74 and from 74 to 194.
        Colonna colonna{.Indice = definizione.Indice(),
                        .Titolo = definizione.Titolo().split(';'),
                        .Sinistra = sinistra,
                        .Destra = sinistra + Numero(definizione.Larghezza()) * larghezza / totale,
                        .Stile = definizione.Stile()};
        const QString codice = definizione.Allineamento();
        // "R2" gives 2 decimals: whatever follows the first letter must be an integer, or `Byte`
        // throws.
        if (codice.size() > 1)
            colonna.Decimali = Byte(codice.mid(1));
        if (colonna.Decimali || codice == u'D' || codice == u'R' || codice == u'I')
            colonna.Allineamento = AllineamentoReport::Destra;
        else if (codice == u'C')
            colonna.Allineamento = AllineamentoReport::Centro;
        sinistra = colonna.Destra;
        colonne.push_back(colonna);
    }
    return colonne;
}

int RigheIntestazione(const std::vector<Colonna>& colonne)
{
    // A title counts up to its first empty text, so "EST;m" needs 2 rows, "EST;" 1 and an empty
    // title none; the tallest column decides.
    std::ptrdiff_t righe = 0;
    for (const Colonna& colonna : colonne)
        righe = std::max<std::ptrdiff_t>(righe, std::ranges::find(colonna.Titolo, QString()) - colonna.Titolo.begin());
    return static_cast<int>(righe);
}

QString TestoDellaLinea(const QString& linea)
{
    return TestoDelCampoReport(linea.section(SeparatoreReport, 0, 0));
}

FormatoTestoReport FormatoDellaLinea(const QString& linea)
{
    using enum AllineamentoReport;
    // The fields are the text, the alignment letter, four style flags and the size. A line without
    // them reads as left-aligned, unstyled and of scale 1.
    const QStringList campi = CampiReport(linea);
    const QString codice = campi.value(1).trimmed().toUpper();
    const QString scala = campi.value(6).trimmed();
    return {.Allineamento = codice.startsWith('C')   ? Centro
                            : codice.startsWith('D') ? Destra
                                                     : Sinistra,
            .Stile = StileDa(campi, 2),
            .Scala = scala.isEmpty() ? 1 : Numero(scala)};
}

void MostraColonna(QStringList& linee, int colonna, bool stampata)
{
    linee[colonna + 1].replace(0, 3, stampata ? "§C§" : "§X§");
}

void SpostaColonna(QStringList& linee, int colonna, int successiva)
{
    linee.move(colonna + 1, colonna < successiva ? successiva : successiva + 1);
}

} // namespace korvine
