#include "cad/core/FileRecenti.h"

#include "cad/core/Programma.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

QStringList Percorsi;

QString Chiave(int posizione)
{
    return 'R' + QString::number(posizione + 1);
}

} // namespace

const QStringList& FileRecenti()
{
    return Percorsi;
}

void AggiornaFileRecenti(const QString& percorso)
{
    const QString nome = TagliaSpazi(percorso);
    if (nome.isEmpty() || Percorsi.contains(nome))
        return;
    Percorsi.prepend(nome);
    Percorsi = Percorsi.mid(0, MaxFileRecenti);
}

void LeggiFileRecenti()
{
    const FileIni ini = IniCAD();
    Percorsi.clear();
    for (int i = 0; i < MaxFileRecenti; ++i)
        if (const QString percorso = ini.LeggiTesto("FILE", Chiave(i)); !percorso.isEmpty())
            Percorsi.append(percorso);
}

Esito SalvaFileRecenti()
{
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        for (int i = 0; i < MaxFileRecenti; ++i)
            ini.ScriviTesto("FILE", Chiave(i), Percorsi.value(i));
    });
}

} // namespace korvine
