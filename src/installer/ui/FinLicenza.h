// The agreement page: the user goes on only after accepting.
#pragma once

#include "installer/ui/Pagina.h"

namespace korvine::kitbara {

class TFinLicenza : public Pagina {
public:
    TFinLicenza(const Supporto& supporto, QWidget* precedente);
};

} // namespace korvine::kitbara
