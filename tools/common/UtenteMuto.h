// A user for the development programs that run the logic without windows: shows nothing and gives one answer to
// every question.
#pragma once

#include "cad/core/Interfacce.h"
#include "platform/TelaImmagine.h"

#include <iostream>

namespace korvine {

class UtenteMuto final : public IConsole, public IDialoghi, public IVista {
public:
    /// `risposta` is given to every question with more than an OK button; with `racconta` the texts of the message
    /// boxes go to the standard error.
    explicit UtenteMuto(Risposta risposta, bool racconta = false) : m_risposta(risposta), m_racconta(racconta)
    {
        Utente = {this, this, this};
    }
    /// Gives the user back to whoever had it before.
    ~UtenteMuto() override { Utente = m_prima; }
    Q_DISABLE_COPY_MOVE(UtenteMuto)

    // Only the last line is kept, which is what tells how a write went.
    void AggiungiRiga(const QString& riga) override { m_ultima = riga; }
    QString UltimaRiga() const override { return m_ultima; }
    void SostituisciUltimaRiga(const QString& riga) override { m_ultima = riga; }
    void SvuotaRighe() override { m_ultima.clear(); }
    void ProponiRiga(const QString&) override {}
    void MostraAvanzamento(std::optional<int>) override {}

    Risposta Mostra(const RichiestaMessaggio& richiesta) override
    {
        if (m_racconta)
            std::cerr << richiesta.Testo.toStdString() << std::endl;
        m_errori += richiesta.Icona == IconaMessaggio::Errore;
        return richiesta.Scelte == Pulsanti::Ok ? Risposta::Ok : m_risposta;
    }
    std::optional<QString> Chiedi(const RichiestaValore&) override { return {}; }
    std::optional<QString> Scegli(const RichiestaFile&) override { return {}; }
    Risposta ChiediSalvataggio() override { return Risposta::No; }
    void GestisciFinestraAttesa(const std::optional<StatoAttesa>&) override {}
    void MostraClessidra(bool) override {}

    /// How many error boxes it was shown.
    int Errori() const { return m_errori; }

    void Invalida() override {}
    Tela& TelaDisegno() override { return m_tela; }

private:
    InterfacceUtente m_prima = Utente;
    Risposta m_risposta;
    bool m_racconta;
    int m_errori = 0;
    QString m_ultima;
    TelaImmagine m_tela{{800, 600}};
};

} // namespace korvine
