// The start page, where the language is chosen, and the splash before it.
#pragma once

#include "installer/ui/Pagina.h"

namespace korvine::kitbara {

/// Fades the product's picture in and out, if the medium has one.
void MostraApertura(const Supporto& supporto);

class TFinMain : public Pagina {
public:
    explicit TFinMain(Supporto& supporto);

private:
    void AggiungiBandiera(QBoxLayout* dove, const QString& nome, Supporto& supporto, Lingua lingua);
    void Traduzione();

    QPushButton* m_installa;
    QPushButton* m_esci;
    std::map<Lingua, QPushButton*> m_bandiere;
};

} // namespace korvine::kitbara
