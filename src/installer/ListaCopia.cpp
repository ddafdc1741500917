/*
 * Turns the medium's List.lst into the folders to create and the files to copy or delete for one
 * product. LeggiListaCopia walks two levels of numbered keys, first the groups in GENERAL and then
 * the file lines in the section that a group names, and filters both by product letter. A group's
 * destination folder is settled before its lines are read, because it is the prefix of their file
 * names.
 */
#include "installer/ListaCopia.h"

#include "platform/Conversioni.h"
#include "platform/FileIni.h"
#include "platform/Percorsi.h"
#include "platform/Testo.h"

namespace korvine::kitbara {
namespace {

/// The non-empty values of the keys `nome`1 to `nome`N, where the key `conta` gives N.
QStringList Righe(const FileIni& ini, const QString& sezione, const QString& conta, const QString& nome)
{
    // Bounds the loop when the list gives an absurd count. A count of zero or less gives no lines,
    // since the numbering starts at 1.
    constexpr int MassimoRighe = 100'000;
    const int ultima = std::min(ini.LeggiIntero(sezione, conta), MassimoRighe);
    QStringList righe;
    for (int i = 1; i <= ultima; ++i)
        righe.append(ini.LeggiTesto(sezione, nome + QString::number(i)));
    // Gaps in the numbering are allowed: with a count of 3 and no second key, two lines come back.
    righe.removeAll(QString());
    return righe;
}

bool PerQuestoProdotto(const QString& lettere)
{
    // A line without letters is meant for whichever product is installed.
    return lettere.isEmpty() || lettere.contains(Prodotto::Lettera);
}

QString CartellaDiArrivo(const QString& modello, const Destinazione& destinazione)
{
    // A folder with "%2" is not searched for "%1". The final slash matters because file names are
    // appended directly.
    return BarraFinale(modello.contains("%2") ? QString(modello).replace("%2", destinazione.PercorsoDati)
                                              : QString(modello).replace("%1", destinazione.PercorsoProgramma));
}

FileDaCopiare LeggiFileDaCopiare(const QString& riga, const QString& gruppo, const QString& cartella,
                                 const Supporto& supporto)
{
    // Field 4 holds the question and its default answer: "T:Abc|1" gives the phrase of code Abc,
    // proposed as yes.
    const QString domanda = CampoStringa(CampoStringa(riga, 4), 1, "|");
    return {.Origine = supporto.FileProdotto(CampoStringa(gruppo, 2) + CampoStringa(riga, 1)),
            .Arrivo = cartella + CampoStringa(riga, 2),
            .Tipo = CampoStringa(gruppo, 4),
            .Modo = ModoCopia{ConvertiIntero(CampoStringa(riga, 3))},
            .Domanda = domanda.startsWith("T:") ? supporto.Traduci(domanda.mid(2)) : domanda,
            .Proposto = ConvertiIntero(CampoStringa(CampoStringa(riga, 4), 2, "|")) == 1};
}

} // namespace

ListaCopia LeggiListaCopia(const Supporto& supporto, const Destinazione& destinazione)
{
    const FileIni ini(supporto.FileProdotto("List.lst"));
    const QString cartellaBarre = CampoStringa(ini.LeggiTesto("GENERAL", "Dir1"), 2);
    ListaCopia lista{.Built = ini.LeggiTesto("GENERAL", "Built", "0"),
                     .ModelloBarre = supporto.FileProdotto(cartellaBarre + "toolsB_" + Prodotto::Lettera + ".ini")};

    for (const QString& gruppo : Righe(ini, "GENERAL", "Dir#", "Dir")) {
        if (!PerQuestoProdotto(CampoStringa(gruppo, 5)))
            continue;
        // Appended before the lines are read, as they take their folder from the back of this
        // list.
        lista.Cartelle.append(CartellaDiArrivo(CampoStringa(gruppo, 3), destinazione));
        for (const QString& riga : Righe(ini, CampoStringa(gruppo, 1), "Max#", "File"))
            if (PerQuestoProdotto(CampoStringa(riga, 6)))
                lista.File.push_back(LeggiFileDaCopiare(riga, gruppo, lista.Cartelle.back(), supporto));
    }
    return lista;
}

} // namespace korvine::kitbara
