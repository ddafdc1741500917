// The body of a PDF file as it is written: numbered objects, their offsets, and streams compressed with zlib.
#pragma once

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace korvine {

/// Appends a number as a PDF writes it: whole where it is, else with at most `decimali` decimals.
void ScriviNumero(std::string& uscita, double numero, int decimali = 4);
void ScriviIntero(std::string& uscita, long long numero);
/// A text string of the document information or a literal: UTF-16 with its byte order mark, in hexadecimal.
std::string TestoPDF(const QString& testo);

/// The streams of the zlib format for `dati`, compressed at a fast level. Data is cut in pieces of a fixed size that
/// several threads compress apart and that join as one stream: the bytes do not depend on how many threads there are.
/// `fili` is 0 for as many as the machine has, up to a few.
std::vector<std::string> Comprimi(const std::vector<std::string_view>& dati, int fili = 0);
inline std::string Comprimi(std::string_view dati)
{
    return std::move(Comprimi(std::vector{dati}).front());
}

class OggettiPDF {
public:
    OggettiPDF();

    /// A number for an object that is written later.
    int Riserva();
    /// Starts object `numero`; what follows up to `Chiudi` is its body.
    void Apri(int numero);
    void Chiudi();
    /// A whole object: a dictionary of `voci`, written between << and >>.
    void Dizionario(int numero, std::string_view voci);
    /// A stream already compressed by `Comprimi`, with `voci` for its dictionary beside its length and filter.
    void Flusso(int numero, std::string_view voci, std::string_view compresso);

    /// The cross-reference table and the trailer; the file is then whole.
    QByteArray Termina(int catalogo, int informazioni);

private:
    QByteArray m_dati;
    std::vector<long long> m_posizioni; ///< By number, from 1; -1 while the object is not written.
};

} // namespace korvine
