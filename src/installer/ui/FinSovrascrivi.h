// The page on which an update asks which of the user's files to replace.
#pragma once

#include "installer/ListaCopia.h"
#include "installer/ui/Pagina.h"

class QListWidget;

namespace korvine::kitbara {

class TFinSovrascrivi : public Pagina {
public:
    TFinSovrascrivi(const Supporto& supporto, const std::vector<FileDaCopiare>& domande, QWidget* precedente);

    /// Shows the page. Leaving it by any way but its button answers no to everything.
    std::vector<bool> Chiedi();

private:
    QListWidget* m_elenco;
};

} // namespace korvine::kitbara
