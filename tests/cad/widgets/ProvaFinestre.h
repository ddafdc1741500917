// The fixture of tests that open real windows.
#pragma once

#include "cad/core/Programma.h"
#include "cad/core/Traduzioni.h"
#include "cad/widgets/DialoghiQt.h"
#include "cad/widgets/Tema.h"
#include "support/Ambiente.h"
#include "support/Operatore.h"

#include <gmock/gmock.h>

namespace korvine {

class ProvaFinestre : public testing::Test {
protected:
    ProvaFinestre()
    {
        // The folder has to be set first, since CaricaTraduzioni is handed it.
        Programma.CartellaProgramma = CartellaProgrammaDistribuita();
        CaricaTraduzioni(Programma.CartellaProgramma);
        ImpostaLingua(LinguaItaliana);
        ApplicaTema();
        Utente.Dialoghi = &Dialoghi;
    }
    // This body runs before Dialoghi is destroyed, so Utente is not left pointing at a dead
    // object.
    ~ProvaFinestre() override { Utente.Dialoghi = nullptr; }

    // The step runs after this call has returned, so it holds copies of the arguments. A wrong
    // text is reported without leaving the step, and the button is still pressed.
    static RisposteModali::Passo Premendo(const QString& pulsante, const QString& testoAtteso = {})
    {
        return [=](const Operatore& utente) {
            EXPECT_THAT(utente.Testi().toStdString(), testing::HasSubstr(testoAtteso.toStdString()));
            EXPECT_TRUE(utente.Premi(pulsante));
        };
    }

    static RisposteModali::Passo Battendo(Qt::Key tasto)
    {
        return [=](const Operatore& utente) { utente.Tasto(tasto); };
    }

    DialoghiQt Dialoghi;
};

} // namespace korvine
