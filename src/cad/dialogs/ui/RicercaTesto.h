// Moving through the editor's text: find, replace and go to a line. Searches run forward only.
#pragma once

#include "cad/widgets/Elemento.h"

#include <QTextCursor>

class QTextEdit;

namespace korvine {

class Dialogo;

class RicercaTesto {
public:
    explicit RicercaTesto(QTextEdit& testo) : m_testo(testo) {}

    void Trova();
    void RipetiTrova();
    /// Whether a search has found something yet.
    bool Ripetibile() const { return m_ripetibile; }
    void Sostituisci();
    void VaiAllaRiga();

private:
    Elemento CampoCercato(Dialogo& f);
    Elemento Opzioni(Dialogo& f);
    QTextCursor CercaDa(int posizione) const;
    bool SelezionaProssimo();
    /// Replaces the selection if it is a match, else the next match; false when there is none.
    bool SostituisciProssimo(QTextCursor& cursore) const;
    bool SostituisciUno();
    void SostituisciTutto();

    QTextEdit& m_testo;
    QString m_cercato;
    QString m_sostituto;
    bool m_paroleIntere = false;
    bool m_maiuscole = false;
    bool m_ripetibile = false;
};

} // namespace korvine
