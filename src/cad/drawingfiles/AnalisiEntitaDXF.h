// Turns the entities of a DXF file into the records of a `ContenutoDXF`.
#pragma once

#include "cad/drawingfiles/ContenutoDXF.h"
#include "cad/drawingfiles/LettoreGruppi.h"
#include "geometry/Estrusione.h"

#include <span>
#include <unordered_map>

namespace korvine {

/// Numbers the names that entities use, so that each is decoded and looked up once.
class NomiDXF {
public:
    explicit NomiDXF(std::vector<QString>& nomi) : m_nomi(nomi) {}

    /// The index of the name in the present group; `NessunNome` when it is empty.
    int Indice(const LettoreGruppi& gruppi);
    /// Takes the names of another table in their order, and gives for each of its indexes the one here.
    std::vector<int> Accogli(const NomiDXF& altri);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view nome) const { return std::hash<std::string_view>{}(nome); }
    };

    std::vector<QString>& m_nomi;
    /// The names as the file writes them. They are copies: the text may be given back as it is read.
    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_indici;
    std::vector<const std::string*> m_chiavi; ///< Those of `m_indici`, by index.
};

/// Turns the name indexes of a record, and of those that hang from it, from one table's into another's, as
/// `NomiDXF::Accogli` gave them.
void RinumeraNomi(InfoEntita& record, std::span<const int> nuovi);

/// Whether the group is past the end of a section. A section that lacks its ENDSEC ends with the next, or the file.
bool FineSezione(const LettoreGruppi& gruppi);

/// The colour in a group 62, 63, 420 or 421, given what the numbers for "by layer" and "by block" stand for. In the
/// program's own files 255 is pure red as an RGB value; in files that declare a DXF version (`tavolozza`) it is the
/// palette's white.
Colore LeggiColoreDXF(const LettoreGruppi& gruppi, Colore daLayer = DaLayer, Colore daBlocco = DaBlocco,
                      bool tavolozza = false);

/// The palette index that a group 62 or 63 gave for the colour read from it; 0 where it gave none.
std::uint8_t IndiceColoreLetto(const LettoreGruppi& gruppi, Colore letto);

/// Whether the group is a true colour of a file that declares its version, beside no palette index of that colour:
/// the drawing holds it, but as a number that other programs take for an index.
bool VeroColoreFuoriTavolozza(const LettoreGruppi& gruppi, Colore colore, std::uint8_t indice, bool tavolozza);

/// Takes the group if it is a coordinate of the point whose x has the code `codiceX`.
bool LeggiPuntoDXF(const LettoreGruppi& gruppi, int codiceX, Punto3D& punto);

/// Reads the entities of one section or block. Every reader starts on the group 0 that names its entity, and ends on
/// the group 0 after it.
class LettoreEntita {
public:
    /// `tavolozza`: the file declares a DXF version, so that its colour numbers are those of the palette throughout.
    LettoreEntita(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni, std::vector<InfoEntita>& record,
                  TralasciatiDXF& tralasciati, bool tavolozza);

    /// Appends the records of one entity, or passes over it when its kind is unknown or not wanted; what cannot be kept
    /// is counted.
    void Leggi();
    /// The same; or, where the entity cannot be read or `ImpostaSeguito` makes it give up, leaves the records as they
    /// were and answers false. The group reader is then anywhere within the entity.
    bool LeggiORinuncia();

    /// The entities are the members of the block so named. Those of a paper layout's block (`foglio`) are each
    /// counted under it and none is kept; those of any other block are kept whatever their group 67 says, since a
    /// member lies where its block is placed.
    void ImpostaBlocco(std::string blocco, bool foglio)
    {
        m_foglio = foglio ? std::move(blocco) : std::string();
        m_membri = true;
    }

    /// The reader starts within its section, after entities that another reader takes: an island that finds no area
    /// before it here would belong to the last area there, so it is given up.
    void ImpostaSeguito() { m_seguito = true; }
    /// The record of the area that an island would now belong to.
    std::optional<std::size_t> UltimaArea() const { return m_ultimaArea; }
    void ImpostaUltimaArea(std::optional<std::size_t> area) { m_ultimaArea = area; }

private:
    /// What an entity may change, to go back to where it was.
    struct Segno {
        std::size_t Record;
        std::optional<std::size_t> Area;
        std::size_t Isole;
        decltype(TralasciatiDXF::Proprieta) Proprieta;
        int Sequenze;
    };

    Segno Segna() const;
    void TornaA(const Segno& segno);
    /// Reads or passes over the entity; false where it is not counted either, as its kind is not wanted.
    bool LeggiGenere();
    static InfoEntita Nuovo(Genere genere, Ruolo ruolo = Ruolo::Testa);
    bool Voluto(Genere genere) const;
    /// The entity is not kept, for that reason; counted once it is known to lie in the model.
    void Tralascia(std::string_view genere);
    /// The value of the group, decoded; an escape that gives no letter is counted.
    QString Testo() const;
    /// Counts what the entity holds and the drawing does not, where the group's number is not 0.
    void ContaSeNonZero(ProprietaDXF proprieta);
    /// Counts a group that the entity's reader does not keep, by the one rule of `ContaNonLetto`.
    void NonLetto(double predefinito = 0);
    /// Takes the group if it is the handle, the layer or the colour.
    bool CampoComune(InfoEntita& record);
    /// The same, or the linetype.
    bool CampoLineare(InfoEntita& record);
    /// Takes a group 62 or 420 into the record's colour, and 63 or 421 into its fill.
    void CampoColore(InfoEntita& record, Colore daBlocco = DaBlocco);
    /// The plane of an entity's extrusion. One that the plan sees aslant flattens the entity, which is counted.
    PianoEstrusione Piano(Punto3D estrusione);

    void LeggiPunto();
    void LeggiLinea();
    void LeggiArco();
    void LeggiCerchio();
    void LeggiEllisse();
    void LeggiTesto(TipoTesto tipo);
    void LeggiInserimento();

    // In AnalisiCompostiDXF.cpp.
    void LeggiPolilinea();
    bool LeggiVertice(const InfoEntita& testa, bool& larga);
    /// The vertices of a polyface or a polygon mesh, whose faces become 3D faces in the colours of `testa`.
    void LeggiMaglia(const InfoEntita& testa, int opzioni, int lungoM, int lungoN);
    void AggiungiFaccia(const InfoEntita& testa, std::span<const Punto3D> angoli);
    void LeggiPolilineaLeggera();
    void ConcludiPolilinea(std::size_t testa);
    void LeggiTratteggio();
    void LeggiArea(Genere genere);
    void LeggiFaccia3D();
    bool CampoTrama(InfoEntita& testa, int codiceNome);
    bool CampoCampitura(InfoEntita& testa);
    void LeggiBordi(const InfoEntita& modello, std::vector<InfoEntita>& record);

    LettoreGruppi& m_gruppi;
    NomiDXF& m_nomi;
    const OpzioniAnalisi& m_opzioni;
    std::vector<InfoEntita>& m_record;
    TralasciatiDXF::Conteggi& m_tralasciati;
    TralasciatiDXF& m_incompleti; ///< Its `Proprieta`, of entities and members alike.
    std::string m_filtro;
    bool m_tavolozza;
    std::optional<std::size_t> m_ultimaArea;
    bool m_seguito = false;
    bool m_rinuncia = false;
    std::string m_foglio;
    bool m_membri = false;     ///< The entities are members of a block definition.
    bool m_carta = false;      ///< The present entity lies in a paper layout (group 67).
    std::string m_tralasciato; ///< The present entity's kind, where it is not kept.
};

} // namespace korvine
