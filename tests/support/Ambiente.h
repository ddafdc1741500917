// What surrounds a test: the project's folders, throw-away folders, and the outside tools that judge results.
#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <ostream>

QT_BEGIN_NAMESPACE
/// Lets GoogleTest show a text in a failure.
void PrintTo(const QString& testo, std::ostream* uscita);
QT_END_NAMESPACE

namespace korvine {

/// The root of the checkout, with a final slash.
QString CartellaSorgenti();

/// The program folder that the build laid out, with a final slash. Tests copy it and never write in it.
QString CartellaProgrammaDistribuita();

/// An empty folder that is removed with everything in it when the test ends.
class CartellaDiProva {
public:
    /// The folder with a final slash, or the path of `nome` inside it.
    QString Percorso(const QString& nome = {}) const;
    /// Writes a file, making its folders, and gives its path.
    QString Scrivi(const QString& nome, const QByteArray& contenuto) const;
    QByteArray Leggi(const QString& nome) const;

private:
    QTemporaryDir m_cartella;
};

/// While one lives, this process cannot make a file longer than `byte`: a write past it fails with EFBIG, as a full
/// disk or a quota cuts one, rather than end the process.
class LimiteDimensioneFile {
public:
    explicit LimiteDimensioneFile(long long byte);
    ~LimiteDimensioneFile();
    LimiteDimensioneFile(const LimiteDimensioneFile&) = delete;
    LimiteDimensioneFile& operator=(const LimiteDimensioneFile&) = delete;

private:
    unsigned long long m_prima = 0;
    void (*m_gestore)(int) = nullptr;
};

/// Runs a script with Debian's Python, which has ezdxf, shapely and pyproj, and gives its trimmed output.
/// A script that fails, as on a failed `assert`, fails the test and shows why.
QString EseguiPython(const QString& script, const QStringList& argomenti = {}, const QByteArray& ingresso = {});

} // namespace korvine
