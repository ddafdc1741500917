// The text of a DXF file under construction: groups of a code line and a value line.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QIODevice;

namespace korvine {

/// A text as a value line holds it: Windows-1252 and \U+XXXX for any other character, or UTF-8 for the versions that
/// are written in it; a blank for a line break.
std::string CodificaValoreDXF(QStringView testo, bool utf8 = false);

/// Passes groups on to a file a page at a time. A full page is written on a thread of its own while the next one
/// fills, so the file must not be touched until `Riversa`, which writes the last page and waits for the others.
class UscitaDXF {
public:
    UscitaDXF(QIODevice& file, int decimali, bool utf8 = false);
    UscitaDXF(const UscitaDXF&) = delete;
    ~UscitaDXF();

    /// A keyword, or a text that `Codifica` has been through.
    void Voce(int codice, std::string_view valore);
    void Testo(int codice, QStringView testo);
    std::string Codifica(QStringView testo) const { return CodificaValoreDXF(testo, m_utf8); }
    void Intero(int codice, std::int64_t valore);
    void Esadecimale(int codice, std::int64_t valore);
    /// Fixed point, halves away from zero. A value that is not finite, which no reader would take, is written as 0.
    void Reale(int codice, double valore, int decimali);
    void Reale(int codice, double valore) { Reale(codice, valore, m_decimali); }
    /// The groups `codice`, `codice` + 10 and `codice` + 20.
    void Punto(int codice, const Punto3D& punto);

    /// Groups already spelled, by another writer with the same options.
    void Accoda(std::string_view gruppi);

    void ApriSezione(std::string_view nome);
    void ChiudiSezione() { Voce(0, "ENDSEC"); }

    void Riversa();

private:
    class Scrivano;

    /// Hands the full page over to the writing thread.
    void Consegna();
    /// Writes the code line of a group, and gives where its value goes, with room for `spazio` bytes.
    char* IniziaGruppo(int codice, std::size_t spazio);
    /// Ends the value line at `fine`.
    void ChiudiGruppo(char* fine);

    QIODevice& m_file;
    int m_decimali;
    bool m_utf8;
    std::unique_ptr<char[]> m_pagina;
    std::size_t m_usati = 0;
    std::unique_ptr<Scrivano> m_scrivano; ///< Only once a page is full: most files are smaller.
};

} // namespace korvine
