// The base of every dialog window. Use it as it is, or derive from it to drop the `f.`:
//
//     Dialogo f("FinSalvataggio", "Salvataggio");
//     f.Componi({
//         f.Spunta("Automatico", "Salva da solo", dati.Automatico),
//         f.Contatore("Minuti", "Salvare ogni", dati.Minuti, 1, 250).Unita("minuti").AttivoCon(dati.Automatico),
//         f.CampoReale("Quota", "Quota:", dati.Quota, {.Decimali = 3}),
//     });
//     if (f.Esegui())
//         Applica(dati);
#pragma once

#include "cad/widgets/Modulo.h"

#include <QDialog>

namespace korvine {

class Dialogo : public QDialog, public Modulo {
public:
    /// The user can resize the dialog only if it holds tabs, a list, a table or a memo.
    Dialogo(const QString& nome, const Didascalia& titolo);

    /// Lays the rows out above Ok and Annulla.
    void Componi(const Elementi& righe) { Componi(righe, {PulsanteOk(), PulsanteAnnulla()}); }
    /// Lays the rows out above these buttons, which go to the right, and any others, which go to the left.
    void Componi(const Elementi& righe, const Elementi& pulsanti, const Elementi& aSinistra = {});

    /// The default button: checks the fields, asks `AllaConferma`, and closes.
    Elemento PulsanteOk(const QString& nome = "OkButton", const Didascalia& didascalia = "Ok");
    /// Does what Esc and the close box do.
    Elemento PulsanteAnnulla(const QString& nome = "AnnullaButton", const Didascalia& didascalia = "Annulla");
    /// Closes without checks, leaving `risultato` in `result()`.
    Elemento PulsanteRisposta(const QString& nome, const Didascalia& didascalia, int risultato);
    /// Makes a button the one that Enter presses.
    static Elemento Predefinito(Elemento pulsante);

    /// Takes the close button off the frame, for a window that closes only through its own buttons and Esc.
    void SenzaPulsanteChiusura();

    /// The last word on Ok, once the fields are good: false keeps the window open.
    void AllaConferma(Condizione conferma) { m_conferma = std::move(conferma); }

    /// Shows the dialog modally. When it is cancelled, gives false and puts the bound variables back as they were.
    bool Esegui();

    void accept() override;

private:
    Condizione m_conferma;
};

/// `exec` above the window in front, with any hourglass suspended.
int EseguiModale(QDialog& finestra);

/// The window that the user is working in, if any: the parent for a new dialog.
QWidget* FinestraInPrimoPiano();

} // namespace korvine
