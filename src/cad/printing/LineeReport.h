// Reads the marked-up lines of a report. A table is a line "§S§N", N column definitions and a body of rows, rules and
// texts; anything else is a plain report. Bad markup throws `Errore`.
#pragma once

#include "cad/printing/TabellaReport.h"

namespace korvine {

/// The fields of a marked-up line, each with the "§" that it holds: the one way to part such a line.
QStringList CampiReport(const QString& linea);

/// 0 for a plain report.
int ColonneDichiarate(const QStringList& linee);

/// The definition lines of a table, of which the list must hold as many as it declares.
QStringList DefinizioniColonne(const QStringList& linee);

/// A definition, "§kind§index§title§width§alignment§" and four style flags.
class DefinizioneColonna {
public:
    explicit DefinizioneColonna(const QString& linea) : m_campi(CampiReport(linea)) {}

    /// Counts towards the total width. A column that is neither this nor hidden is printed all the same.
    bool Spuntata() const { return m_campi.value(1) == u'C'; }
    bool Nascosta() const { return m_campi.value(1) == u'X'; }
    /// Of the column's value among the fields of a row, from 0.
    int Indice() const;
    QString Titolo() const { return m_campi.value(3); }
    QString Larghezza() const { return m_campi.value(4); }
    QString Allineamento() const { return m_campi.value(5).toUpper(); }
    StileReport Stile() const;

private:
    QStringList m_campi;
};

/// A printed column, with its edges in millimetres.
struct Colonna {
    int Indice = 0;
    QStringList Titolo; ///< a text for each heading row
    double Sinistra = 0;
    double Destra = 0;
    AllineamentoReport Allineamento = AllineamentoReport::Sinistra;
    std::optional<int> Decimali;
    StileReport Stile;

    /// What the column prints of a row's fields.
    QString Cella(const QStringList& campi) const;
};

/// The columns that are not hidden, sharing `larghezza` from `sinistra` on.
std::vector<Colonna> CostruisciColonne(const QStringList& linee, double sinistra, double larghezza);
int RigheIntestazione(const std::vector<Colonna>& colonne);

inline bool RigaDiValori(const QString& linea)
{
    return linea.startsWith(SeparatoreReport);
}

inline bool RigaDiFiletto(const QString& linea)
{
    return linea.size() > 1 && linea[1] == SeparatoreReport;
}

QString TestoDellaLinea(const QString& linea);
FormatoTestoReport FormatoDellaLinea(const QString& linea);

// The column editor. Columns count from 0.
void MostraColonna(QStringList& linee, int colonna, bool stampata);
/// Puts the column just before another.
void SpostaColonna(QStringList& linee, int colonna, int successiva);

} // namespace korvine
