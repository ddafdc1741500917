// Keeps a picture of the drawing in step with the database and the view.
#pragma once

#include <memory>

namespace korvine {

class TelaImmagine;

class Rigeneratore {
public:
    /// Paints on `fili` threads, the window's included; the picture is the same for any number.
    explicit Rigeneratore(int fili = FiliPredefiniti());
    ~Rigeneratore();

    /// Brings `tela`, which has the size of `Vista` and is the same from call to call, up to date, and tells whether
    /// it painted. After appends only the new entities are painted; after any other change, the whole picture.
    bool Aggiorna(TelaImmagine& tela);

    /// Has the next `Aggiorna` paint the whole picture, as after a change of settings.
    void Invalida();

    static int FiliPredefiniti();

private:
    struct Stato;
    std::unique_ptr<Stato> m_stato;
};

} // namespace korvine
