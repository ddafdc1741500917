// The text of an ini file in memory, indexed by name: what `FileIni` reads and changes.
#pragma once

#include <QHash>
#include <QStringList>

#include <list>
#include <optional>

namespace korvine {

/// Lines that no change touches are kept as they are. Of two sections or keys with one name, the first counts.
class DocumentoIni {
public:
    explicit DocumentoIni(const QString& testo);
    Q_DISABLE_COPY_MOVE(DocumentoIni)

    QString Testo() const;

    std::optional<QString> Valore(const QString& sezione, const QString& chiave) const;
    bool EsisteSezione(const QString& sezione) const;
    QStringList Sezioni() const;
    QStringList Chiavi(const QString& sezione) const;

    void Imposta(const QString& sezione, const QString& chiave, const QString& valore);
    void EliminaChiave(const QString& sezione, const QString& chiave);
    void EliminaSezione(const QString& sezione);

private:
    using Righe = std::list<QString>;

    struct Sezione {
        QString Nome;
        /// The heading first.
        Righe Contenuto;
        /// The lines that bear each key, in file order.
        QHash<QString, QList<Righe::iterator>> Chiavi;
    };
    using ElencoSezioni = std::list<Sezione>;

    Sezione& AggiungiSezione(const QString& nome);
    Sezione* Trova(const QString& sezione) const;

    /// The first has no heading: it holds whatever precedes the first one.
    ElencoSezioni m_sezioni;
    QHash<QString, QList<ElencoSezioni::iterator>> m_indice;
};

} // namespace korvine
