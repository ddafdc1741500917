/*
 * Serves keyed reads from a parsed document held in memory and turns each change into a load, edit
 * and save of the whole file. Every setter ends in `Raggruppa`, which takes one lock shared by all
 * objects, reloads, runs the edits and saves. `m_byte` holds the content last read or written, and
 * the document is rebuilt from it when a change fails.
 */
#include "platform/FileIni.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/DocumentoIni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

#include <QScopeGuard>

#include <mutex>

namespace korvine {

namespace {

/// Keeps two threads from each replacing a file without the other's change.
std::recursive_mutex MutexModifiche;

std::unique_ptr<DocumentoIni> Analizza(const QByteArray& byte)
{
    return std::make_unique<DocumentoIni>(DecodificaTesto(byte));
}

} // namespace

// The document starts out parsed from no bytes, so it is never null, even when the load fails.
FileIni::FileIni(const QString& percorso) : m_percorso(percorso), m_documento(Analizza({}))
{
    m_stato = Carica();
}

// Defaulted here, where `DocumentoIni` is complete: the header only declares it, and `unique_ptr`
// needs the full type to delete it.
FileIni::FileIni(FileIni&&) noexcept = default;
FileIni& FileIni::operator=(FileIni&&) noexcept = default;
FileIni::~FileIni() = default;

QString FileIni::LeggiTesto(const QString& sezione, const QString& chiave, const QString& predefinito) const
{
    return m_documento->Valore(sezione, chiave).value_or(predefinito);
}

int FileIni::LeggiIntero(const QString& sezione, const QString& chiave, int predefinito) const
{
    return korvine::LeggiIntero(LeggiTesto(sezione, chiave)).value_or(predefinito);
}

double FileIni::LeggiReale(const QString& sezione, const QString& chiave, double predefinito) const
{
    return ConvertiRealePredefinito(LeggiTesto(sezione, chiave), predefinito);
}

bool FileIni::LeggiBooleano(const QString& sezione, const QString& chiave, bool predefinito) const
{
    // The default travels as 0 or 1: with a default of true, a text that is no number gives 1,
    // hence true, while "0" gives false.
    return LeggiIntero(sezione, chiave, predefinito) != 0;
}

bool FileIni::EsisteSezione(const QString& sezione) const
{
    return m_documento->EsisteSezione(sezione);
}

bool FileIni::EsisteChiave(const QString& sezione, const QString& chiave) const
{
    return m_documento->Valore(sezione, chiave).has_value();
}

QStringList FileIni::Sezioni() const
{
    return m_documento->Sezioni();
}

QStringList FileIni::Chiavi(const QString& sezione) const
{
    return m_documento->Chiavi(sezione);
}

bool FileIni::ScriviTesto(const QString& sezione, const QString& chiave, const QString& valore)
{
    // The member is looked up when the lambda runs, since the reload just before may have replaced
    // the document.
    return Modifica([&] { m_documento->Imposta(sezione, chiave, valore); });
}

bool FileIni::ScriviIntero(const QString& sezione, const QString& chiave, qint64 valore)
{
    return ScriviTesto(sezione, chiave, QString::number(valore));
}

bool FileIni::ScriviReale(const QString& sezione, const QString& chiave, double valore)
{
    return ScriviTesto(sezione, chiave, TestoReale(valore));
}

bool FileIni::ScriviBooleano(const QString& sezione, const QString& chiave, bool valore)
{
    return ScriviIntero(sezione, chiave, valore);
}

bool FileIni::EliminaChiave(const QString& sezione, const QString& chiave)
{
    return Modifica([&] { m_documento->EliminaChiave(sezione, chiave); });
}

bool FileIni::EliminaSezione(const QString& sezione)
{
    return Modifica([&] { m_documento->EliminaSezione(sezione); });
}

bool FileIni::Svuota()
{
    return Modifica([&] { m_documento = Analizza({}); });
}

Esito FileIni::Raggruppa(const std::function<void()>& modifiche)
{
    // A nested call only edits: the outermost one saves, and only its result tells of a failed
    // write.
    if (m_inGruppo) {
        modifiche();
        return {};
    }
    const std::scoped_lock blocco(MutexModifiche);
    // A file that cannot be read is never replaced: its other keys would be lost.
    if (const Esito lettura = Carica(); !lettura)
        return Annota(lettura);

    m_inGruppo = true;
    bool salvato = false;
    // Runs on an exception too, and before the lock is released, as it is declared after it.
    const auto chiusura = qScopeGuard([&] {
        m_inGruppo = false;
        if (!salvato)
            m_documento = Analizza(m_byte);
    });
    modifiche();
    const Esito esito = Salva();
    salvato = bool(esito);
    return Annota(esito);
}

bool FileIni::Modifica(const std::function<void()>& modifica)
{
    return bool(Raggruppa(modifica));
}

Esito FileIni::Annota(const Esito& esito)
{
    // Once a failure is stored, later results leave it alone.
    if (m_stato)
        m_stato = esito;
    return esito;
}

Esito FileIni::Carica()
{
    // A missing file counts as empty, not as a failure.
    const Risultato<QByteArray> byte = EsisteFile(m_percorso) ? LeggiFile(m_percorso) : QByteArray();
    if (byte && *byte != m_byte) {
        m_byte = *byte;
        m_documento = Analizza(m_byte);
    }
    return byte;
}

Esito FileIni::Salva()
{
    const QString testo = m_documento->Testo();
    // The profile format allows UTF-16 with its mark, which every reader of these files honours: no letter is lost.
    const QByteArray byte = RappresentabileInAnsi(testo) ? InAnsi(testo) : InUtf16(testo);
    if (byte == m_byte)
        return {};
    const Esito esito = ScriviFile(m_percorso, byte);
    // Updated only after a successful write, so that the rollback still finds the old content.
    if (esito)
        m_byte = byte;
    return esito;
}

} // namespace korvine
