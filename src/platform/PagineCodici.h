// Text in the code pages that other programs' files name: UTF-8, the Windows and DOS pages, and the Chinese, Japanese
// and Korean ones.
#pragma once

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
    /// A copy with a decoder of its own, for another thread.
    PaginaCodici PerAltroFilo() const;

private:
    explicit PaginaCodici(const QString& nome);

    std::shared_ptr<QStringDecoder> m_decodifica; ///< None for Windows-1252.
};

} // namespace korvine
