// What every part of the DXF writer shares: the options, the handles, and the groups whose form the options decide.
#pragma once

#include "cad/core/Database.h"
#include "cad/core/Entita.h"
#include "cad/drawingfiles/OpzioniDXF.h"
#include "cad/drawingfiles/UscitaDXF.h"

#include <atomic>

namespace korvine {

/// What an entity is written with, beside its shape.
struct AspettoDXF {
    int Layer = 0;
    Colore Tinta = DaLayer;
    int TipoLinea = DaLayer;      ///< A linetype value, not an index.
    std::uint8_t IndiceTinta = 0; ///< As `InfoEntita::IndiceColore`.
};

inline AspettoDXF AspettoDi(const InfoEntita& record)
{
    return {record.IndiceLayer, record.ValoreColore, record.ValoreTipoLinea, record.IndiceColore};
}

/// That of the border of an area or a 3D face.
inline AspettoDXF AspettoBordoDi(const InfoEntita& testa)
{
    return {testa.IndiceLayer, testa.ValoreColore, testa.TipoLineaBordo(), testa.IndiceColore};
}

enum class RuoloColore { Entita = 0, Riempimento = 1 };

/// How the entities and the table name each layer, by index. Where replaced characters make two names one, ignoring
/// case as readers do, the later layer gets a number.
std::vector<QString> RiferimentiLayer(const FormatoDXF& formato);

/// The layers that the format names otherwise than the drawing does, letter case apart: each name, and the name
/// written for it.
std::vector<std::pair<QString, QString>> LayerRinominatiNelFormato(const FormatoDXF& formato);

/// Whether the format writes the colour as the nearest entry of the palette, which is another colour. `indice` is the
/// entry that the colour came with, as `InfoEntita::IndiceColore`.
bool ColoreApprossimato(Colore colore, FormatoColori formato, std::uint8_t indice = 0);

class ScrittoreDXF : public UscitaDXF {
public:
    const OpzioniScritturaDXF Opzioni;
    const FormatoDXF& Formato = Opzioni.Formato;

    /// The handles that it gives start at `primoHandle`.
    ScrittoreDXF(QIODevice& file, const OpzioniScritturaDXF& opzioni, CodificaDXF codifica,
                 std::int64_t primoHandle = Database.ProssimoHandle);
    ScrittoreDXF(const ScrittoreDXF&) = delete;

    /// For an entity that has no record of its own. The drawing's own sequence is left where it is.
    std::int64_t NuovoHandle() { return m_ultimoNuovo = m_prossimoHandle++; }
    std::int64_t ProssimoHandle() const { return m_prossimoHandle; }
    std::int64_t PrimoHandle() const { return m_primoHandle; }
    /// Whether a record's own handle came at or above the first that `NuovoHandle` gives, which it may then have
    /// given twice: the file is to be written again from above every record.
    bool HandleSovrapposti() const { return m_sovrapposti; }
    void SegnaHandleSovrapposti() { m_sovrapposti = true; }

    /// The type of an entity and its handle.
    void Inizia(std::string_view tipo, std::int64_t handle);
    /// The same, then layer, linetype and colour.
    void Inizia(std::string_view tipo, std::int64_t handle, const AspettoDXF& aspetto);

    void ScriviLayer(int layer, int codice = 8);
    void ScriviTipoLineaEntitaDXF(int valore);
    /// `indice` is the palette entry that the colour came with, as `InfoEntita::IndiceColore`.
    void ScriviColoreDXF(Colore colore, RuoloColore ruolo = RuoloColore::Entita, std::uint8_t indice = 0);
    void ScriviColoreDXF(const InfoEntita& record) { ScriviColoreDXF(record.ValoreColore, {}, record.IndiceColore); }
    /// Spells out "by layer" too, for where a missing group would be read as something else.
    void ScriviColoreEsplicito(Colore colore, RuoloColore ruolo = RuoloColore::Entita, std::uint8_t indice = 0);
    void ScriviGradi(int codice, double radianti);

private:
    std::int64_t m_primoHandle;
    std::int64_t m_prossimoHandle;
    std::int64_t m_ultimoNuovo = -1;
    std::atomic<bool> m_sovrapposti = false;
    std::vector<std::string> m_layer;
    std::vector<std::string> m_tipiLinea;
};

} // namespace korvine
