// The menus of the main window, as tables.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Modalita.h"
#include "cad/widgets/Didascalia.h"

#include <optional>
#include <vector>

namespace korvine {

/// An item starts its command or flips its mode; with neither, it runs the action registered under its name.
struct VoceMenu {
    QString Nome; ///< Empty for a separator.
    QString Testo;
    QString NomeIcona;
    Comando Id = Comando::Nessuno;
    bool Ripetibile = true;
    std::optional<Modalita> Modo;
    std::vector<VoceMenu> Voci; ///< Of a submenu.
    QStringList Simili;         ///< Of a submenu whose items share its action.
};

inline VoceMenu Separatore()
{
    return {};
}

inline VoceMenu VoceDiMenu(const QString& nome, const Didascalia& didascalia, const QString& icona = {})
{
    return {.Nome = nome, .Testo = didascalia, .NomeIcona = icona};
}

inline VoceMenu VoceDiMenu(const QString& nome, const Didascalia& didascalia, Comando id)
{
    return {.Nome = nome, .Testo = didascalia, .Id = id};
}

inline VoceMenu VoceDiMenu(const QString& nome, const Didascalia& didascalia, Modalita modo)
{
    return {.Nome = nome, .Testo = didascalia, .Modo = modo};
}

/// Starts a command without making it the one to repeat.
inline VoceMenu VoceDiretta(const QString& nome, const Didascalia& didascalia, Comando id)
{
    return {.Nome = nome, .Testo = didascalia, .Id = id, .Ripetibile = false};
}

inline VoceMenu Sottomenu(const QString& nome, const Didascalia& didascalia, std::vector<VoceMenu> contenuto)
{
    return {.Nome = nome, .Testo = didascalia, .Voci = std::move(contenuto)};
}

inline VoceMenu VociSimili(const QString& nome, const Didascalia& didascalia, const Didascalie& voci)
{
    return {.Nome = nome, .Testo = didascalia, .Simili = voci};
}

// Their texts are in the current language.
std::vector<VoceMenu> AlberoMenu();
/// The farm's share of `AlberoMenu`.
std::vector<VoceMenu> AlberoMenuLavori();
VoceMenu AlberoMenuRapido();

} // namespace korvine
