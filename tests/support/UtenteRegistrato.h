// The user of a test: records what the program says, and answers as it was told to.
#pragma once

#include "cad/core/Interfacce.h"

#include <QStringList>

#include <deque>
#include <memory>

namespace korvine {

class TelaImmagine;

/// Stands behind `Utente` for as long as it lives. A question for which no answer is queued fails the test.
class UtenteRegistrato final : public IConsole, public IDialoghi, public IVista {
public:
    UtenteRegistrato();
    ~UtenteRegistrato() override;

    QStringList Righe;    ///< The message list.
    QStringList Finestre; ///< The texts of the message boxes.
    std::deque<Risposta> Risposte;
    std::deque<std::optional<QString>> Valori; ///< For value boxes and file dialogs.
    QStringList Proposte;                      ///< What each value box showed when it opened.
    std::optional<StatoAttesa> FinestraAttesa;
    /// Presses the wait window's Annulla once, when its gauge has reached this value.
    std::optional<int> AnnullaAl;

    void AggiungiRiga(const QString& riga) override { Righe.append(riga); }
    QString UltimaRiga() const override { return Righe.value(Righe.size() - 1); }
    void SostituisciUltimaRiga(const QString& riga) override { Righe.last() = riga; }
    void SvuotaRighe() override { Righe.clear(); }
    void ProponiRiga(const QString&) override {}
    void MostraAvanzamento(std::optional<int>) override {}

    Risposta Mostra(const RichiestaMessaggio& richiesta) override;
    std::optional<QString> Chiedi(const RichiestaValore& richiesta) override;
    std::optional<QString> Scegli(const RichiestaFile& richiesta) override;
    Risposta ChiediSalvataggio() override;
    void GestisciFinestraAttesa(const std::optional<StatoAttesa>& stato) override
    {
        FinestraAttesa = stato;
        if (stato && stato->Annulla && AnnullaAl && stato->Valore >= *AnnullaAl) {
            AnnullaAl.reset();
            stato->Annulla();
        }
    }
    void MostraClessidra(bool) override {}

    void Invalida() override { m_invalidata = true; }
    /// A blank picture of the view's size: no drawing is painted on it. Painting it whole blanks it again.
    Tela& TelaDisegno() override;

private:
    std::unique_ptr<TelaImmagine> m_tela;
    bool m_invalidata = false;
};

} // namespace korvine
