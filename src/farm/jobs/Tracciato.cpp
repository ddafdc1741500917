/*
 * Moves typed job records to and from the fields of a table. Each record type has a VisitaCampi
 * that names its fields beside its members in a fixed order, and reading, writing and the lookup
 * of fields all walk that one list with a different callback. The constructor stores what it finds
 * by position, so later walks pair fields and members by order alone, without looking at names
 * again. Heights and notes, whose number varies from table to table, are handled apart from the
 * list.
 */
#include "farm/jobs/Tracciato.h"

#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/RecordLavoro.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

constexpr bool Essenziale = true;

// Lets one overload serve both directions: the record is deduced const when it is written or only
// listed, and mutable when it is read into.
template <class R, class T>
concept Di = std::same_as<std::remove_const_t<R>, T>;

// The height is absent from this list because it lives in a numbered field: Leggi and Scrivi treat
// it with the other heights. Members passed without the third argument count as optional, through
// the default in each callback.
void VisitaCampi(Di<PuntoLavoro> auto& punto, auto&& campo)
{
    campo("NUM", punto.Nome, Essenziale);
    campo("DESCRIZION", punto.Descrizione);
    campo("EST", punto.Posizione.X, Essenziale);
    campo("NORD", punto.Posizione.Y, Essenziale);
    campo("GR", punto.Gruppo);
    campo("PASSATA", punto.Passata);
    campo("TEMPO", punto.Tempo);
    campo("TMP", punto.Marca);
}

// The four names are in the order name, X, Y, Z. Only the plane coordinates are essential, so a
// table without the others still opens and those members keep their defaults.
void VisitaVertice(auto& vertice, std::array<const char*, 4> nomi, auto& campo)
{
    campo(nomi[0], vertice.Nome);
    campo(nomi[1], vertice.Posizione.X, Essenziale);
    campo(nomi[2], vertice.Posizione.Y, Essenziale);
    campo(nomi[3], vertice.Posizione.Z);
}

void VisitaCampi(Di<SegmentoLavoro> auto& segmento, auto&& campo)
{
    VisitaVertice(segmento.A, {"PA", "XA", "YA", "ZA"}, campo);
    VisitaVertice(segmento.B, {"PB", "XB", "YB", "ZB"}, campo);
    campo("TPL", segmento.Tipo);
    campo("QUOTA", segmento.CampoQuota);
    campo("TMP", segmento.Marca);
}

void VisitaCampi(Di<TriangoloLavoro> auto& triangolo, auto&& campo)
{
    VisitaVertice(triangolo.Vertici[0], {"VERTICE_A", "XA", "YA", "ZA"}, campo);
    VisitaVertice(triangolo.Vertici[1], {"VERTICE_B", "XB", "YB", "ZB"}, campo);
    VisitaVertice(triangolo.Vertici[2], {"VERTICE_C", "XC", "YC", "ZC"}, campo);
    campo("QUOTA", triangolo.CampoQuota);
}

void VisitaCampi(Di<InfoQuota> auto& info, auto&& campo)
{
    campo("CAMPO", info.CampoQuota, Essenziale);
    campo("NOME", info.Nome);
    campo("DESCR", info.Descrizione);
    campo("ORIGINE", info.Origine);
    campo("DATA", info.Data);
}

// Only the job's name is essential. An archive that lacks any other of these fields can still be
// read and written, with the matching member left alone.
void VisitaCampi(Di<SchedaLavoro> auto& scheda, auto&& campo)
{
    campo("NOME", scheda.Nome, Essenziale);
    campo("NOMIN_TEC", scheda.Tecnico.Nominativo);
    campo("INDIR_TEC", scheda.Tecnico.Indirizzo);
    campo("CAP_TEC", scheda.Tecnico.Cap);
    campo("COMUNE_TEC", scheda.Tecnico.Comune);
    campo("PROV_TEC", scheda.Tecnico.Provincia);
    campo("STATO_TEC", scheda.Tecnico.Stato);
    campo("TEL_TEC", scheda.Tecnico.Telefono);
    campo("FAX_TEC", scheda.Tecnico.Fax);
    campo("EMAIL_TEC", scheda.Tecnico.Email);
    campo("AZIENDA", scheda.Azienda);
    campo("ATREZZO", scheda.Attrezzo);
    campo("LAVORAZION", scheda.Lavorazione);
    campo("COLTURA", scheda.Coltura);
    campo("DATA", scheda.Data);
    campo("CAMPO", scheda.Campo);
    campo("DESCRI", scheda.Descrizione);
    campo("TIPOIMPORT", scheda.TipoImport);
    campo("PERIMETRO", scheda.Perimetro);
    campo("SUP_PIANA", scheda.SuperficiePiana);
    campo("SUP_INCLIN", scheda.SuperficieInclinata);
    campo("MODALITA", scheda.Modalita);
    campo("SUP_TOT", scheda.SuperficieTotale);
    campo("SUP_PASSA", scheda.SuperficieLavorata);
    campo("RAPP_ST_SP", scheda.PercentualeLavorata);
    campo("RAPPORTO", scheda.Resa);
    campo("DAT_IN_LAV", scheda.DataInizio);
    campo("DAT_FI_LAV", scheda.DataFine);
    campo("TEM_IN_LAV", scheda.OraInizio);
    campo("TEM_FI_LAV", scheda.OraFine);
    campo("NUMPASS", scheda.NumeroPassate);
    campo("SINISTRA", scheda.Sinistra);
    campo("DESTRA", scheda.Destra);
    campo("SINISTCONT", scheda.SinistraContorno);
    campo("DESTRACONT", scheda.DestraContorno);
    campo("STRUMENTO", scheda.Strumento);
    campo("MATERIALE", scheda.Materiale);
    campo("COLORE", scheda.ColorePlanimetria);
    campo("SELEZIONE", scheda.Selezione);
}

// The member's type, not the field's, picks the conversion at compile time. An enum must have
// Latin-1 letters as its values, and a type outside the first three cases must be constructible
// from a QString.
template <class V>
V LeggiValore(const Tabella& tabella, int record, int campo)
{
    if constexpr (std::is_same_v<V, double>) {
        return tabella.Reale(record, campo);
    } else if constexpr (std::is_enum_v<V>) {
        const std::optional<QChar> iniziale = tabella.Iniziale(record, campo);
        // Codes are matched in upper case: a stored 'p' gives the enumerator whose value is 'P'. A
        // blank field gives the value ' '.
        return V(iniziale ? iniziale->toUpper().toLatin1() : ' ');
    } else {
        QString testo = tabella.Testo(record, campo);
        // An empty field must stay distinct from a stored 0, so it becomes no value instead of a
        // number.
        if constexpr (std::is_same_v<V, std::optional<int>>)
            return testo.isEmpty() ? V() : tabella.Intero(record, campo);
        else
            return testo;
    }
}

/// A text of one Latin-1 letter, made once: codes are written for every record.
const QString& Lettera(char codice)
{
    static const std::array<QString, 256> lettere = [] {
        std::array<QString, 256> tutte;
        for (int i = 0; i < std::ssize(tutte); ++i)
            tutte[i] = QChar(QLatin1Char(char(i)));
        return tutte;
    }();
    // char may be signed, and a code above 127 would then index before the start of the array.
    return lettere[static_cast<unsigned char>(codice)];
}

// The inverse of LeggiValore, with the same choice by type. For a new record an empty text is
// skipped, while an absent integer is still written as an empty text.
template <class V>
void ScriviValore(Tabella& tabella, int record, int campo, const V& valore, bool nuovo)
{
    // The comparison is made on the value as read, not on the bytes: a field holding 'p' already
    // equals the code 'P' and is left in lower case.
    if (!nuovo && LeggiValore<V>(tabella, record, campo) == valore)
        return;
    if constexpr (std::is_same_v<V, double>)
        tabella.ScriviReale(record, campo, valore);
    else if constexpr (std::is_enum_v<V>)
        tabella.ScriviTesto(record, campo, Lettera(char(valore)));
    else if constexpr (std::is_same_v<V, std::optional<int>>)
        tabella.ScriviTesto(record, campo, valore ? QString::number(*valore) : QString());
    else if (!nuovo || !valore.isEmpty())
        tabella.ScriviTesto(record, campo, valore);
}

Errore CampoMancante(const Tabella& tabella, const QString& campo)
{
    return Errore(TraduciFormato("Nel file %s manca il campo %s", tabella.Percorso(), campo));
}

} // namespace

bool CampoDiNome(QStringView nome)
{
    return nome == u"NUM" || nome == u"PA" || nome == u"PB" || nome.startsWith(u"VERTICE_");
}

template <class T>
Tracciato<T>::Tracciato(const Tabella& tabella)
{
    // Only there to drive the visit; its values are never looked at.
    const T modello;
    VisitaCampi(modello, [&](const char* nome, const auto&, bool essenziale = false) {
        // An entry is added even when the field is missing, otherwise each later member would be
        // paired with its neighbour's field.
        const std::optional<int> campo = m_campi.emplace_back(tabella.TrovaCampo(nome));
        if (!campo && essenziale)
            throw CampoMancante(tabella, nome);
        const bool diNome = campo && CampoDiNome(QString::fromLatin1(nome)) && tabella.Campi()[*campo].Tipo == 'C';
        m_larghezzeNomi.push_back(diNome ? tabella.Campi()[*campo].Larghezza : 0);
    });
    // The numbered fields are found by scanning the table, since their count is unknown. A number
    // of 0 means the name is not of that kind.
    for (int campo = 0; campo < std::ssize(tabella.Campi()); ++campo) {
        if (const int numero = NumeroCampoQuota(tabella.Campi()[campo].Nome))
            m_quote.push_back({numero, campo});
        if (const int numero = NumeroCampoNota(tabella.Campi()[campo].Nome))
            m_note.push_back({numero, campo});
    }
}

template <class T>
T Tracciato<T>::Leggi(const Tabella& tabella, int record) const
{
    T letto;
    letto.Record = record;
    auto prossimo = m_campi.begin();
    VisitaCampi(letto, [&]<class V>(const char*, V& valore, bool = false) {
        // The iterator must advance for a missing field too, so the increment stands in the
        // condition and not in the branch.
        if (const std::optional<int> campo = *prossimo++)
            valore = LeggiValore<V>(tabella, record, *campo);
    });

    if constexpr (std::is_same_v<T, PuntoLavoro>) {
        // Without a field for the first height the point must read as having none, not as lying at
        // 0.
        letto.Posizione.Z = QuotaMancante;
        for (const auto [numero, campo] : m_quote)
            letto.ImpostaQuota(numero, QuotaDelRecord(tabella, record, campo));
        for (const auto [numero, campo] : m_note)
            letto.ImpostaNota(numero, tabella.Testo(record, campo));
    } else if constexpr (std::is_same_v<T, SchedaLavoro>) {
        // In a job's record the same numbered fields hold labels, not heights. Blank ones get no
        // entry in the map.
        for (const auto [numero, campo] : m_quote)
            if (const QString etichetta = TagliaSpazi(tabella.Testo(record, campo)); !etichetta.isEmpty())
                letto.EtichetteQuote[numero] = etichetta;
    }
    return letto;
}

// An exception thrown midway leaves the fields visited before it already written, so undoing them
// falls to the caller.
template <class T>
void Tracciato<T>::Scrivi(Tabella& tabella, int record, const T& valore, bool nuovo) const
{
    auto prossimo = m_campi.begin();
    VisitaCampi(valore, [&]<class V>(const char*, const V& membro, bool = false) {
        // Taken before the iterator moves on, so that width and field belong to the same member. A
        // name of 12 characters for a field of 10 throws instead of being cut.
        const int larghezzaNome = m_larghezzeNomi[prossimo - m_campi.begin()];
        if (const std::optional<int> campo = *prossimo++) {
            if constexpr (std::is_same_v<V, QString>)
                if (larghezzaNome > 0 && membro.size() > larghezzaNome)
                    throw Errore(TraduciFormato("Il nome %s è più lungo dei %d caratteri del campo %s del file %s",
                                                membro, larghezzaNome, tabella.Campi()[*campo].Nome,
                                                tabella.Percorso()));
            ScriviValore(tabella, record, *campo, membro, nuovo);
        }
    });

    if constexpr (std::is_same_v<T, PuntoLavoro>) {
        // A known height that the table has no field for stops the write, as it would be lost
        // silently. An unknown height needs no field.
        const auto esigiCampo = [&](int numero, double quota) {
            if (QuotaNota(quota) && std::ranges::find(m_quote, numero, &Numerato::Numero) == m_quote.end())
                throw CampoMancante(tabella, NomeCampoQuota(numero));
        };
        esigiCampo(1, valore.Posizione.Z);
        for (const AltraQuota& altra : valore.AltreQuote)
            esigiCampo(altra.Numero, altra.Quota);
        // The loop follows the table's fields, not the point's heights, so a field whose height
        // the point no longer has is overwritten too.
        for (const auto [numero, campo] : m_quote)
            ScriviValore(tabella, record, campo, valore.Quota(numero), nuovo);
        for (const auto [numero, campo] : m_note)
            ScriviValore(tabella, record, campo, valore.NotaDi(numero), nuovo);
    } else if constexpr (std::is_same_v<T, SchedaLavoro>) {
        const auto& etichette = valore.EtichetteQuote;
        // A label missing from the map counts as empty, which clears the field of an existing
        // record.
        for (const auto [numero, campo] : m_quote)
            ScriviValore(tabella, record, campo, etichette.contains(numero) ? etichette.at(numero) : QString(), nuovo);
    }
}

// The callback gets the member itself and may change it in place. Numbers, codes and optional
// integers are passed over.
template <class T>
void VisitaTesti(T& valore, const std::function<void(const QString& campo, QString& testo)>& testo)
{
    VisitaCampi(valore, [&]<class V>(const char* nome, V& membro, bool = false) {
        if constexpr (std::is_same_v<V, QString>)
            testo(QString::fromLatin1(nome), membro);
    });
    if constexpr (std::is_same_v<T, PuntoLavoro>) {
        // The first height's note is a member of the point; the others lie beside their heights.
        testo(NomeCampoNota(1), valore.Nota);
        for (AltraQuota& altra : valore.AltreQuote)
            testo(NomeCampoNota(altra.Numero), altra.Nota);
    }
}

// The template bodies are visible only here, so a record type used elsewhere must be instantiated
// in this list or the program will not link.
template void VisitaTesti(PuntoLavoro&, const std::function<void(const QString&, QString&)>&);
template void VisitaTesti(SchedaLavoro&, const std::function<void(const QString&, QString&)>&);

template class Tracciato<PuntoLavoro>;
template class Tracciato<SegmentoLavoro>;
template class Tracciato<TriangoloLavoro>;
template class Tracciato<InfoQuota>;
template class Tracciato<SchedaLavoro>;

} // namespace korvine
