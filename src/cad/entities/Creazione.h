// What every maker of entities shares. The makers check nothing, and give the index of the head that they append.
#pragma once

#include "cad/core/Comando.h"
#include "cad/core/Entita.h"
#include "geometry/Rettangolo.h"

namespace korvine {

/// What an entity has beside its shape.
struct Attributi {
    int Layer = 0;
    Colore Tinta = DaLayer;
    int TipoLinea = DaLayer; ///< A linetype value, not an index.
    char Marca = MarcaAMano;
    int Gruppo = 0;
    int Selezione = NonSelezionato;
    std::uint16_t StatoLayer = 0;
    Timbro Operazione = {};
};

/// The current layer, colour and linetype.
Attributi AttributiCorrenti(Timbro operazione = {});

/// Those of a record, for an entity that is made from it: not selected, and in no group.
Attributi AttributiDi(const InfoEntita& record, Timbro operazione = {});

/// A record with these attributes and no shape yet.
InfoEntita NuovoRecord(Genere genere, const Attributi& attributi, Ruolo ruolo = Ruolo::Testa);

/// Gives the record a handle and the stamp, appends it to `ListaEntita` and records the undo step. Unless it is a work
/// record, a head is counted and the drawing differs from its file, and it holds what only it keeps when the record
/// bears `MarcaAMano`. The extents stay as they are.
int AggiungiRecord(InfoEntita&& record, Timbro operazione);

/// Room at the end of `ListaEntita` for heads of one record each, which the caller makes in place, on any thread,
/// before anything reads them: the one at position i takes handle `PrimoHandle + i`, and none carries a stamp, as
/// they leave no undo step. They are counted at once; the extents stay as they are.
struct PostiTeste {
    std::span<InfoEntita> Record;
    std::int64_t PrimoHandle = 0;
};
PostiTeste AggiungiPostiTeste(int quanti);
/// Takes back the room that the caller could not fill, and what it counted.
void RitiraPostiTeste(const PostiTeste& posti);

/// Widens `EstensioniDisegno` by the entity with that head, or starts them from it when it is the only one; nothing
/// while `EstensioniSospese` lives.
void AggiornaEstensione(int indiceTesta);

/// Appends an entity of one record, and widens the extents.
int AggiungiEntita(InfoEntita&& record, Timbro operazione);

/// While one lives, the entities that are added leave the extents as they are: for many entities that the caller
/// measures whole before anything reads the extents, as a plan does with the zoom that follows it.
class EstensioniSospese {
public:
    EstensioniSospese();
    EstensioniSospese(const EstensioniSospese&) = delete;
    EstensioniSospese& operator=(const EstensioniSospese&) = delete;
    ~EstensioniSospese();

    static bool Attive();

private:
    bool m_prima;
};

} // namespace korvine
