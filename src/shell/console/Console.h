// The panel under the drawing: the message list and the command line.
#pragma once

#include "cad/core/Interfacce.h"

#include <QWidget>

namespace korvine {

class BarraStato;
class ElencoMessaggi;
class RigaComando;

class Console : public QWidget, public IConsole {
public:
    /// `stato` shows the gauge.
    explicit Console(BarraStato& stato);

    ElencoMessaggi& Messaggi() const { return *m_messaggi; }
    RigaComando& Riga() const { return *m_riga; }

    void AggiungiRiga(const QString& riga) override;
    QString UltimaRiga() const override;
    void SostituisciUltimaRiga(const QString& riga) override;
    void SvuotaRighe() override;
    void ProponiRiga(const QString& testo) override;
    void MostraAvanzamento(std::optional<int> percentuale) override;

private:
    BarraStato& m_stato;
    ElencoMessaggi* m_messaggi;
    RigaComando* m_riga;
};

} // namespace korvine
