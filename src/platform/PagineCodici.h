// Text in the code pages that other programs' files name: UTF-8, the Windows and DOS pages, and the Chinese, Japanese
// and Korean ones.
#pragma once

#include "platform/Esito.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>

class QStringDecoder;

namespace korvine {

class PaginaCodici {
public:
    /// Windows-1252, as `DaAnsi` reads it.
    PaginaCodici() = default;

    /// By a Windows code page number: 1252, 1251, 850, 936 (GBK), 950 (Big5), 932 (Shift-JIS), 65001 (UTF-8) and so
    /// on. Nothing for a page that is not known here.
    static std::optional<PaginaCodici> DaNumero(int numero);
    /// By a name as files write it: "UTF-8", "GBK", "Big5", "SJIS", "1251", "CP850", "ANSI 1252", "OEM 866",
    /// "88591", "ISO-8859-5"; case and blanks around it do not matter.
    static std::optional<PaginaCodici> DaNome(QStringView nome);

    /// Each text starts afresh: a character that another program cut in two spoils only the text that it ends. Copies
    /// share their decoder, so they serve one thread at a time.
    QString Decodifica(QByteArrayView byte) const;
    /// Whether the bytes are letters of this page; a character cut in two at their end counts as read.
    bool Leggibile(QByteArrayView byte) const;
    /// A copy with a decoder of its own, for another thread.
    PaginaCodici PerAltroFilo() const;

    /// Whether this is Windows-1252, where each byte is a character of its own.
    bool Windows1252() const { return !m_decodifica; }
    /// The bytes of the text; nothing when the page lacks one of its characters. Any thread may call it.
    std::optional<QByteArray> Codifica(QStringView testo) const;
    /// The first character, whole, that the page cannot hold; empty when it holds them all.
    QString Mancante(QStringView testo) const;
    /// How files and messages name the page, as "windows-1251".
    QString Nome() const;

private:
    explicit PaginaCodici(const QString& nome);

    std::shared_ptr<QStringDecoder> m_decodifica; ///< None for Windows-1252.
    /// As it was asked for: the name that a decoder gives back may not make another one.
    QByteArray m_nome;
};

/// The complaint about the first character of the text that the code page of the table that stores it lacks, naming
/// the page; empty when there is none.
QString ReclamoPagina(const QString& testo, const PaginaCodici& pagina = {});
/// The complaint about a text longer than the `larghezza` bytes that its field keeps in the code page, naming the
/// page; empty when it fits, or when the page cannot write it (`ReclamoPagina` says why).
QString ReclamoLarghezza(const QString& testo, int larghezza, const PaginaCodici& pagina = {});

/// The code page of a dBASE language driver byte (offset 29 of the header); nothing for 0 and for bytes that name
/// no page.
std::optional<int> PaginaDelDriver(quint8 driver);

/// The code page of a dBASE table: a `.cpg` beside it that names a known page, else its language driver byte, else
/// Windows-1252. A `.cpg` that is there but cannot be read fails with the reason, and one that names a page unknown
/// here fails by name unless the driver byte names one: the table's letters are unknown.
Risultato<PaginaCodici> CodificaDbf(const QString& fileDbf, quint8 driver);

} // namespace korvine
