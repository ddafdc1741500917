// The text of a DXF file under construction: groups of a code line and a value line.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

class QIODevice;

namespace korvine {

/// A text as a value line holds it: Windows-1252 and \U+XXXX for any other character, or UTF-8 for the versions that
/// are written in it; a blank for a line break.
std::string CodificaValoreDXF(QStringView testo, bool utf8 = false);

/// Passes groups on to a file a page at a time; `Riversa` writes the last one.
class UscitaDXF {
public:
    UscitaDXF(QIODevice& file, int decimali, bool utf8 = false);

    /// A keyword, or a text that `Codifica` has been through.
    void Voce(int codice, std::string_view valore);
    void Testo(int codice, QStringView testo) { Voce(codice, Codifica(testo)); }
    std::string Codifica(QStringView testo) const { return CodificaValoreDXF(testo, m_utf8); }
    void Intero(int codice, std::int64_t valore);
    void Esadecimale(int codice, std::int64_t valore);
    /// Fixed point, halves away from zero. A value that is not finite, which no reader would take, is written as 0.
    void Reale(int codice, double valore, int decimali);
    void Reale(int codice, double valore) { Reale(codice, valore, m_decimali); }
    /// The groups `codice`, `codice` + 10 and `codice` + 20.
    void Punto(int codice, const Punto3D& punto);

    void ApriSezione(std::string_view nome);
    void ChiudiSezione() { Voce(0, "ENDSEC"); }

    void Riversa();

private:
    QIODevice& m_file;
    int m_decimali;
    bool m_utf8;
    std::string m_pagina;
};

} // namespace korvine
