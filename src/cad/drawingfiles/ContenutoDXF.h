// What a DXF file holds, as a plain value that owes nothing to the open drawing.
#pragma once

#include "cad/core/Entita.h"
#include "cad/core/RecordLibrerie.h"
#include "geometry/Rettangolo.h"

#include <QByteArrayView>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace korvine {

/// A height that the file does not give, until the drawing supplies its default.
inline constexpr double QuotaDaDefinire = std::numeric_limits<double>::infinity();
/// In place of an index into `ContenutoDXF::Nomi`.
inline constexpr int NessunNome = -1;

struct TestataDXF {
    std::optional<double> UnitaAngoli;
    std::optional<int> DirezioneAngoli;
    std::optional<int> SensoAngoli;
    std::optional<int> DecimaliAngoli;
    std::optional<double> ScalaTipoLinea;
    std::optional<double> QuotaDefault;
    std::optional<Punto3D> Minimo;
    std::optional<Punto3D> Massimo;
};

struct LayerDXF {
    QString Nome;
    std::optional<Colore> Tinta;
    std::optional<QString> TipoLinea;
    bool Congelato = false;
    std::uint8_t IndiceColore = 0;
};

struct StileDXF {
    QString Nome;
    QString Fonte;
    double Altezza = 10;
    double FattoreLarghezza = 1;
};

struct BloccoDXF {
    QString Nome;
    QString Descrizione;
    Punto3D Base;
    int Layer = NessunNome;
    std::vector<InfoEntita> Membri;
};

/// The block of the paper layout whose entities lie in the ENTITIES section, marked there by a group 67.
inline constexpr std::string_view BloccoFoglioAttivo = "*PAPER_SPACE";

/// What an entity or a table entry that the reader keeps may hold beyond what the drawing does, where it is not the
/// default.
enum class ProprietaDXF {
    Allineamento,   ///< Of a text, other than left on the baseline.
    Speculare,      ///< A text written backward.
    Capovolto,      ///< A text upside down.
    Larghezza,      ///< Of a polyline, at any vertex.
    Spessore,       ///< Of any entity.
    DatoEsteso,     ///< The extended data of one application, on an entity or a table entry.
    SpessoreLinea,  ///< A lineweight other than by layer.
    ScalaTipoLinea, ///< Of an entity's linetype.
    Inclinazione,   ///< Of a text or a text style.
    LayerSpento,    ///< A layer switched off.
    LayerBloccato,
    Appiattita, ///< An entity drawn in a plane other than the plan's, which the drawing holds as the plan shows it.
    Altre,      ///< Any other value that is not its default: true colours, transparency, plot flags...
    Numero
};

/// The kinds of table entry and of definition that entities name.
enum class VoceDXF { TipoLinea, Layer, Stile, Tratteggio, Blocco, Numero };

/// The entities that the reader could not keep, by the kind that the file names, with how many of each, and the
/// entities it kept without all that they hold. What the caller did not ask for is not counted.
struct TralasciatiDXF {
    using Conteggi = std::map<std::string, int, std::less<>>;
    Conteggi Entita;
    Conteggi Membri; ///< Of block definitions, where references are not kept either.
    /// Of the paper layouts, which the drawing does not hold: by the layout's name once the file is read whole, by
    /// the name of its block until then.
    Conteggi Layout;
    /// By `ProprietaDXF`: the entities, block members included, that hold each.
    std::array<int, static_cast<std::size_t>(ProprietaDXF::Numero)> Proprieta{};
    /// The header variables, in the file's order, that the drawing does not hold and that are not their defaults.
    std::vector<std::string> Variabili;
    int Sequenze = 0; ///< Escapes in texts that give no letter (`DecodificaSequenzeDXF`).
    using Nomi = std::array<std::set<QString>, static_cast<std::size_t>(VoceDXF::Numero)>;
    /// By `VoceDXF`: the names that the file defines more than once. The first definition is the one kept.
    Nomi Ripetuti;
    /// By `VoceDXF`: the names that entities or layers give and that neither the file nor the drawing defines, which
    /// the drawing holds as its default. Told by the adoption, not by the reader.
    Nomi NonDefiniti;

    bool Vuoto() const
    {
        const auto vuoti = [](const Nomi& nomi) { return std::ranges::all_of(nomi, &std::set<QString>::empty); };
        return Entita.empty() && Membri.empty() && Layout.empty() && Sequenze == 0 && Variabili.empty() &&
               std::ranges::all_of(Proprieta, [](int n) { return n == 0; }) && vuoti(Ripetuti) && vuoti(NonDefiniti);
    }
    void Aggiungi(const TralasciatiDXF& altri)
    {
        for (const auto& [conteggi, da] :
             {std::pair{&Entita, &altri.Entita}, std::pair{&Membri, &altri.Membri}, std::pair{&Layout, &altri.Layout}})
            for (const auto& [genere, quanti] : *da)
                (*conteggi)[genere] += quanti;
        for (std::size_t i = 0; i < Proprieta.size(); ++i)
            Proprieta[i] += altri.Proprieta[i];
        Variabili.insert(Variabili.end(), altri.Variabili.begin(), altri.Variabili.end());
        Sequenze += altri.Sequenze;
        for (std::size_t i = 0; i < Ripetuti.size(); ++i) {
            Ripetuti[i].insert(altri.Ripetuti[i].begin(), altri.Ripetuti[i].end());
            NonDefiniti[i].insert(altri.NonDefiniti[i].begin(), altri.NonDefiniti[i].end());
        }
    }
    void Conta(ProprietaDXF proprieta) { ++Proprieta[static_cast<std::size_t>(proprieta)]; }
    void Ripetuto(VoceDXF voce, const QString& nome) { Ripetuti[static_cast<std::size_t>(voce)].insert(nome); }
    void NonDefinito(VoceDXF voce, const QString& nome) { NonDefiniti[static_cast<std::size_t>(voce)].insert(nome); }
};

/// Where a record of the drawing has the index of a layer, a linetype, a text style or a pattern, these have an index
/// into `Nomi`; negative values keep their meaning. `Identificativo` is the file's handle, or 0.
struct ContenutoDXF {
    TestataDXF Testata;
    std::vector<InfoTipoLinea> TipiLinea;
    std::vector<LayerDXF> Layer;
    std::vector<StileDXF> Stili;
    std::vector<BloccoDXF> Blocchi;
    std::vector<InfoEntita> Record;
    std::vector<QString> Nomi; ///< Trimmed and in upper case.
    QString Versione;          ///< $ACADVER, read whatever else is asked for; empty when the file declares none.
    TralasciatiDXF Tralasciati;
};

/// What is not asked for is passed over, so a bad number in it does no harm.
struct OpzioniAnalisi {
    bool Testata = true;
    bool Tabelle = true;
    bool Blocchi = true;
    QString Filtro = "*";    ///< The letters of the wanted kinds, or "*" for all. It does not apply to block members.
    bool ComeBlocco = false; ///< The entities will be the members of a block, which cannot hold references.
    bool Isole = true;
    double QuotaLati = 0;                         ///< Of the sides and light-polyline vertices that have none.
    std::function<void(qint64)> Avanzamento = {}; ///< Told the bytes passed, after each entity.
    /// The threads that read the ENTITIES section, the caller's included; 0 for as many as are worth it here. The
    /// records are the same whatever the number.
    int Fili = 0;
    qint64 Tratto = 32 << 10; ///< The bytes of the section that a thread takes at a time.
};

/// Throws `Errore` for a text that is cut short, garbled, a binary DXF or no DXF at all. An empty text holds nothing.
ContenutoDXF AnalizzaDXF(QByteArrayView testo, const OpzioniAnalisi& opzioni = {});

} // namespace korvine
