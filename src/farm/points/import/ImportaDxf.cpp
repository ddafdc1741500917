/*
 * Turns the entities of a DXF file into points of the job and, in some variants, into segments or
 * triangles between them. ImportaEntitaDXF derives the variant from the mode, checks the
 * distances, reads the entities the variant asks for and rounds them to millimetres; it then hands
 * the list to an ImportazioneDxf, whose Esegui runs the one method for that variant. The methods
 * differ in where they find a point's name, height and note, but they all store points through
 * SalvaPuntoDXF. Head texts lie in one index by position, and a flag per record keeps a text with
 * content from serving two points. A bad number or an unreadable file ends the import with an
 * Errore exception.
 */
#include "farm/points/import/ImportaDxf.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/drawingfiles/LetturaDXF.h"
#include "cad/entities/FormaTesto.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "farm/points/import/Vicinato.h"
#include "geometry/IndiceLati.h"
#include "geometry/Intersezioni.h"
#include "platform/Conversioni.h"
#include "platform/Tabella.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QSet>

namespace korvine {

namespace {

// One row per variant. Filtro tells the reader which entities to load, Registro becomes the
// import's description and Codice its origin.
struct VarianteDxf {
    const char* Filtro;
    const char* Registro; ///< The origin of the heights, with the file in place of "%s".
    const char* Codice;
};

// The row number is the variant: the mode less ModoImporta::Dxf, and also the case number in
// ImportazioneDxf::Esegui. A row inserted or moved here must be matched in both. Two rows may
// share a filter and still differ in method: rows 2 and 5 both load "O", but only row 5 also joins
// the vertices with segments.
const VarianteDxf Varianti[] = {
    {"P", Frase("Input dal file %s con PUNTI"), "X0"},
    {"L", Frase("Input dal file %s con LINEE"), "X1"},
    {"O", Frase("Input dal file %s con POLILINEE"), "X2"},
    {"PLO", Frase("Input dal file %s con PUNTI, LINEE, POLILINEE"), "X3"},
    {"T", Frase("Input dal file %s con TESTO QUOTA"), "X4"},
    {"O", Frase("Input dal file %s con CURVE DI LIVELLO/DISCONTINUITA'"), "X5"},
    {"PT", Frase("Input dal file %s con PUNTO 2D E TESTO QUOTA"), "X6"},
    {"PLT", Frase("Input dal file %s con PUNTI, NUM E DISCONTINUITA'"), "X7"},
    {"PLT", Frase("Input dal file %s con PUNTI, NUM E CONTORNI-DISC"), "X8"},
    {"L", Frase("Input dal file %s con CROCE (LINEE) IN QUOTA"), "X9"},
    {"LT", Frase("Input dal file %s con CROCE IN QUOTA E NUMERO"), "Y0"},
    {"KT", Frase("Input dal file %s con BLOCCO, TESTO NUM, TESTO QUOTA"), "Y1"},
    {"KT", Frase("Input dal file %s con BLOCCO, TESTO NUMERO"), "Y2"},
    {"KT", Frase("Input dal file %s con BLOCCO, TESTO QUOTA"), "Y3"},
    {"PT", Frase("Input dal file %s con PUNTO, NUM, NOTA, QUOTA"), "Y4"},
    {"F", Frase("Input dal file %s con FACCE 3D (TRIANGOLI)"), "Y5"},
};

/// How a new record is named when no text names it.
enum class Regola {
    Numero,    ///< Its record number.
    Libero,    ///< A counter that passes over the names already in the table.
    Contatore, ///< A counter, unchecked.
};

// Never returns, so callers such as NumeroDaTesto can use a value right after the check that would
// have ended here.
[[noreturn]] void Ferma(const QString& motivo)
{
    throw Errore(TraduciStringa("Attenzione: errore durante l'import del dxf") + "\n(" + motivo + ")");
}

double NumeroDaTesto(const QString& testo)
{
    // Spaces around the number are trimmed first. Text that does not read as a measure stops the
    // whole import, and the message quotes at most its first 40 characters.
    const std::optional<double> numero = LeggiMisura(TagliaSpazi(testo));
    if (!numero)
        Ferma(TraduciFormato("'%s' non è un numero valido", testo.left(40)));
    return *numero;
}

/// A distance of the options: a number that the panel would take, else the import stops before anything is read.
double DistanzaDaTesto(const QString& testo, const char* etichetta)
{
    const double distanza = NumeroDaTesto(testo);
    if (!Limiti::DistanzaRicercaDXF.Ammette(distanza)) {
        // The label is the one shown beside the field, so its closing colon and dots are cut
        // before it goes into a sentence: "Max distanza PUNTO-DISC..:" becomes "Max distanza
        // PUNTO-DISC".
        QString nome = TraduciStringa(etichetta);
        while (nome.endsWith(u':') || nome.endsWith(u'.'))
            nome.chop(1);
        Ferma(DiInIntervallo(nome, Limiti::DistanzaRicercaDXF));
    }
    return distanza;
}

double DistanzaTesto(const OpzioniImportazione& opzioni)
{
    return DistanzaDaTesto(opzioni.Dxf.MaxDistTesto, Frase("Max distanza TESTO-PUNTO:"));
}

// One option serves two purposes: in the 3D face mode it is how far apart corners may lie and
// still share a point, otherwise how far a line's end may lie from its point. It is read for every
// variant, even one that does not use it, so a value out of range stops those too.
double DistanzaContorni(const OpzioniImportazione& opzioni)
{
    return DistanzaDaTesto(opzioni.Dxf.MaxDistCont, opzioni.Modo == ModoImporta::DxfFacce
                                                        ? Frase("Massima distanza tra i punti:")
                                                        : Frase("Max distanza PUNTO-DISC..:"));
}

// True only for the record that opens an entity. The vertices of a polyline and the texts that
// belong to a block reference follow as records that are not heads, so a loop testing this can
// walk the flat list without taking them for entities of their own.
bool Testa(const InfoEntita& record, Genere genere)
{
    return record.Testa() && record.TipoEntita == genere;
}

// Layer names are compared trimmed and in upper case, so the literals they are matched against
// must be upper case as well.
QString LayerMaiuscolo(const InfoEntita& record)
{
    return TagliaSpazi(record.NomeLayer()).toUpper();
}

class ImportazioneDxf {
public:
    ImportazioneDxf(Importazione& importazione, std::vector<InfoEntita> lista, int variante)
        : m_imp(importazione), m_opzioni(importazione.Opzioni()), m_lista(std::move(lista)), m_variante(variante),
          m_maxTesto(DistanzaTesto(m_opzioni)), m_maxCont(DistanzaContorni(m_opzioni)), m_testi(m_maxTesto),
          m_usato(m_lista.size(), false)
    {
        for (std::size_t i = 0; i < m_lista.size(); ++i) {
            InfoEntita& record = m_lista[i];
            if (record.TipoEntita != Genere::Testo)
                continue;
            // Only head texts can be found by distance. Texts that follow a block reference stay
            // out of the index and are reached by list order, in Blocchi.
            if (record.Testa())
                m_testi.Aggiungi(record.P1.XY(), int(i));
            // A name, a height or a note is what the drawing shows, not the codes that its record keeps: a text's
            // or an attribute's that follows its reference.
            if (HaCodiciTesto(record.Contenuto.Testo()))
                record.Contenuto = SimboliTesto(record.Contenuto.Testo());
        }
    }

    void Esegui();

private:
    // The variants.
    void Punti(bool punti, bool linee, bool polilinee);
    void TestiQuota();
    void Polilinee();
    void PuntoETestoQuota();
    void PuntiNumerati(bool perLayer);
    void Croci(bool conNome);
    void Blocchi(bool conNome, bool conQuota);
    void PuntoNumNotaQuota();
    void Facce();

    /// The job's segments, read at the first call.
    std::vector<SegmentoLavoro>& SegmentiDelLavoro();
    /// Stores a point and gives its record.
    int SalvaPuntoDXF(Punto3D posizione, std::optional<double> quota, const QString& layer, Regola regola,
                      const QString& nome = {}, const QString& nota = {});
    QString NuovoNome(Regola regola);
    /// A counter's name that no point of the table has.
    QString NomePuntoLibero();
    QString Contatore();
    /// The nearest free text in reach that `layer` accepts; it is taken unless blank.
    std::optional<int> CercaTestoVicino(Punto2D punto, const std::function<bool(const QString&)>& layer = {});
    void Prendi(int testo);

    Importazione& m_imp;
    const OpzioniImportazione& m_opzioni;
    // The index of texts, m_usato and the methods all refer to records by their position in this
    // list, so no record may be added, removed or reordered after construction.
    std::vector<InfoEntita> m_lista;
    int m_variante;
    double m_maxTesto, m_maxCont;
    // Constructed from m_maxTesto, and m_usato from the size of m_lista, so these members must
    // stay declared after the ones they depend on.
    Vicinato m_testi;
    std::vector<bool> m_usato; ///< The texts that points have taken.
    int m_contatore = 0;
    // Names in the table, loaded by the first NomePuntoLibero and kept up to date by
    // SalvaPuntoDXF; empty while no variant has asked for a free name.
    std::optional<QSet<QString>> m_nomi;
};

void ImportazioneDxf::Esegui()
{
    switch (m_variante) {
    case 0: return Punti(true, false, false);
    case 1: return Punti(false, true, false);
    case 2: return Punti(false, false, true);
    case 3: return Punti(true, true, true);
    case 4: return TestiQuota();
    case 5: return Polilinee();
    case 6: return PuntoETestoQuota();
    case 7: return PuntiNumerati(false);
    case 8: return PuntiNumerati(true);
    case 9: return Croci(false);
    case 10: return Croci(true);
    case 11: return Blocchi(true, true);
    case 12: return Blocchi(true, false);
    case 13: return Blocchi(false, true);
    case 14: return PuntoNumNotaQuota();
    case 15: return Facce();
    }
}

std::vector<SegmentoLavoro>& ImportazioneDxf::SegmentiDelLavoro()
{
    // The failure is thrown again under a heading that says which archive could not be opened,
    // with the first reason kept in brackets.
    try {
        return m_imp.Segmenti();
    } catch (const Errore& errore) {
        throw Errore(TraduciStringa("Attenzione: impossibile aprire l'archivio dei contorni") + "\n(" +
                     errore.Motivo() + ")");
    }
}

QString ImportazioneDxf::Contatore()
{
    // The counter grows before use, so the first name is "1", or "X1" when PuntoSenzaNum is set.
    return (m_opzioni.PuntoSenzaNum ? "X" : "") + QString::number(++m_contatore);
}

QString ImportazioneDxf::NuovoNome(Regola regola)
{
    // An empty name leaves the choice to Importazione::Salva.
    if (regola == Regola::Numero)
        return {};
    return regola == Regola::Contatore ? Contatore() : NomePuntoLibero();
}

QString ImportazioneDxf::NomePuntoLibero()
{
    // The table is scanned once, not for every point. This must first happen after Inizia, when
    // the table holds what the import starts from.
    if (!m_nomi) {
        const Tabella& punti = m_imp.Punti();
        const int num = EsigiCampo(punti, "NUM");
        m_nomi.emplace();
        for (int record = 0; record < punti.NumeroRecord(); ++record)
            m_nomi->insert(TagliaSpazi(punti.Testo(record, num)));
    }
    QString nome = Contatore();
    // With X1 and X2 in the table and the counter at 0, this passes over both and gives X3. The
    // counter keeps its place, so the next search goes on from X4.
    while (m_nomi->contains(nome))
        nome = Contatore();
    return nome;
}

// Only the plan position is taken from `posizione`; the height stored is `quota`, which may be
// missing. A text name that is blank counts as none and `regola` decides instead.
int ImportazioneDxf::SalvaPuntoDXF(Punto3D posizione, std::optional<double> quota, const QString& layer, Regola regola,
                                   const QString& nome, const QString& nota)
{
    const Punto2D pianta = posizione.XY();
    // Must be asked before Salva, after which the position would always be found. A point already
    // there gets no new name, so it uses up no number of the counter.
    const bool nuovo = !m_imp.Trova(pianta);
    const QString nomeNuovo = !nuovo ? QString() : !TagliaSpazi(nome).isEmpty() ? nome : NuovoNome(regola);
    const int record = m_imp.Salva({.Nome = nomeNuovo, .Posizione = pianta, .Quota = quota, .Nota = nota});
    if (m_nomi && nuovo)
        m_nomi->insert(m_imp.Vertice(record).Nome);

    Tabella& punti = m_imp.Punti();
    // The layer goes into the description only if the table has that field, the option is on and
    // the cell is still blank, so a description already present is kept.
    if (const auto descrizione = punti.TrovaCampo("DESCRIZION");
        descrizione && m_opzioni.Dxf.ImportaLayer && TagliaSpazi(punti.Testo(record, *descrizione)).isEmpty())
        punti.ScriviTesto(record, *descrizione, m_imp.TestoArchiviabile(layer, *descrizione));
    m_imp.Progresso().Avanza();
    return record;
}

std::optional<int> ImportazioneDxf::CercaTestoVicino(Punto2D punto, const std::function<bool(const QString&)>& layer)
{
    // Texts already taken, those reading "**" and those on a layer that is refused are passed over
    // within the search, so the next nearest one can still be chosen.
    const std::optional<int> scelto = m_testi.Cerca(punto, m_maxTesto, [&](int indice) {
        return !m_usato[indice] && m_lista[indice].Contenuto != "**" &&
               (!layer || layer(LayerMaiuscolo(m_lista[indice])));
    });
    if (scelto)
        Prendi(*scelto);
    return scelto;
}

void ImportazioneDxf::Prendi(int testo)
{
    // A blank text is not marked as taken, so several points may find the same one.
    if (!TagliaSpazi(m_lista[testo].Contenuto).isEmpty())
        m_usato[testo] = true;
}

void ImportazioneDxf::Punti(bool punti, bool linee, bool polilinee)
{
    for (const InfoEntita& record : m_lista) {
        // Polyline points come from the records after the head; the head itself gives none.
        const bool vertice = record.TipoEntita == Genere::Polilinea && !record.Testa();
        if ((punti && Testa(record, Genere::Punto)) || (polilinee && vertice))
            SalvaPuntoDXF(record.P1, record.P1.Z, record.NomeLayer(), Regola::Numero);
        if (linee && Testa(record, Genere::Linea))
            for (const Punto3D& estremo : {record.P1, record.P2})
                SalvaPuntoDXF(estremo, estremo.Z, record.NomeLayer(), Regola::Numero);
    }
}

void ImportazioneDxf::TestiQuota()
{
    // Every head text is taken for a height, so a single one that is not a number ends the import.
    for (const InfoEntita& record : m_lista)
        if (Testa(record, Genere::Testo))
            SalvaPuntoDXF(record.P1, NumeroDaTesto(record.Contenuto), record.NomeLayer(), Regola::Numero);
}

void ImportazioneDxf::Polilinee()
{
    m_imp.Progresso().ImpostaTesto(TraduciStringa("Input punti e contorni..."));
    std::vector<SegmentoLavoro>& segmenti = SegmentiDelLavoro();
    if (m_opzioni.SovrascriviContorni)
        segmenti.clear();
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        if (!Testa(m_lista[i], Genere::Polilinea))
            continue;
        const Entita polilinea(m_lista, int(i));
        std::span<const InfoEntita> vertici = polilinea.Seguito();
        // The reader repeats the first vertex of a closed polyline at its end: that one is no point of its own.
        const bool chiusa = polilinea->Chiusa() && vertici.size() > 1;
        if (chiusa)
            vertici = vertici.first(vertici.size() - 1);
        // Records, not list positions, are linked. A closed polyline whose vertices are stored as
        // records 4, 5 and 6 gives the segments 4-5 and 5-6 in the loop, then 6-4 after it.
        std::optional<int> primo, precedente;
        for (const InfoEntita& vertice : vertici) {
            const int record = SalvaPuntoDXF(vertice.P1, vertice.P1.Z, vertice.NomeLayer(), Regola::Numero);
            if (precedente)
                m_imp.Collega(*precedente, record, TipoSegmento::Vincolo);
            precedente = record;
            primo = primo.value_or(record);
        }
        if (chiusa && primo && precedente)
            m_imp.Collega(*precedente, *primo, TipoSegmento::Vincolo);
    }
}

void ImportazioneDxf::PuntoETestoQuota()
{
    for (const InfoEntita& record : m_lista) {
        if (!Testa(record, Genere::Punto))
            continue;
        // The height comes from the text alone: with no text in reach, or an empty one, the point
        // is stored without a height and its own Z is not used. Points choose in list order, so an
        // earlier point can take a text that lies nearer to a later one.
        std::optional<double> quota;
        if (const auto testo = CercaTestoVicino(record.P1.XY()); testo && !m_lista[*testo].Contenuto.isEmpty())
            quota = NumeroDaTesto(m_lista[*testo].Contenuto);
        SalvaPuntoDXF(record.P1, quota, record.NomeLayer(), Regola::Numero);
    }
}

// Works in two passes: first all points are stored and their final names kept, then each line is
// tied to the names of the points nearest its ends. Lines may therefore come before their points
// in the file.
void ImportazioneDxf::PuntiNumerati(bool perLayer)
{
    const auto dei = [](const QString& layer) { return layer == "NUMERI" || layer == "NOMI"; };
    // `puntiLista`, `nomi` and, below, `posizioni` run in parallel: entry i of each is the same
    // point, and i is also the number given to `vicini`.
    std::vector<int> puntiLista;
    std::vector<QString> nomi;
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        const InfoEntita& record = m_lista[i];
        if (!Testa(record, Genere::Punto))
            continue;
        const auto testo = CercaTestoVicino(record.P1.XY(), dei);
        const int salvato = SalvaPuntoDXF(record.P1, record.P1.Z, record.NomeLayer(), Regola::Libero,
                                          testo ? m_lista[*testo].Contenuto : "");
        puntiLista.push_back(int(i));
        // Takes the name as stored, since the segments refer to points by name and a point already
        // in the table keeps its own.
        nomi.push_back(m_imp.Vertice(salvato).Nome);
    }

    m_imp.Progresso().Ricomincia(int(m_lista.size()));
    m_imp.Progresso().ImpostaTesto(TraduciStringa("Input contorni..."));
    std::vector<Punto2D> posizioni;
    for (const int indice : puntiLista)
        posizioni.push_back(m_lista[indice].P1.XY());
    Vicinato vicini(m_maxCont);
    for (int i = 0; i < int(posizioni.size()); ++i)
        vicini.Aggiungi(posizioni[i], i);
    const auto nomeVicino = [&](Punto2D estremo) {
        const std::optional<int> punto = vicini.Cerca(estremo, m_maxCont);
        return punto ? TagliaSpazi(nomi[*punto]) : QString();
    };

    std::vector<SegmentoLavoro>& segmenti = SegmentiDelLavoro();
    if (m_opzioni.SovrascriviContorni)
        segmenti.clear();
    const QString cont = TraduciStringa("CONT");
    for (const InfoEntita& linea : m_lista) {
        if (!Testa(linea, Genere::Linea))
            continue;
        m_imp.Progresso().Avanza();
        const QString a = nomeVicino(linea.P1.XY()), b = nomeVicino(linea.P2.XY());
        // A line is dropped unless both ends have a named point within m_maxCont.
        if (a.isEmpty() || b.isEmpty())
            continue;
        std::optional<TipoSegmento> tipo = TipoSegmento::Vincolo;
        if (perLayer) {
            const QString layer = LayerMaiuscolo(linea);
            // With `perLayer`, the layer decides: "C_NORD" gives a Contorno, "DISC" or "D_1" a
            // Vincolo, and a line on another layer such as "STRADA" is left out. Without it, every
            // line is a Vincolo.
            tipo = layer == cont || layer.startsWith("C_")     ? std::optional(TipoSegmento::Contorno)
                   : layer == "DISC" || layer.startsWith("D_") ? std::optional(TipoSegmento::Vincolo)
                                                               : std::nullopt;
        }
        if (tipo)
            segmenti.push_back(
                {.A = {a, linea.P1}, .B = {b, linea.P2}, .Tipo = *tipo, .CampoQuota = m_imp.CampoQuota()});
    }
}

void ImportazioneDxf::Croci(bool conNome)
{
    std::vector<int> linee;
    std::vector<Segmento> tratti;
    for (std::size_t i = 0; i < m_lista.size(); ++i)
        if (Testa(m_lista[i], Genere::Linea)) {
            linee.push_back(int(i));
            tratti.push_back({m_lista[i].P1.XY(), m_lista[i].P2.XY()});
        }
    const IndiceLati indice(tratti);
    std::vector<bool> presa(linee.size(), false);
    std::vector<std::size_t> candidati;
    for (std::size_t i = 0; i < linee.size(); ++i) {
        if (presa[i])
            continue;
        m_imp.Progresso().Avanza();
        candidati.clear();
        indice.Cerca(Rettangolo::DaAngoli(tratti[i].Inizio, tratti[i].Fine),
                     [&](std::size_t j) { candidati.push_back(j); });
        // Sorted so that the partner is the first crossing line in file order, whatever order the
        // index reports them in.
        std::ranges::sort(candidati);
        for (const std::size_t j : candidati) {
            const std::optional<Punto2D> croce =
                j == i || presa[j] ? std::nullopt : IntersecaSegmenti(tratti[i], tratti[j]);
            if (!croce)
                continue;
            presa[i] = presa[j] = true;
            const InfoEntita& linea = m_lista[linee[i]];
            const auto nome = conNome ? CercaTestoVicino(*croce) : std::nullopt;
            // The height is that of the first end of the earlier line of the pair, not
            // interpolated at the crossing.
            SalvaPuntoDXF(ConQuota(*croce, linea.P1.Z), linea.P1.Z, linea.NomeLayer(), Regola::Contatore,
                          nome ? m_lista[*nome].Contenuto : "");
            break;
        }
    }
}

// Names and heights are matched by list order, not by distance: the texts between one block and
// the next belong to the first. A block followed by the texts "12" and "101.5" gives point 12 at
// height 101.5 when both are wanted. If only one text follows, it is the name and the height stays
// the block's Z.
void ImportazioneDxf::Blocchi(bool conNome, bool conQuota)
{
    const int fine = int(m_lista.size());
    for (int i = 0; i < fine; ++i) {
        if (!Testa(m_lista[i], Genere::Blocco))
            continue;
        const InfoEntita& blocco = m_lista[i];
        int posizione = i;
        // The next text, unless an insertion comes first.
        const auto prossimoTesto = [&]() -> const InfoEntita* {
            for (int j = posizione + 1; j < fine; ++j) {
                if (m_lista[j].TipoEntita == Genere::Blocco)
                    return nullptr;
                if (m_lista[j].TipoEntita == Genere::Testo) {
                    // Moves the shared position on, so the second call starts after the text the
                    // first one used.
                    posizione = j;
                    return &m_lista[j];
                }
            }
            return nullptr;
        };
        QString nome;
        double quota = blocco.P1.Z;
        if (conNome)
            if (const InfoEntita* testo = prossimoTesto())
                nome = testo->Contenuto;
        if (conQuota)
            if (const InfoEntita* testo = prossimoTesto())
                quota = NumeroDaTesto(testo->Contenuto);
        // The layer is that of the last text used, or the block's own if there was none; the
        // block's content goes in as the note.
        SalvaPuntoDXF(blocco.P1, quota, m_lista[posizione].NomeLayer(), Regola::Contatore, nome, blocco.Contenuto);
        i = posizione;
    }
}

void ImportazioneDxf::PuntoNumNotaQuota()
{
    // The first three values index `scelti`, so they must stay 0 to 2; Nessuno marks a text on a
    // layer that has no role and is never searched for.
    enum Ruolo { Nome, Quota, Nota, Nessuno };
    const auto ruolo = [](const QString& layer) {
        if (layer == "NUMERI" || layer == "NOMI")
            return Nome;
        if (layer.startsWith("QUOTE_") || layer.startsWith("Q_"))
            return Quota;
        if (layer == "NOTE" || layer.startsWith("T_"))
            return Nota;
        return Nessuno;
    };
    for (const InfoEntita& record : m_lista) {
        if (!Testa(record, Genere::Punto))
            continue;
        std::array<std::optional<int>, 3> scelti;
        // Each layer has a single role, so the three searches cannot pick the same text, and
        // marking can wait until the values are read.
        for (const Ruolo r : {Nome, Quota, Nota})
            scelti[r] = m_testi.Cerca(record.P1.XY(), m_maxTesto, [&](int indice) {
                return !m_usato[indice] && m_lista[indice].Contenuto != "**" &&
                       ruolo(LayerMaiuscolo(m_lista[indice])) == r;
            });
        const auto valore = [&](Ruolo r) {
            if (!scelti[r])
                return QString();
            Prendi(*scelti[r]);
            return m_lista[*scelti[r]].Contenuto.Testo();
        };
        const QString nome = valore(Nome), testoQuota = valore(Quota), nota = valore(Nota);
        // A missing or blank height text falls back to the point's Z; any other text must be a
        // number.
        const double quota = TagliaSpazi(testoQuota).isEmpty() ? record.P1.Z : NumeroDaTesto(testoQuota);
        SalvaPuntoDXF(record.P1, quota, record.NomeLayer(), Regola::Contatore, nome, nota);
    }
}

void ImportazioneDxf::Facce()
{
    m_imp.Progresso().ImpostaTesto(TraduciStringa("Input punti e triangoli..."));
    const Tabella& punti = m_imp.Punti();
    const int est = EsigiCampo(punti, "EST"), nord = EsigiCampo(punti, "NORD");
    const int campo = EsigiCampo(punti, m_imp.CampoQuota());
    const double t = std::abs(m_maxCont);
    // Corners are matched to points within t only if doubles are to be removed and t exceeds the
    // geometric tolerance; otherwise every corner goes straight to SalvaPuntoDXF.
    const bool perScatola = m_opzioni.Destinazione.EliminaDoppi && t > TolleranzaGeometrica;

    // The points of the table, those of this import too, by record.
    Vicinato vicini(2 * t);
    // Indexed by record, so records must be registered in order without gaps: the table first,
    // then each new one as it is stored.
    std::vector<double> quote;
    const auto registra = [&](int record) {
        // A cell that another import left blank is no height: a corner at 0 must not take such a point for its own.
        const Punto3D posizione{punti.Reale(record, est), punti.Reale(record, nord),
                                QuotaDelRecord(punti, record, campo)};
        // SalvaPuntoDXF may return a record that is already known. Its height is read again from
        // the table, but its position is not added to the index twice.
        if (record < int(quote.size())) {
            quote[record] = posizione.Z;
            return;
        }
        quote.push_back(posizione.Z);
        vicini.Aggiungi(posizione.XY(), record);
    };
    for (int record = 0; perScatola && record < punti.NumeroRecord(); ++record)
        registra(record);

    std::vector<TriangoloLavoro> triangoli;
    for (std::size_t i = 0; i < m_lista.size(); ++i) {
        if (!Testa(m_lista[i], Genere::Faccia3D))
            continue;
        const Entita faccia(m_lista, int(i));
        // A face needs three corners; those after the third are ignored.
        if (faccia.Seguito().size() < 3)
            continue;
        TriangoloLavoro triangolo{.CampoQuota = m_imp.CampoQuota()};
        for (int k = 0; k < 3; ++k) {
            const Punto3D angolo = faccia.Seguito()[k].P1;
            std::optional<int> record;
            // A point serves the corner only if its height agrees too: with t at 0.05, a corner at
            // 10.03 may use a point at 10.00, but one at 10.20 may not, so points one above the
            // other stay apart.
            if (perScatola)
                record = vicini.CercaPrimo(angolo.XY(), t, [&](int r) { return std::abs(quote[r] - angolo.Z) <= t; });
            if (!record) {
                record = SalvaPuntoDXF(angolo, angolo.Z, faccia->NomeLayer(), Regola::Contatore);
                if (perScatola)
                    registra(*record);
            }
            // The vertex has the shared point's name but the corner's own coordinates.
            triangolo.Vertici[k] = {m_imp.Vertice(*record).Nome, angolo};
        }
        triangoli.push_back(std::move(triangolo));
    }
    // Triangles are written in one go after all points are stored, so an error while reading the
    // faces leaves the triangle archive as it was.
    const Esito scritti = TriangoliDelLavoro().Modifica([&](std::vector<TriangoloLavoro>& presenti) {
        if (m_opzioni.SovrascriviContorni)
            presenti.clear();
        presenti.insert(presenti.end(), triangoli.begin(), triangoli.end());
    });
    if (!scritti)
        throw Errore(TraduciStringa("Attenzione: impossibile aprire l'archivio dei triangoli") + "\n(" +
                     scritti.Motivo() + ")");
}

} // namespace

double AlMillimetro(double metri)
{
    // 1.0057 rounds to 1.006, which differs, so it is truncated to 1.005. 1.005 equals its rounded
    // value and is returned as it is, where truncation alone would give 1.004.
    return std::round(metri * 1000) / 1000 == metri ? metri : std::trunc(metri * 1000) / 1000;
}

double QuotaAlMillimetro(double metri)
{
    const double arrotondata = std::round(metri * 1000) / 1000;
    // A height so large that the multiplication by 1000 overflows, or one that is not finite, is
    // returned unchanged.
    return std::isfinite(arrotondata) ? arrotondata : metri;
}

void ImportaEntitaDXF(Importazione& importazione)
{
    const OpzioniImportazione& opzioni = importazione.Opzioni();
    // A mode outside the rows of Varianti is refused before the index is used.
    const int variante = opzioni.Modo - ModoImporta::Dxf;
    if (variante < 0 || variante >= int(std::size(Varianti)))
        throw Errore(TraduciStringa("ATTENZIONE: Questo formato non è supportato"));
    const VarianteDxf& dati = Varianti[variante];

    // The distances are checked before the file is read and anything is emptied.
    DistanzaTesto(opzioni);
    DistanzaContorni(opzioni);

    importazione.Descrizione = TraduciFormato(dati.Registro, opzioni.File());
    importazione.Origine = dati.Codice;
    importazione.Progresso().ImpostaTesto(TraduciStringa("Caricamento dxf..."));
    Risultato<std::vector<InfoEntita>> lista = LeggiEntitaDXF(opzioni.File(), dati.Filtro);
    if (!lista)
        Ferma(lista.Motivo());

    importazione.Progresso().Ricomincia(int(lista->size()));
    importazione.Progresso().ImpostaTesto(TraduciStringa("Scansione dati..."));
    // Rounding comes before any search, so distances, crossings and stored positions are all
    // worked out from the same coordinates.
    for (InfoEntita& record : *lista) {
        for (Punto3D* punto : {&record.P1, &record.P2})
            *punto = {AlMillimetro(punto->X), AlMillimetro(punto->Y), QuotaAlMillimetro(punto->Z)};
        importazione.Progresso().Avanza();
    }

    // Counted before the list is moved into `lettura`, which leaves nothing here to count.
    const int quanti = int(lista->size());
    ImportazioneDxf lettura(importazione, std::move(*lista), variante);
    importazione.AltreQuoteVuote = true;
    // Must come before Esegui, which starts storing points at once.
    importazione.Inizia(quanti);
    lettura.Esegui();
}

} // namespace korvine
