// The install page: it starts the run by itself, and shows its progress and how it ended.
#pragma once

#include "installer/Destinazione.h"
#include "installer/ui/Pagina.h"

class QProgressBar;

namespace korvine::kitbara {

class TFinInstallazione : public Pagina {
public:
    TFinInstallazione(const Supporto& supporto, const Destinazione& destinazione, QWidget* precedente);

    /// There is no way back from here: closing the page ends the installer.
    void reject() override { accept(); }

private:
    void Esegui(const Destinazione& destinazione);
    void MostraPercentuale(int percentuale);
    void MostraEsito(const QStringList& errori);

    QLabel* m_descrizione;
    QProgressBar* m_barra;
    QLabel* m_percentuale;
    QLabel* m_file;
    QLabel* m_tipo;
    QPushButton* m_fine;
};

} // namespace korvine::kitbara
