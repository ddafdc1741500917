// The destination page: a new installation or an update, and its two folders.
#pragma once

#include "installer/Destinazione.h"
#include "installer/ui/Pagina.h"

class QLineEdit;

namespace korvine::kitbara {

class TFinDestinazione : public Pagina {
public:
    TFinDestinazione(const Supporto& supporto, QWidget* precedente);

private:
    void OffriInstallazioni();
    QLineEdit* CampoCartella(const QString& nome, const QString& nomePulsante, const QString& didascalia,
                             std::function<void(const QString&)> scelta);
    void Proponi(const Destinazione& destinazione);

    // Filled before the constructor's body runs, which decides from it whether to offer an update.
    std::vector<ProgrammaInstallato> m_installati = CercaInstallazioni();
    // What the next page receives; the two fields below merely display it.
    Destinazione m_destinazione;
    QLineEdit* m_programma = nullptr;
    QLineEdit* m_dati = nullptr;
    // In order of creation: the program folder's button first, the data folder's last.
    std::vector<QPushButton*> m_sfoglia;
};

} // namespace korvine::kitbara
