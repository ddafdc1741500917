// The user, as the logic sees them. The shell implements these interfaces and tests record them; other code calls
// the functions of Messaggi.h and Vista.h, which pass through here.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace korvine {

class Tela;

enum class Risposta { Ok = 1, Annulla = 2, Si = 6, No = 7 };
enum class Pulsanti { Ok = 0, OkAnnulla = 1, SiNoAnnulla = 3, SiNo = 4 };
enum class IconaMessaggio { Nessuna, Errore, Domanda, Avviso, Informazione };

// The texts of these requests are shown as they are: whoever fills them translates them.

struct RichiestaMessaggio {
    QString Titolo;
    QString Testo;
    IconaMessaggio Icona = IconaMessaggio::Nessuna;
    Pulsanti Scelte = Pulsanti::Ok;
    bool PredefinitoNo = false; ///< Enter answers No, for a question whose Yes gives up the user's work.
};

struct RichiestaValore {
    QString Titolo;
    QString Richiesta;
    QString Predefinito;
    bool Largo = false;
};

struct RichiestaFile {
    enum class Scopo { Apri, Salva, Cartella };

    Scopo Modo = Scopo::Apri;
    QString Titolo;
    QString Filtro;     ///< "Name|*.a;*.b|Other name|*.c"
    QString Percorso;   ///< The folder to start in, or the file to propose.
    QString Estensione; ///< Added to a name that is typed without one.
    bool ConfermaSovrascrittura = true;
};

struct StatoAttesa {
    QString Titolo;
    QString Testo;
    int Massimo = 0;
    int Valore = 0;
    bool InBasso = false; ///< At the bottom of the screen, not in its middle.
    /// With it, the window has an Annulla button that calls it, as Esc does; it alone takes the user's input meanwhile.
    std::function<void()> Annulla;
};

/// The message list above the command line, and the gauge of the status bar.
class IConsole {
public:
    virtual ~IConsole() = default;

    virtual void AggiungiRiga(const QString& riga) = 0;
    /// Empty when the list is.
    virtual QString UltimaRiga() const = 0;
    virtual void SostituisciUltimaRiga(const QString& riga) = 0;
    virtual void SvuotaRighe() = 0;
    virtual void ProponiRiga(const QString& testo) = 0;
    /// Shows the gauge at a percentage, or with none the entity counts again.
    virtual void MostraAvanzamento(std::optional<int> percentuale) = 0;
};

/// The modal windows that any routine may open.
class IDialoghi {
public:
    virtual ~IDialoghi() = default;

    virtual Risposta Mostra(const RichiestaMessaggio& richiesta) = 0;
    /// Nothing when the user cancels.
    virtual std::optional<QString> Chiedi(const RichiestaValore& richiesta) = 0;
    virtual std::optional<QString> Scegli(const RichiestaFile& richiesta) = 0;
    /// Whether to save the modified drawing before it is discarded: Si, No or Annulla.
    virtual Risposta ChiediSalvataggio() = 0;
    /// Opens or updates the wait window; with no state, closes it.
    virtual void GestisciFinestraAttesa(const std::optional<StatoAttesa>& stato) = 0;
    /// Calls nest: each `true` is followed by its `false`.
    virtual void MostraClessidra(bool visibile) = 0;
};

/// The drawing view. It follows the database and `Vista` by itself; its size is in `Vista`.
class IVista {
public:
    virtual ~IVista() = default;

    /// Has the whole picture painted again before it is next shown.
    virtual void Invalida() = 0;
    /// The picture, brought up to date. What is drawn on it stays until it is next painted whole.
    virtual Tela& TelaDisegno() = 0;
};

/// Without a console or a view, as before the main window exists, what would go to them is dropped.
struct InterfacceUtente {
    IConsole* Console = nullptr;
    IDialoghi* Dialoghi = nullptr;
    IVista* Vista = nullptr;
};

inline InterfacceUtente Utente;

} // namespace korvine
