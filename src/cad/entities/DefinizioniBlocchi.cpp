/*
 * Keeps the block definitions in one flat list, where a head of kind `Blocco` is followed by its
 * members up to the next head. Searches by name go through a cached index that catches up with the
 * list on each call; adding uses it to refuse a taken name, and deleting to find the head.
 * References are looked for in the drawing and in the undo copies, by the same name key.
 */
#include "cad/entities/DefinizioniBlocchi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "platform/Testo.h"
#include "platform/Traduttore.h"

#include <QHash>

namespace korvine {
namespace {

// Fits a definition's head in `ListaBlocchi` as well as a reference in `ListaEntita`.
bool TestaDiBlocco(const InfoEntita& record)
{
    return record.Testa() && record.TipoEntita == Genere::Blocco;
}

/// "*Model_Space", "*Paper_Space0" and the "$MODEL_SPACE" of older files hold a layout, not a shape to insert.
bool SpazioDiLayout(const QString& nome)
{
    const QString chiave = ChiaveNome(nome);
    return std::ranges::any_of(std::array{"*MODEL_SPACE", "*PAPER_SPACE", "$MODEL_SPACE", "$PAPER_SPACE"},
                               [&](const char* prefisso) { return chiave.startsWith(prefisso); });
}

/// From each name to its first definition.
const QHash<QString, int>& IndiceBlocchi()
{
    // Shared by all callers and filled without a lock: code that searches from several threads
    // must call `CercaBlocco` once beforehand, as `CalcolaEstensioneDisegno` does.
    static QHash<QString, int> indice;
    static Revisione riscrittura = 0;
    static int letti = 0;

    const ElencoEntita& blocchi = Database.ListaBlocchi;
    // A rewrite may move or remove heads, so the index starts afresh. After a mere append only the
    // new records are read: with 10 read and 3 added, those from 10 to 12.
    if (riscrittura != blocchi.UltimaRiscrittura()) {
        riscrittura = blocchi.UltimaRiscrittura();
        indice.clear();
        letti = 0;
    }
    for (; letti < blocchi.Conta(); ++letti)
        if (TestaDiBlocco(blocchi[letti]))
            if (const QString chiave = ChiaveNome(blocchi[letti].Contenuto); !indice.contains(chiave))
                indice.insert(chiave, letti);
    return indice;
}

} // namespace

int CercaBlocco(const QString& nome)
{
    return IndiceBlocchi().value(ChiaveNome(nome), -1);
}

QStringList NomiBlocchi()
{
    QStringList nomi;
    for (const InfoEntita& record : Database.ListaBlocchi)
        if (record.Testa() && record.TipoEntita == Genere::Blocco && !SpazioDiLayout(record.Contenuto))
            nomi.append(record.Contenuto);
    return nomi;
}

std::span<const InfoEntita> MembriBlocco(int definizione)
{
    // Expects the index of a head, not the -1 of a failed search. The span points into the list,
    // so it must not be used after the list changes.
    const auto primo = Database.ListaBlocchi.begin() + definizione + 1;
    return {primo, std::find_if(primo, Database.ListaBlocchi.end(), TestaDiBlocco)};
}

bool AggiungiDefinizioneBlocco(const DefinizioneBlocco& definizione)
{
    if (CercaBlocco(definizione.Nome) >= 0) {
        ScriviMessaggio(TraduciFormato("Il blocco %s non e' stato caricato perche' gia' presente!", definizione.Nome));
        return false;
    }
    InfoEntita testa;
    testa.TipoEntita = Genere::Blocco;
    testa.Contenuto = definizione.Nome;
    testa.ImpostaCommento(definizione.Descrizione);
    testa.P1 = definizione.Base;
    testa.IndiceLayer = definizione.Layer;
    testa.ValoreColore = definizione.Tinta;
    // The members must be appended right after this, before another head, since position alone
    // ties them to their definition.
    Database.ListaBlocchi.Aggiungi(std::move(testa));
    return true;
}

bool BloccoUsato(const QString& nome)
{
    const QString chiave = ChiaveNome(nome);
    const auto riferimento = [&](const InfoEntita& record) {
        return TestaDiBlocco(record) && ChiaveNome(record.Contenuto) == chiave;
    };
    bool salvato = false;
    // An undo could bring back a reference that the drawing no longer shows, so the copies count
    // as uses too.
    PerOgniCopiaAnnulla([&](const InfoEntita& copia) { salvato |= riferimento(copia); });
    return salvato || std::ranges::any_of(Database.ListaEntita, riferimento);
}

void EliminaDefinizioneBlocco(const QString& nome)
{
    const int definizione = CercaBlocco(nome);
    if (definizione < 0)
        return;
    // Counts the head and its members before the list is opened for change: a head at 4 with 3
    // members removes 4 to 7. Later heads move down, so indices taken earlier no longer hold.
    const auto conta = 1 + std::ssize(MembriBlocco(definizione));
    std::vector<InfoEntita>& record = Database.ListaBlocchi.ModificaTutto();
    record.erase(record.begin() + definizione, record.begin() + definizione + conta);
}

} // namespace korvine
