// The job manager's list: rows in the colour of their origin, sorted by a click on a title.
#pragma once

#include "farm/jobs/ElencoLavori.h"

#include <QTableView>

namespace korvine {

class FileIni;

class GrigliaLavori : public QTableView {
public:
    GrigliaLavori();

    /// Reads the archive again and selects the current job.
    void Ricarica();
    /// Moves the mark of the current job, leaving the rows as they are.
    void AggiornaMarcatore();

    /// Empty when no row is selected.
    QString LavoroScelto() const;
    QStringList Lavori() const;

    void LeggiLarghezze(const FileIni& ini, const QString& sezione);
    void ScriviLarghezze(FileIni& ini, const QString& sezione) const;

private:
    class Modello;

    void Ordina(int colonna);

    Modello* m_modello;
};

} // namespace korvine
