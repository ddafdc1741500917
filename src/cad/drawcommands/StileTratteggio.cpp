/*
 * Sets the fill and pattern scale for new figures, and swaps the pattern library without losing
 * the fills already drawn. Fills are stored as indices into the pattern list, so a swap has to
 * renumber the current fill, the entities, the blocks and the undo data with one shared mapping.
 * That mapping goes from old index to name to new index, and needs the former list alive until the
 * last record is done.
 */
#include "cad/drawcommands/StileTratteggio.h"

#include "cad/core/Annulla.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Librerie.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"

namespace korvine {
namespace {

/// The index in the present list of each of the former patterns, which is added when it is first asked for and missing.
class Corrispondenze {
public:
    explicit Corrispondenze(std::span<const InfoModelloTratteggio> precedenti) : m_precedenti(precedenti) {}

    int operator()(int riempimento)
    {
        // Negative codes are not rows of the list, so they hold for any library.
        if (riempimento < 0)
            return riempimento;
        if (riempimento >= std::ssize(m_precedenti))
            return RiempimentoNessuno;
        // One lookup both finds a known answer and reserves the place for a new one, so each
        // pattern is searched or added once. With former patterns A, B, C and a file holding C, A:
        // 2 becomes 0, 0 becomes 1, and 1, which is missing, is appended as 2.
        const auto [voce, nuova] = m_indici.try_emplace(riempimento);
        if (nuova) {
            const int indice = CercaTratteggio(m_precedenti[riempimento].Nome);
            voce->second = indice >= 0 ? indice : Database.ListaModelliTratteggio.Aggiungi(m_precedenti[riempimento]);
        }
        return voce->second;
    }

private:
    std::span<const InfoModelloTratteggio> m_precedenti;
    std::map<int, int> m_indici;
};

} // namespace

Esito ImpostaStileTratteggio(int riempimento, double scala)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaTratteggio));
    Database.TratteggioCorrente = riempimento;
    Impostazioni.ScalaTratteggio = scala;
    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviTesto("TRATTEGGIO", "Nome", Impostazioni.FileTratteggi);
        ini.ScriviReale("TRATTEGGIO", "Scala", scala);
    });
}

void SostituisciLibreriaTratteggi(const QString& file)
{
    const Clessidra clessidra;
    // Empties the list for the loader and keeps the former patterns, both to restore them on
    // failure and to translate the indices.
    auto precedenti = std::exchange(Database.ListaModelliTratteggio.ModificaTutto(), {});
    if (!CaricaFileTratteggi(file))
        return Database.ListaModelliTratteggio.Sostituisci(std::move(precedenti));
    Impostazioni.FileTratteggi = file;

    // `Corrispondenze` holds only a view of `precedenti`, which must therefore outlive `nuovo` and
    // stay unchanged.
    const std::function<int(int)> nuovo = Corrispondenze(precedenti);
    Database.TratteggioCorrente = nuovo(Database.TratteggioCorrente);
    for (ElencoEntita* elenco : {&Database.ListaEntita, &Database.ListaBlocchi})
        for (InfoEntita& record : elenco->ModificaTutto())
            RinumeraRiempimento(record, nuovo);
    // Undo data holds fill indices too; left as they were, an undo would bring back figures with
    // the wrong pattern.
    RinumeraRiempimentiAnnulla(nuovo);
}

} // namespace korvine
