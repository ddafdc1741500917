/*
 * Keeps the recent paths in one list in memory, which every function here works on. Reading
 * overwrites it from section FILE of CAD.INI, and changes reach the file only through the save.
 */
#include "cad/core/FileRecenti.h"

#include "cad/core/Programma.h"
#include "platform/Testo.h"

#include <algorithm>

namespace korvine {

namespace {

// Always nine slots: an empty one stays where it is, so R4 stays the fourth item.
QStringList Percorsi(MaxFileRecenti);

// Slots count from 0 and keys from 1: slot 0 is R1, slot 8 is R9.
QString Chiave(int posizione)
{
    return 'R' + QString::number(posizione + 1);
}

} // namespace

const QStringList& FileRecenti()
{
    return Percorsi;
}

bool NessunFileRecente()
{
    return std::ranges::all_of(Percorsi, [](const QString& percorso) { return TagliaSpazi(percorso).isEmpty(); });
}

void AggiornaFileRecenti(const QString& percorso)
{
    const QString nome = TagliaSpazi(percorso);
    if (nome.isEmpty() || Percorsi.contains(nome))
        return;
    // The list holds ten for a moment; nine must remain for the loops.
    Percorsi.prepend(percorso);
    Percorsi.removeLast();
}

void LeggiFileRecenti()
{
    const FileIni ini = IniCAD();
    for (int i = 0; i < MaxFileRecenti; ++i)
        Percorsi[i] = ini.LeggiTesto("FILE", Chiave(i));
}

Esito SalvaFileRecenti()
{
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        for (int i = 0; i < MaxFileRecenti; ++i)
            ini.ScriviTesto("FILE", Chiave(i), TagliaSpazi(Percorsi[i]));
    });
}

} // namespace korvine
