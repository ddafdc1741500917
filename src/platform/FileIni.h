// Every ini-style file: settings, job information, machine jobs.
#pragma once

#include "platform/Esito.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace korvine {

class DocumentoIni;

/// Names ignore case and values are raw; order, comments and unknown keys survive a change. A missing or garbled file
/// gives the defaults.
///
/// The file is read when the object is made: make one for each task, not for each key, and do not keep it. A change
/// first takes in what others wrote meanwhile, then replaces the file at once. Group many with `Raggruppa`:
///
///     FileIni ini(percorso);
///     const Esito esito = ini.Raggruppa([&] {
///         ini.ScriviReale("GRIGLIA", "Passo", passo);
///         ini.ScriviBooleano("GRIGLIA", "Attivata", true);
///     });
///
/// Files are written in Windows-1252 with CR LF, and in UTF-16 with its mark while they hold a letter that the code
/// page lacks.
class FileIni {
public:
    explicit FileIni(const QString& percorso);
    FileIni(FileIni&&) noexcept;
    FileIni& operator=(FileIni&&) noexcept;
    ~FileIni();

    const QString& Percorso() const { return m_percorso; }

    /// Trimmed, and without the quotes if a pair encloses it. A key that is there but empty gives an empty text.
    QString LeggiTesto(const QString& sezione, const QString& chiave, const QString& predefinito = {}) const;
    /// These give the default as well for a text that is not a number. Any integer but 0 is true.
    int LeggiIntero(const QString& sezione, const QString& chiave, int predefinito = 0) const;
    double LeggiReale(const QString& sezione, const QString& chiave, double predefinito = 0) const;
    bool LeggiBooleano(const QString& sezione, const QString& chiave, bool predefinito = false) const;

    bool EsisteSezione(const QString& sezione) const;
    bool EsisteChiave(const QString& sezione, const QString& chiave) const;
    /// In the order and spelling of the file.
    QStringList Sezioni() const;
    QStringList Chiavi(const QString& sezione) const;

    /// Each change answers false when the file could not be replaced; `Stato` says why. Line breaks become blanks.
    bool ScriviTesto(const QString& sezione, const QString& chiave, const QString& valore);
    bool ScriviIntero(const QString& sezione, const QString& chiave, qint64 valore);
    bool ScriviReale(const QString& sezione, const QString& chiave, double valore);
    bool ScriviBooleano(const QString& sezione, const QString& chiave, bool valore);
    bool EliminaChiave(const QString& sezione, const QString& chiave);
    bool EliminaSezione(const QString& sezione);
    /// Drops everything; at the head of a group, it makes the group write the file anew.
    bool Svuota();

    /// Runs `modifiche` and replaces the file once, with all of its changes or, if it throws, with none.
    Esito Raggruppa(const std::function<void()>& modifiche);

    /// The first failure to read an existing file or to replace it, since the object was made.
    Esito Stato() const { return m_stato; }

private:
    Esito Carica();
    Esito Salva();
    Esito Annota(const Esito& esito);
    bool Modifica(const std::function<void()>& modifica);

    QString m_percorso;
    /// The bytes on disk when they were last read or written.
    QByteArray m_byte;
    std::unique_ptr<DocumentoIni> m_documento;
    bool m_inGruppo = false;
    Esito m_stato;
};

} // namespace korvine
