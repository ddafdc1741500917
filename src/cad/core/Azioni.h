// What the menu items that are not numbered commands do. The folder that owns a feature registers it under the
// item's name, as shell/AlberoMenu*.cpp list them; until then the item is disabled.
#pragma once

#include <QString>

#include <functional>
#include <unordered_map>

namespace korvine {

/// The optional functions are asked after every event, so they must not read a file.
struct InfoAzione {
    /// Gets the position, from 0, of the item chosen in a list of like items; 0 from any other item.
    std::function<void(int)> Esegui;
    std::function<bool()> Abilitata;
    std::function<bool()> Visibile;
    /// A translated caption in place of the item's own.
    std::function<QString()> Didascalia;
};

inline std::unordered_map<QString, InfoAzione> Azioni;

inline void RegistraAzione(const QString& nome, std::function<void()> esegui, std::function<bool()> abilitata = {})
{
    Azioni[nome].Abilitata = std::move(abilitata);
    Azioni[nome].Esegui = [esegui = std::move(esegui)](int) { esegui(); };
}

/// One action for a list of like items, such as the import formats or the recent files.
inline void RegistraAzioneElenco(const QString& nome, std::function<void(int)> esegui)
{
    Azioni[nome].Esegui = std::move(esegui);
}

/// Keeps one item of a list of like items disabled, the one at `indice` from 0, when the list's action has nothing
/// to do for it. The menus name such an item after its list and its position from 1.
inline void EscludiVoceElenco(const QString& nome, int indice)
{
    Azioni[nome + QString::number(indice + 1)].Abilitata = [] { return false; };
}

/// Shows an item, even that of a command, only while the condition holds.
inline void MostraVoceSe(const QString& nome, std::function<bool()> condizione)
{
    Azioni[nome].Visibile = std::move(condizione);
}

inline void RegistraDidascalia(const QString& nome, std::function<QString()> didascalia)
{
    Azioni[nome].Didascalia = std::move(didascalia);
}

} // namespace korvine
