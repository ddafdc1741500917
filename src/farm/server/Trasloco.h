// Moving files into a folder all or nothing, across a kill or a power loss as well. Every step is written down in a
// record in the folder itself, and the record made sure on disk, before the first; at the next start
// `RiprendiTrasloco` finishes a move whose every step was done and undoes any other, before anything reads the folder.
#pragma once

#include "platform/Esito.h"

#include <vector>

namespace korvine {

/// What a move writes once every file is in place: a key of an ini file. Empty `FileIni` writes nothing.
struct ChiaveConclusiva {
    QString FileIni;
    QString Sezione;
    QString Chiave;
    QString Valore;
};

/// A folder made (no origin), or a file moved.
struct PassoTrasloco {
    QString Origine;
    QString Destinazione;
};

class Trasloco {
public:
    /// What the new files replace waits in `riserva` until the end; `temporanea` (the folder of the new files and of
    /// the reserve) is removed when the move is over, here or at the next start.
    Trasloco(QString cartella, QString riserva, QString temporanea);
    Trasloco(const Trasloco&) = delete;
    Trasloco& operator=(const Trasloco&) = delete;

    /// Plans the move of `origine` to `percorso` below the folder. A file that stands where a folder must go gives way
    /// to it; a folder where a file must go fails.
    Esito Prevedi(const QString& origine, const QString& percorso);
    /// Plans putting a file of the folder aside, when it is there.
    void Ritira(const QString& percorso);

    /// Records the plan, carries it out and writes the key: all of it, or on a failure nothing.
    Esito Esegui(const ChiaveConclusiva& chiave);

private:
    void Muovi(const QString& origine, const QString& destinazione);
    bool Ritirato(const QString& percorso) const;

    QString m_cartella;
    QString m_riserva;
    QString m_temporanea;
    std::vector<PassoTrasloco> m_passi;
};

/// The record of a move in `cartella` that has not ended.
QString FileRegistroTrasloco(const QString& cartella);

/// Finishes or undoes the move that a kill cut short in `cartella`, if any.
Esito RiprendiTrasloco(const QString& cartella);

} // namespace korvine
