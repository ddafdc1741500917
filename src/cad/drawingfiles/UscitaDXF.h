// The text of a DXF file under construction: groups of a code line and a value line.
#pragma once

#include "geometry/Punto.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class QIODevice;

namespace korvine {

/// How the value lines of a file hold their texts.
struct CodificaDXF {
    /// For the versions that are written in it.
    bool Utf8 = false;
    /// The Windows code page that the header declares; 1252, the readers' default, is not declared.
    int Pagina = 1252;
    /// The bytes above 127 of another page, by character.
    std::shared_ptr<const std::unordered_map<char16_t, std::uint8_t>> Byte;
};

/// Windows-1252 when it holds every character of `testi` that is not ASCII, else the first single-byte Windows page
/// that does, so that readers which take no \U+ escapes in names still get the letters; Windows-1252 when none does.
CodificaDXF ScegliCodificaDXF(std::span<const QStringView> testi);

/// A text as a value line holds it: in the code page, with \U+XXXX for any character that it lacks, or UTF-8; a blank
/// for a line break.
std::string CodificaValoreDXF(QStringView testo, const CodificaDXF& codifica = {});

/// Passes groups on to a file a page at a time. A full page is written on a thread of its own while the next one
/// fills, so the file must not be touched until `Riversa`, which writes the last page and waits for the others.
class UscitaDXF {
public:
    UscitaDXF(QIODevice& file, int decimali, CodificaDXF codifica = {});
    UscitaDXF(const UscitaDXF&) = delete;
    ~UscitaDXF();

    /// A keyword, or a text that `Codifica` has been through.
    void Voce(int codice, std::string_view valore);
    void Testo(int codice, QStringView testo);
    std::string Codifica(QStringView testo) const { return CodificaValoreDXF(testo, m_codifica); }
    const CodificaDXF& CodificaTesti() const { return m_codifica; }
    void Intero(int codice, std::int64_t valore);
    void Esadecimale(int codice, std::int64_t valore);
    /// Fixed point, halves away from zero. A value that is not finite, which no reader would take, is written as 0.
    void Reale(int codice, double valore, int decimali);
    void Reale(int codice, double valore) { Reale(codice, valore, m_decimali); }
    /// A value that is no coordinate (a scale, a height, a radius, an angle): with the fewest digits that read back as
    /// the same number, whatever the coordinates' decimals, so that 0.0004 is never 0. Fixed point, but for a value
    /// so small or so large that an exponent spares a line of zeros.
    void Misura(int codice, double valore);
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
    CodificaDXF m_codifica;
    std::unique_ptr<char[]> m_pagina;
    std::size_t m_usati = 0;
    std::unique_ptr<Scrivano> m_scrivano; ///< Only once a page is full: most files are smaller.
};

} // namespace korvine
