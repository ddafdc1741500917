// The real windows behind the messages and questions that logic puts to the user.
#pragma once

#include "cad/core/Interfacce.h"

#include <memory>

namespace korvine {

class TFinAttesa;

class DialoghiQt : public IDialoghi {
public:
    DialoghiQt();
    ~DialoghiQt() override;

    Risposta Mostra(const RichiestaMessaggio& richiesta) override;
    std::optional<QString> Chiedi(const RichiestaValore& richiesta) override;
    std::optional<QString> Scegli(const RichiestaFile& richiesta) override;
    Risposta ChiediSalvataggio() override;
    void GestisciFinestraAttesa(const std::optional<StatoAttesa>& stato) override;
    void MostraClessidra(bool visibile) override;

private:
    std::unique_ptr<TFinAttesa> m_attesa;
};

} // namespace korvine
