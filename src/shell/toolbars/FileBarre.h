// TOOLSBAR.INI: what each user toolbar holds and where it stands.
#pragma once

#include "cad/core/Comando.h"

#include <QPoint>
#include <QString>

#include <map>
#include <vector>

namespace korvine {

enum class Ancoraggio { Verticale = -1, Orizzontale = 0, Sinistra = 1, Destra = 2, Sopra = 3, Sotto = 4 };

struct PostoBarra {
    bool Visibile = false;
    Ancoraggio Ancora = Ancoraggio::Orizzontale;
    QPoint SulloSchermo; ///< While it floats.
    QPoint NelBordo;     ///< While it is docked, among the bars of its edge.

    bool InColonna() const { return Ancora != Ancoraggio::Orizzontale && Ancora < Ancoraggio::Sopra; }

    friend bool operator==(const PostoBarra&, const PostoBarra&) = default;
};

struct BarraUtente {
    QString Titolo; ///< Translated.
    bool NelMenu = false;
    std::vector<Comando> Pulsanti; ///< As the file lists them, registered or not.
    PostoBarra Posto;
};

/// Where a floating bar first stands, from the top left of the screen.
inline QPoint PostoInizialeBarra(int numero)
{
    return {numero * 5 + 30, numero * 10 + 30};
}

/// The bars that have a section, by number. Those beyond the number to build at start-up come hidden.
std::map<int, BarraUtente> LeggiBarreUtente();

/// Titles and buttons are never written. A file that cannot be written is left as it is.
void ScriviPostoBarra(int numero, const PostoBarra& posto);

} // namespace korvine
