// The records that a drawing is made of, and the one way to walk them.
#pragma once

#include "cad/core/Elenco.h"
#include "cad/core/TestoCompatto.h"
#include "geometry/Punto.h"
#include "platform/Colore.h"

#include <QString>

#include <memory>
#include <vector>

namespace korvine {

/// As a colour or a linetype value: that of the layer, or that of the block reference.
inline constexpr int DaLayer = -1;
inline constexpr int DaBlocco = -2;

/// Fill codes of hatches, areas and 3D faces; 0 and above index `ListaModelliTratteggio`.
inline constexpr int RiempimentoNessuno = -1;
inline constexpr int RiempimentoSolido = -2;

/// The height of a point that has none.
inline constexpr double QuotaMancante = 999999.999;

/// Values of `StatoSelezione`. A record made as `RecordDiLavoro` is not counted as an entity.
inline constexpr int RecordDiLavoro = -1;
inline constexpr int NonSelezionato = 0;
inline constexpr int Selezionato = 1;
inline constexpr int SelezionatoComeRiferimento = 2;

/// The `Marca` of an entity drawn by hand, or by a command; a routine that generates entities marks them otherwise.
inline constexpr char MarcaAMano = ' ';

enum class Ruolo : char { Testa = 'E', Continuazione = 'C' };

/// The kinds of entity, and what each keeps in the general fields of `InfoEntita`.
enum class Genere : char {
    Punto = 'P',      ///< P1.
    Linea = 'L',      ///< P1 to P2.
    Arco = 'A',       ///< Centre P1, RaggioAltezza, counter-clockwise from Angolo1 to the larger Angolo2.
    Cerchio = 'C',    ///< Centre P1, a point on it P2, RaggioAltezza.
    Ellisse = 'E',    ///< Centre P1, end of the major axis P2, axis ratio RaggioAltezza, parameters Angolo1, Angolo2.
    Testo = 'T',      ///< Contenuto at P1, height RaggioAltezza, rotation Angolo1, FattoreLarghezza, Stile().
    Polilinea = 'O',  ///< Chiusa(), Curva(); a record follows for each vertex: P1 and Bulge().
    Area = 'R',       ///< A fill; a record follows for each side, P1 to P2. Its islands are in Figli.
    Isola = 'I',      ///< A head and its sides, in the Figli of an area.
    Tratteggio = 'H', ///< A fill; a record follows for each boundary segment, P1 to P2.
    Faccia3D = 'F',   ///< Like an area, without islands.
    Blocco = 'K',     ///< Block Contenuto at P1, scales P2, rotation Angolo1; its attributes follow as texts.
};

enum class TipoTesto : std::int8_t {
    Testo = 0,
    Multilinea = 1,
    Attributo = 5,
    DefinizioneAttributo = 6,
    AttributoDiBlocco = -5,
};

struct InfoEntita;

/// The texts that few records hold.
struct CampiRari {
    QString Etichetta;
    QString Richiesta;
    QString NomeLayer;
    QString Commento;

    bool Vuoti() const
    {
        return Etichetta.isEmpty() && Richiesta.isEmpty() && NomeLayer.isEmpty() && Commento.isEmpty();
    }
};

struct AppendiceRecord;

/// The records that hang from another, as the islands of an area, and the texts that few records hold: behind one
/// pointer, which stays empty while the record has none of them, as nearly every record of a large drawing.
class RecordFigli {
public:
    RecordFigli() = default;
    RecordFigli(std::vector<InfoEntita> figli);
    RecordFigli(const RecordFigli& altri);
    RecordFigli(RecordFigli&&) noexcept = default;
    RecordFigli& operator=(const RecordFigli& altri);
    RecordFigli& operator=(RecordFigli&&) noexcept = default;
    ~RecordFigli();

    /// The vector itself, made if there is none.
    std::vector<InfoEntita>& Vettore();

    bool empty() const { return size() == 0; }
    std::size_t size() const;
    InfoEntita* data();
    const InfoEntita* data() const;
    InfoEntita* begin() { return data(); }
    InfoEntita* end();
    const InfoEntita* begin() const { return data(); }
    const InfoEntita* end() const;
    InfoEntita& operator[](std::size_t indice);
    const InfoEntita& operator[](std::size_t indice) const;

    void push_back(InfoEntita record);
    /// Drops the records, and keeps the texts.
    void clear();

    const CampiRari& Testi() const;
    void ImpostaTesto(QString CampiRari::*campo, const QString& testo);

private:
    /// Drops the block once it holds nothing.
    void Sfoltisci();

    std::unique_ptr<AppendiceRecord> m_appendice;
};

/// One record: a whole simple entity, the head of a compound one, or a continuation of the head before it.
/// The head of a fill keeps its pattern's origin in P1, scale in RaggioAltezza and angle in Angolo1.
struct InfoEntita {
    Ruolo TipoRecord = Ruolo::Testa;
    Genere TipoEntita = Genere::Punto;
    TipoTesto SottoTipo = TipoTesto::Testo;
    char Marca = MarcaAMano;      ///< Tells what generated the entity.
    std::uint16_t StatoLayer = 0; ///< Not 0: frozen, so neither drawn nor picked.
    std::int16_t StatoSelezione = NonSelezionato;
    int IndiceLayer = 0;
    int ValoreTipoLinea = DaLayer; ///< Or the index in `ListaTipiLinea` less 2.
    Colore ValoreColore = DaLayer;
    std::int16_t Opzioni = 0; ///< Attribute flags, as in DXF group 70.
    /// The palette entry that a drawing file named for the colour, where two entries share it; 0 for none. It counts
    /// only while the colour is still that entry's. Beside the flags, in room that the record has anyway.
    std::uint8_t IndiceColore = 0;
    int Gruppo = 0;
    int Operazione = 0; ///< The undo operation that made or last changed the record; 0 for none.
    std::int64_t Identificativo = 0;
    Punto3D P1;
    Punto3D P2;
    double Angolo1 = 0;
    double Angolo2 = 0;
    double RaggioAltezza = 0;
    double FattoreLarghezza = 0;
    TestoCompatto Contenuto;
    RecordFigli Figli; ///< And the rare texts below.

    const QString& Etichetta() const { return Figli.Testi().Etichetta; } ///< Of an attribute.
    const QString& Richiesta() const { return Figli.Testi().Richiesta; } ///< Of an attribute.
    const QString& NomeLayer() const { return Figli.Testi().NomeLayer; } ///< When read without its file's tables.
    const QString& Commento() const { return Figli.Testi().Commento; }   ///< Of a block definition.
    void ImpostaEtichetta(const QString& testo) { Figli.ImpostaTesto(&CampiRari::Etichetta, testo); }
    void ImpostaRichiesta(const QString& testo) { Figli.ImpostaTesto(&CampiRari::Richiesta, testo); }
    void ImpostaNomeLayer(const QString& testo) { Figli.ImpostaTesto(&CampiRari::NomeLayer, testo); }
    void ImpostaCommento(const QString& testo) { Figli.ImpostaTesto(&CampiRari::Commento, testo); }

    bool Testa() const { return TipoRecord == Ruolo::Testa; }
    bool Congelata() const { return StatoLayer != 0; }
    bool Selezionata() const { return StatoSelezione > 0; }

    // What the general fields mean to particular kinds.
    int Stile() const { return ValoreTipoLinea; }
    bool Chiusa() const { return RaggioAltezza != 0; }
    bool Curva() const { return std::nearbyint(FattoreLarghezza) == 1; }
    double Bulge() const { return RaggioAltezza; }
    int Riempimento() const { return ValoreTipoLinea; }
    Colore ColoreRiempimento() const { return static_cast<Colore>(std::lrint(Angolo2)); }
    int TipoLineaBordo() const { return static_cast<int>(std::lrint(FattoreLarghezza)); }
};

struct AppendiceRecord {
    std::vector<InfoEntita> Figli;
    CampiRari Testi;
};

inline RecordFigli::RecordFigli(std::vector<InfoEntita> figli)
{
    if (!figli.empty())
        m_appendice = std::make_unique<AppendiceRecord>(std::move(figli));
}

inline RecordFigli::RecordFigli(const RecordFigli& altri)
    : m_appendice(altri.m_appendice ? std::make_unique<AppendiceRecord>(*altri.m_appendice) : nullptr)
{
}

inline RecordFigli& RecordFigli::operator=(const RecordFigli& altri)
{
    if (this != &altri)
        *this = RecordFigli(altri);
    return *this;
}

inline RecordFigli::~RecordFigli() = default;

inline std::vector<InfoEntita>& RecordFigli::Vettore()
{
    if (!m_appendice)
        m_appendice = std::make_unique<AppendiceRecord>();
    return m_appendice->Figli;
}

inline std::size_t RecordFigli::size() const
{
    return m_appendice ? m_appendice->Figli.size() : 0;
}

inline InfoEntita* RecordFigli::data()
{
    return m_appendice ? m_appendice->Figli.data() : nullptr;
}

inline const InfoEntita* RecordFigli::data() const
{
    return m_appendice ? m_appendice->Figli.data() : nullptr;
}

inline InfoEntita* RecordFigli::end()
{
    return data() + size();
}

inline const InfoEntita* RecordFigli::end() const
{
    return data() + size();
}

inline InfoEntita& RecordFigli::operator[](std::size_t indice)
{
    return data()[indice];
}

inline const InfoEntita& RecordFigli::operator[](std::size_t indice) const
{
    return data()[indice];
}

inline void RecordFigli::push_back(InfoEntita record)
{
    Vettore().push_back(std::move(record));
}

inline void RecordFigli::clear()
{
    if (m_appendice) {
        m_appendice->Figli = {};
        Sfoltisci();
    }
}

inline const CampiRari& RecordFigli::Testi() const
{
    static const CampiRari nessuno;
    return m_appendice ? m_appendice->Testi : nessuno;
}

inline void RecordFigli::ImpostaTesto(QString CampiRari::*campo, const QString& testo)
{
    if (!m_appendice && testo.isEmpty())
        return;
    Vettore();
    m_appendice->Testi.*campo = testo;
    Sfoltisci();
}

inline void RecordFigli::Sfoltisci()
{
    if (m_appendice && m_appendice->Figli.capacity() == 0 && m_appendice->Testi.Vuoti())
        m_appendice.reset();
}

/// A head with its continuation records, seen where they lie. It is good until their list changes.
class Entita {
public:
    /// The entity whose head is `record[indice]`.
    Entita(std::span<const InfoEntita> record, int indice) : m_testa(&record[indice]), m_indice(indice)
    {
        const Genere genere = m_testa->TipoEntita == Genere::Blocco ? Genere::Testo : m_testa->TipoEntita;
        for (const InfoEntita& seguente : record.subspan(indice + 1)) {
            if (seguente.Testa() || seguente.TipoEntita != genere)
                break;
            ++m_conta;
        }
    }

    const InfoEntita& Testa() const { return *m_testa; }
    const InfoEntita* operator->() const { return m_testa; }
    /// The vertices, sides or attributes.
    std::span<const InfoEntita> Seguito() const { return Record().subspan(1); }
    /// The head and what follows it.
    std::span<const InfoEntita> Record() const { return {m_testa, static_cast<std::size_t>(m_conta)}; }

    int Indice() const { return m_indice; }
    /// The index past the last record.
    int Fine() const { return m_indice + m_conta; }

private:
    const InfoEntita* m_testa;
    int m_indice;
    int m_conta = 1;
};

/// The index of the first head at or after `da`; -1 when there is none.
inline int CercaTestaEntita(std::span<const InfoEntita> record, int da)
{
    for (int i = std::max(da, 0); i < std::ssize(record); ++i)
        if (record[i].Testa())
            return i;
    return -1;
}

/// The entities of a list of records in order: `for (const Entita entita : EntitaDi(Database.ListaEntita))`.
/// A continuation record that belongs to no head is passed over.
class EntitaDi {
public:
    explicit EntitaDi(std::span<const InfoEntita> record, int da = 0) : m_record(record), m_da(da) {}

    struct Iteratore {
        std::span<const InfoEntita> Record;
        int Indice;

        Entita operator*() const { return {Record, Indice}; }
        void operator++() { Indice = CercaTestaEntita(Record, Indice + 1); }
        bool operator==(std::default_sentinel_t) const { return Indice < 0; }
    };
    Iteratore begin() const { return {m_record, CercaTestaEntita(m_record, m_da)}; }
    std::default_sentinel_t end() const { return {}; }

private:
    std::span<const InfoEntita> m_record;
    int m_da;
};

/// A list of records. Selecting is not a change of content: it leaves the caches of the geometry valid.
class ElencoEntita : public Elenco<InfoEntita> {
public:
    Entita EntitaIn(int indiceTesta) const { return {*this, indiceTesta}; }

    /// Sets the selection state of one record.
    void Seleziona(int indice, int stato)
    {
        assert(Valido(indice));
        m_elementi[indice].StatoSelezione = static_cast<std::int16_t>(stato);
        m_selezione = ++RevisioneDatabase;
    }
    Revisione UltimaSelezione() const { return m_selezione; }

private:
    Revisione m_selezione = 0;
};

} // namespace korvine
