// Writes the marked-up lines of a table report:
//
//     TabellaReport tabella({{.Nome = TraduciStringa("NOME"), .Larghezza = 8},
//                            {.Nome = TraduciStringa("EST"), .Larghezza = 15, .Decimali = 2}});
//     tabella.Testo(titolo, {.Allineamento = AllineamentoReport::Centro, .Stile = {.Grassetto = true}});
//     tabella.Riga({punto.Nome, TestoDecimali(punto.Est, 3)});
//     StampaListaTesto(tabella.Linee());
#pragma once

#include <QStringList>

#include <optional>
#include <vector>

namespace korvine {

inline constexpr QChar SeparatoreReport = u'§';
/// Inside the marked-up lines a "§" of a value or a title is this letter of Unicode's private use and an "s", and
/// the letter itself is written twice, so that no field is parted; the readers of those lines (`CampiReport`,
/// `TestoDellaLinea`) give back what the value held.
inline constexpr QChar EscapeReport = u'\uE0A7';

/// A value or a title as the marked-up lines hold it.
QString CampoReport(const QString& testo);
/// What `CampoReport` was given.
QString TestoDelCampoReport(const QString& campo);

/// The complaint about a typed text that holds the report's separator, naming the sign and the field `campo`; empty
/// when it holds none. A report cannot print such a text whole, so every cell whose text a report shows refuses it
/// here, rather than let the report part it or print a blank in its place.
QString ReclamoSeparatoreReport(const QString& testo, const QString& campo);

/// The plain or marked-up line that prints as a horizontal rule.
inline const QString FilettoReport = "1§";

enum class AllineamentoReport { Sinistra, Centro, Destra };

struct StileReport {
    bool Grassetto = false;
    bool Corsivo = false;
    bool Sottolineato = false;
    bool Barrato = false;

    bool operator==(const StileReport&) const = default;
};

struct ColonnaReport {
    QString Nome;          ///< the heading; a ";" starts its next row
    double Larghezza = 10; ///< its share of the page's width, and the characters of its title in an exported file
    AllineamentoReport Allineamento = AllineamentoReport::Sinistra;
    std::optional<int> Decimali; ///< makes the column numeric: right-aligned and printed with so many decimals
    StileReport Stile;
    bool Nascosta = false; ///< exported, but printed only if the user ticks it
};

struct FormatoTestoReport {
    AllineamentoReport Allineamento = AllineamentoReport::Sinistra;
    StileReport Stile;
    double Scala = 1; ///< of the body font's size
};

/// Texts are printed as given, so pass them translated. A "§" in them is printed and exported as it stands.
class TabellaReport {
public:
    explicit TabellaReport(const std::vector<ColonnaReport>& colonne);

    /// A value for each column; that of a numeric column is a number or empty.
    void Riga(const QStringList& valori);
    /// A line across the table; a blank one without arguments.
    void Testo(const QString& testo = {}, const FormatoTestoReport& formato = {});
    void Filetto() { m_linee << FilettoReport; }

    const QStringList& Linee() const { return m_linee; }

private:
    QStringList m_linee;
};

} // namespace korvine
