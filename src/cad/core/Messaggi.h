// Speaking to the user from anywhere: the message list, boxes, questions and progress.
#pragma once

#include "cad/core/Interfacce.h"

#include <QTimer>

#include <chrono>
#include <stop_token>

namespace korvine {

/// Adds a line to the message list. The text is translated here.
void ScriviMessaggio(const QString& testo);
/// Extends the last line, as with "- Annullato -" after a prompt. The text is translated here.
void CompletaMessaggio(const QString& testo);
/// Ends the line that `annuncio` began, as with "OK" after "Salva ... ...": where other lines came after it, as a
/// warning of the work announced, the announcement and its end take a line of their own rather than extend another.
/// Both texts are translated here.
void ConcludiAnnuncio(const QString& annuncio, const QString& esito);
void SvuotaMessaggi();
/// Puts a value on the command line, selected: Enter takes it and typing replaces it.
void ProponiRiga(const QString& testo);

// Message boxes. Their texts are shown as given: pass them translated.
Risposta MostraErrore(const QString& testo, Pulsanti scelte = Pulsanti::Ok);
Risposta MostraMessaggio(const QString& testo, Pulsanti scelte = Pulsanti::Ok,
                         IconaMessaggio icona = IconaMessaggio::Informazione);
Risposta MostraMessaggioDomanda(const QString& testo, Pulsanti scelte = Pulsanti::SiNo);
/// Yes or No, where Enter answers No: for a question whose Yes may cost the user dearly.
Risposta MostraDomandaCauta(const QString& testo);
void MostraAvviso(const QString& titolo, const QString& testo);
void MostraInformazione(const QString& titolo, const QString& testo);

/// The text that the user confirms, or `predefinito` when they cancel.
QString ChiediValore(const QString& titolo, const QString& richiesta, const QString& predefinito);
QString ChiediValoreLargo(const QString& titolo, const QString& richiesta, const QString& predefinito);
/// The text that the user confirms; nothing when they cancel.
std::optional<QString> ChiediValoreOAnnulla(const QString& titolo, const QString& richiesta,
                                            const QString& predefinito);

/// A file to open or to save, or a folder; nothing when the user cancels.
std::optional<QString> ScegliFile(const RichiestaFile& richiesta);

/// The hourglass cursor, for as long as this object lives.
class Clessidra {
public:
    Clessidra();
    Clessidra(const Clessidra&) = delete;
    ~Clessidra();
};

/// The gauge of the status bar and the hourglass, for as long as this object lives.
class Avanzamento {
public:
    explicit Avanzamento(qint64 totale);
    ~Avanzamento();

    /// Cheap enough to call for every item: the gauge is touched once for each per cent.
    void Raggiunto(qint64 fatto)
    {
        if (fatto >= m_prossimo)
            Mostra(fatto);
    }

private:
    void Mostra(qint64 fatto);

    Clessidra m_clessidra;
    qint64 m_totale;
    qint64 m_prossimo = 0;
};

/// The wait window with its gauge, for as long as this object lives. Texts are shown as given. One made while
/// another lives shows in its place until it ends.
class Attesa {
public:
    explicit Attesa(const QString& testo, int massimo = 0, bool inBasso = false);
    ~Attesa();
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;

    void Ricomincia(int massimo);
    void ImpostaTesto(const QString& testo);
    void ImpostaTitolo(const QString& titolo);
    /// Moves the gauge, never backwards. Cheap enough to call for every item.
    void Raggiunto(int valore);
    void Avanza() { Raggiunto(m_stato.Valore + 1); }

protected:
    explicit Attesa(StatoAttesa stato);

private:
    void Mostra() const;

    /// None while the window has an Annulla to point at.
    std::optional<Clessidra> m_clessidra;
    StatoAttesa m_stato;
};

/// The wait window of a walk through a server, with an Annulla button: Annulla, Esc or the end of the time given to
/// the whole walk stop it. The connections made with `Arresto` end their operation in course within a second, and
/// refuse every later one, so that the walk ends leaving what it had not done as it was.
namespace dettaglio {
/// Made before the window that may stop it.
struct ConArresto {
    std::stop_source Arresto;
};
} // namespace dettaglio

class AttesaAnnullabile : private dettaglio::ConArresto, public Attesa {
public:
    AttesaAnnullabile(const QString& testo, std::chrono::seconds scadenza);
    /// For a long step of the program's own, which has no time limit: its gauge goes to `massimo`.
    AttesaAnnullabile(const QString& testo, int massimo);

    std::stop_token Arresto() const { return ConArresto::Arresto.get_token(); }
    bool Fermata() const { return ConArresto::Arresto.stop_requested(); }
    /// Why the walk was stopped, for the user; empty while it goes on.
    QString Motivo() const;

private:
    QTimer m_scadenza;
    std::chrono::seconds m_tempo;
    bool m_scaduta = false;
};

} // namespace korvine
