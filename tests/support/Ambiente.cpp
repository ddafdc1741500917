/*
 * Gives tests their surroundings: folder paths, a scratch folder to write and read in, a cap on
 * file size, and a run of Python. Failures inside these helpers are reported as GoogleTest
 * expectations, so the helper still returns and the test goes on.
 */
#include "support/Ambiente.h"

#include "support/Figlio.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

void PrintTo(const QString& testo, std::ostream* uscita)
{
    *uscita << '"' << testo.toStdString() << '"';
}

namespace korvine {

QString CartellaSorgenti()
{
    return KORVINE_SORGENTI "/";
}

QString CartellaProgrammaDistribuita()
{
    return KORVINE_PROGRAMMA "/";
}

QString CartellaDiProva::Percorso(const QString& nome) const
{
    return m_cartella.path() + '/' + nome;
}

QString CartellaDiProva::Scrivi(const QString& nome, const QByteArray& contenuto) const
{
    QFile file(Percorso(nome));
    QDir().mkpath(QFileInfo(file).path());
    // A short write fails here too. The file is closed on return, so its contents are complete
    // when the caller uses the path.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size());
    return file.fileName();
}

QByteArray CartellaDiProva::Leggi(const QString& nome) const
{
    QFile file(Percorso(nome));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
    return file.readAll();
}

LimiteDimensioneFile::LimiteDimensioneFile(long long byte)
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    m_prima = limite.rlim_cur;
    // Ignored before the limit drops, so that no write can meet the limit while the signal would
    // still end the process.
    m_gestore = std::signal(SIGXFSZ, SIG_IGN);
    // The hard limit stays as it was, which lets the destructor raise the soft one again without
    // privileges.
    limite.rlim_cur = static_cast<rlim_t>(byte);
    setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteDimensioneFile::~LimiteDimensioneFile()
{
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(m_prima);
    setrlimit(RLIMIT_FSIZE, &limite);
    // Undone in reverse: the signal gets its handler back once the limit is lifted.
    std::signal(SIGXFSZ, m_gestore);
}

QString EseguiPython(const QString& script, const QStringList& argomenti, const QByteArray& ingresso)
{
    const EsitoFiglio python =
        EseguiFiglio("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + argomenti, ingresso);
    EXPECT_EQ(python.Codice, 0) << python.Errori.toStdString();
    return QString::fromUtf8(python.Uscita).trimmed();
}

} // namespace korvine
