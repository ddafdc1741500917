// Walks the text of an ASCII DXF file as groups: a line with a code, then a line with a value.
#pragma once

#include "cad/drawingfiles/TestoMTEXT.h"
#include "platform/PagineCodici.h"

#include <QByteArrayView>
#include <QString>

#include <optional>
#include <span>
#include <string_view>

namespace korvine {

/// Stands on one group of a text that outlives it, and copies nothing. A bad code or number throws `Errore`.
class LettoreGruppi {
public:
    explicit LettoreGruppi(QByteArrayView testo);

    /// Moves to the next group; false at the end of the text.
    bool Prova();
    /// The same where the text must go on.
    void Avanza();
    /// Moves to the next group of the present entity or entry; false on the group 0 that starts the next one.
    bool Campo();
    /// Moves to the next group 0.
    void SaltaOggetto();

    int Codice() const { return m_codice; }
    /// Whether the trimmed value is that upper-case word, in any case.
    bool Vale(std::string_view parola) const;
    /// The trimmed bytes of the value.
    std::string_view Valore() const;

    double Reale() const;
    /// Gives 0 for a bad number.
    double RealeOZero() const;
    /// The digits that the value begins with, in 32 bits.
    int Intero() const;
    /// The value with its blanks, decoded; an escape that gives no letter is counted in `nonDecodificate`.
    QString Testo(int* nonDecodificate = nullptr) const
    {
        return DecodificaSequenzeDXF(InCaratteri(m_valore), nonDecodificate);
    }
    /// The value with its blanks, as bytes: the chunks of a long text join before they are decoded, since a letter
    /// or an escape may fall across two of them.
    std::string_view Grezzo() const { return m_valore; }
    /// Bytes of the file in its code page; an escape stays as it is.
    QString InCaratteri(std::string_view byte) const;
    /// The value trimmed and in upper case.
    QString Nome() const;

    /// Reads the texts that follow in the code page that the header's $DWGCODEPAGE names, as "ANSI_1251"; a file in
    /// UTF-8, or a page not known here, keeps its reading.
    void ImpostaPaginaCodici(std::string_view nome);

    std::size_t Dimensione() const { return m_testo.size(); }
    /// The bytes passed so far.
    qint64 Posizione() const { return static_cast<qint64>(m_posizione); }

    /// Where the code line of the present group begins, past any blank lines before it, and how many lines come
    /// before it.
    std::size_t InizioGruppo() const { return m_inizioGruppo; }
    int RigaGruppo() const { return m_rigaGruppo; }
    /// Puts the reader on the line that begins at `posizione`, with `righe` lines before it; the next move reads the
    /// group whose code line it is.
    void Riprendi(std::size_t posizione, int righe);
    /// The line start at or after `da` of the first group 0 whose value is one of `valori` (in upper case), or
    /// `std::string_view::npos`. Taken as the reader would take each line, whether code or value; so it is a group
    /// of the file wherever the reader would come to it, as no code line holds a word.
    std::size_t CercaGruppoZero(std::size_t da, std::span<const std::string_view> valori) const;
    /// A copy of the reader as it stands, for another thread.
    LettoreGruppi PerAltroFilo() const;

private:
    /// The line from the present position, which must lie within the text, without its line break.
    std::string_view LeggiRiga();
    /// Takes the code line as most files write it, a few digits and the line break, and moves past it; false for
    /// anything else, which is left to be read the long way.
    bool CodiceBreve();

    std::string_view m_testo;
    std::size_t m_posizione = 0;
    int m_riga = 0;
    char m_fineRiga = '\n';
    bool m_utf8;
    std::optional<PaginaCodici> m_pagina; ///< None for Windows-1252.
    int m_codice = -1;
    std::string_view m_valore;
    std::size_t m_inizioGruppo = 0;
    int m_rigaGruppo = 0;
};

} // namespace korvine
