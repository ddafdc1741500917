// The running command: its state, the steps that take its input, and how it starts, pauses and ends.
#pragma once

#include "cad/core/Comando.h"
#include "geometry/Punto.h"

#include <QString>

#include <functional>
#include <vector>

namespace korvine {

class Tela;

/// What the pointer looks like over the drawing. With no snap mode on, `Osnap` is the cross and `OsnapOSelezione` the
/// pick box.
enum class Puntatore { Croce, Osnap, Selezione, OsnapOSelezione };

/// How a command takes input while `StatoComando.Codice` is its code. A step that is left out ignores its input.
struct PassiComando {
    /// A left click at a world point, already on the grid when grid snap is on.
    std::function<void(Punto2D)> Clic;
    /// Enter, with the trimmed command line.
    std::function<void(const QString&)> Tastiera;
    /// Draws the preview for the pointer at a world point. The view wipes it: a command never erases.
    std::function<void(Tela&, Punto2D)> Elastico;
    /// The right button, and Esc for a command that has a typed step. The default is `AnnullaComandoCorrente`.
    std::function<void()> Destro;
    /// The middle button, at the world point where it went down; most commands leave it to the pan that it starts.
    std::function<void(Punto2D)> Centrale;
    /// Only where Esc differs from the right button.
    std::function<void()> Esc;
    /// Completes or withdraws what is half made, whenever the command is cancelled or another one starts.
    std::function<void()> Termina;
    /// For a command that waits for a selection: what it does once that is confirmed.
    std::function<void()> DopoSelezione;
    const char* Ripresa = nullptr; ///< The line written when it goes on after a zoom or a pan.
    Puntatore Cursore = Puntatore::Osnap;
    bool Finestra = false; ///< At step 1 it drags a window from `PuntoAncora`, which the view may show translucent.
};

/// What a zoom or a pan must put aside. Anything more that a command needs is its own file's.
struct InfoStatoComando {
    Comando Codice = Comando::Nessuno;
    int Passo = 0;
    Timbro Operazione; ///< One for the whole run, whatever zooms come in between, so that one undo takes it back.
    Punto3D PuntoAncora;
    Punto3D PuntoCursore;
    Punto3D PuntoTerzo;
    Punto3D PuntoQuarto;

    friend bool operator==(const InfoStatoComando&, const InfoStatoComando&) = default;
};

inline InfoStatoComando StatoComando;

/// The steps of `Comando::Nessuno` take the input while no command runs.
void RegistraPassi(Comando codice, PassiComando passi);
/// Empty steps for a code that has none.
const PassiComando& PassiDi(Comando codice);

/// What every starter begins with: cancels the running command and starts `codice` at step 0 as a new operation.
void IniziaComando(Comando codice);
/// Goes on, in the same operation, with the steps of another code at step 0.
void ProseguiCome(Comando codice);
/// Ends a command that has done its work, without a word.
void ConcludiComando();
/// Ends the running command and every suspended one, and says "- Annullato -" if there was any.
void AnnullaComandoCorrente();

/// Puts the running command aside for a zoom or a pan, which sets `StatoComando.Codice` if it has steps of its own.
void SospendiComando();
/// Ends the zoom or pan and brings back what the matching `SospendiComando` put aside.
void RiprendiComando();
/// Whether the command is running or suspended.
bool ComandoInCorso(Comando codice);

/// Forgets the running and the suspended commands, when their drawing is gone.
void AzzeraStatoComando();

// The view and the command line hand their input to the running command through these.
void InoltraClic(Punto2D punto);
void InoltraTastoDestro();
void InoltraTastoCentrale(Punto2D punto);
void InoltraRiga(const QString& riga);
void InoltraEsc();

} // namespace korvine
