#include "support/Ambiente.h"

#include "support/Figlio.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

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
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(contenuto) == contenuto.size());
    return file.fileName();
}

QByteArray CartellaDiProva::Leggi(const QString& nome) const
{
    QFile file(Percorso(nome));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << nome.toStdString();
    return file.readAll();
}

QString EseguiPython(const QString& script, const QStringList& argomenti, const QByteArray& ingresso)
{
    const EsitoFiglio python =
        EseguiFiglio("/usr/bin/python3", QStringList{"-X", "utf8", "-c", script} + argomenti, ingresso);
    EXPECT_EQ(python.Codice, 0) << python.Errori.toStdString();
    return QString::fromUtf8(python.Uscita).trimmed();
}

} // namespace korvine
