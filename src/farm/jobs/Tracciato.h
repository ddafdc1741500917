// Which field of a table holds which member of a typed record. `Schedario` is the way to use it.
#pragma once

#include "platform/Tabella.h"

#include <functional>

namespace korvine {

/// The fields are looked up once, when the object is made; it throws `Errore` if an essential one is missing.
template <class T>
class Tracciato {
public:
    explicit Tracciato(const Tabella& tabella);

    T Leggi(const Tabella& tabella, int record) const;
    /// Unless the record is `nuovo`, a field that already reads as its value keeps its bytes.
    void Scrivi(Tabella& tabella, int record, const T& valore, bool nuovo) const;

private:
    /// Fields such as "QUOTA2" and "NOTA2", of which a table has any number.
    struct Numerato {
        int Numero;
        int Campo;
    };

    std::vector<std::optional<int>> m_campi;
    /// Beside each of those, the width of a field that holds a point's name, which must not be cut: cut names
    /// become one another's. 0 for other fields.
    std::vector<int> m_larghezzeNomi;
    std::vector<Numerato> m_quote;
    std::vector<Numerato> m_note;
};

/// Whether a field of that name holds a point's name in a job's tables: cut, two names could become one.
bool CampoDiNome(QStringView nome);

/// Calls `testo` with the name of each text field that the record fills and the member that holds it: for a point,
/// the notes of its heights too.
template <class T>
void VisitaTesti(T& valore, const std::function<void(const QString& campo, QString& testo)>& testo);

} // namespace korvine
