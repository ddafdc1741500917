// The fixture for the real main window. Its message list is real too; boxes and questions are recorded.
#pragma once

#include "cad/core/Vista.h"
#include "shell/Avvio.h"
#include "support/ProvaDisegno.h"

namespace korvine {

class ProvaFinestra : public ProvaDisegno {
protected:
    /// Starts the program, looking at UTM coordinates. False when it refuses to.
    bool Avvia(const QStringList& argomenti = {});

    // Real events, each followed by `Sincronizza`.
    void Tasto(int tasto, const QString& testo = {}, QEvent::Type tipo = QEvent::KeyPress);
    void Digita(const QString& testo);
    void DigitaRiga(const QString& riga);
    void Mouse(QEvent::Type tipo, Pixel dove, Qt::MouseButton pulsante = Qt::NoButton);
    void Rotella(Pixel dove, int delta);

    QStringList Messaggi() const;

    std::unique_ptr<TFinPrincipale> finestra;

private:
    void Invia(QWidget& destinatario, QEvent&& evento);
};

} // namespace korvine
