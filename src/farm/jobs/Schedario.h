// A job's tables as lists of typed records:
//
//     for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa()) ...
//     return ContorniDelLavoro().Aggiungi(segmenti);
#pragma once

#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"

#include <span>

namespace korvine {

class Tabella;

/// Each call opens the file and closes it again, so make one call for many records. A change is stored whole or not at
/// all, and is refused while a window holds the table open; reading always works. Failures name the file.
template <class T>
class Schedario {
public:
    /// With `sezione`, a missing file reads as empty and the first change creates it from that section of struct.inf.
    /// A table made at the first write takes the code page of `modello`, as `CreaTabellaDaStruttura` gives it.
    explicit Schedario(QString file, const char* sezione = nullptr, QString modello = {})
        : m_file(std::move(file)), m_sezione(sezione), m_modello(std::move(modello))
    {
    }
    /// On a table that the caller holds open. Inside the table's `Modifica`, changes are part of it.
    explicit Schedario(Tabella& tabella) : m_aperta(&tabella) {}

    Risultato<std::vector<T>> Leggi() const;
    /// Shows a failure to the user, and then gives no records.
    std::vector<T> LeggiOAvvisa() const;
    /// One record, as under the cursor of a grid.
    std::optional<T> Leggi(int record) const;
    /// 0 as well when the table cannot be read.
    int Conta() const;

    Esito Aggiungi(std::span<const T> record) const;
    Esito Aggiungi(const T& record) const { return Aggiungi(std::span(&record, 1)); }
    /// Replaces all records.
    Esito Riscrivi(std::span<const T> record) const;
    Esito Svuota() const { return Riscrivi({}); }
    /// Lets `modifica` change, append, erase and reorder the records, or throw `Errore` to change nothing. Fields that
    /// `T` does not have follow their record.
    Esito Modifica(const std::function<void(std::vector<T>&)>& modifica) const;
    /// The same; once the change is stored, `riletti` gets what `Leggi` would give just after: the file read back, much
    /// of it while the disk makes the change sure.
    Esito Modifica(const std::function<void(std::vector<T>&)>& modifica, Risultato<std::vector<T>>& riletti) const;
    /// Gives the number of records removed.
    Risultato<int> EliminaSe(const std::function<bool(const T&)>& condizione) const;

private:
    Esito InLettura(const std::function<void(const Tabella&)>& leggi) const;
    Esito InScrittura(const std::function<void(Tabella&)>& scrivi) const;
    /// The table to change: the one held open, or else `propria`, opened, and first created where that is due.
    Risultato<Tabella*> DaScrivere(Tabella& propria) const;

    QString m_file;
    const char* m_sezione = nullptr;
    QString m_modello;
    Tabella* m_aperta = nullptr;
};

/// `cartella`, when given, is the jobs folder that holds the job in place of the present one.
Schedario<PuntoLavoro> PuntiDelLavoro(const QString& lavoro = Lavoro.LavoroCorrente, const QString& cartella = {});
Schedario<SegmentoLavoro> ContorniDelLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
// A job need not have these three.
Schedario<SegmentoLavoro> LineeDelLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
Schedario<TriangoloLavoro> TriangoliDelLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
Schedario<InfoQuota> InfoQuoteDelLavoro(const QString& lavoro = Lavoro.LavoroCorrente);

Schedario<SchedaLavoro> ArchivioLavori();
/// Nothing when the job is not in the archive, or the archive cannot be read.
std::optional<SchedaLavoro> LeggiSchedaLavoro(const QString& lavoro = Lavoro.LavoroCorrente);
/// Gives false, and changes nothing, when the job is not in the archive.
Risultato<bool> ModificaSchedaLavoro(const QString& lavoro, const std::function<void(SchedaLavoro&)>& modifica,
                                     const QString& cartella = {});

} // namespace korvine
