/*
 * Carries out one import into the job's points table so that either all of it is stored or none.
 * EseguiImportazione checks the options, then hands an Importazione to the importer inside the
 * table's own Modifica and a wider TuttoONiente. The importer has to call Inizia first: it settles
 * the height field and finds the columns that Salva, Vertice and Collega use. Positions are
 * compared as whole millimetres, for points and for segment ends alike, and Concludi writes the
 * segments and the job's data last. A refusal or a cancel travels as a thrown Errore.
 */
#include "farm/points/import/Importazione.h"

#include "farm/jobs/AttributiLavoro.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/ContornoLavoro.h"
#include "farm/jobs/ManutenzioneLavoro.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/Conversioni.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

Esito VerificaFile(const OpzioniImportazione& opzioni)
{
    // The folder is tested first so that a missing one gets its own message instead of being
    // reported as a missing file.
    if (!EsisteCartella(opzioni.Cartella))
        return Errore("ATTENZIONE: La directory specificata non esiste");
    if (!EsisteFile(opzioni.File()))
        return Errore("ATTENZIONE: Il lavoro specificato non esiste");
    return {};
}

bool ConfermaStrato(const Tabella& punti, const DestinazionePunti& destinazione)
{
    // The question is asked only when an existing height field would be written without emptying
    // the table, and EsistonoQuoteSconosciute gives false for it. An empty CampoQuota makes Inizia
    // add a new field, where there is nothing to overwrite. The order of the tests matters: the
    // question must stay last, or it would pop up needlessly.
    return destinazione.CancellaDati || destinazione.CampoQuota.isEmpty() ||
           EsistonoQuoteSconosciute(punti, destinazione.CampoQuota) ||
           MostraMessaggioDomanda(TraduciStringa("ATTENZIONE: Lo strato indicato contiene dei dati che potrebbero "
                                                 "essere sovrascritti! Continuare?")) == Risposta::Si;
}

/// Leaves one record for each height field, and in that of `origine` where its values came from.
Esito AggiornaInfoCampiQuota(const Tabella& punti, const InfoQuota& origine)
{
    const QStringList campi = ElencaCampiQuota(punti);
    return InfoQuoteDelLavoro().Modifica([&](std::vector<InfoQuota>& elenco) {
        // Entries of height fields that the table no longer has go first, so the loop below has
        // only to add or refresh.
        std::erase_if(elenco, [&](const InfoQuota& info) { return !campi.contains(info.CampoQuota); });
        for (const QString& campo : campi) {
            auto info = std::ranges::find(elenco, campo, &InfoQuota::CampoQuota);
            // insert may move the vector's storage, so the iterator it returns has to replace the
            // old one before info is used.
            if (info == elenco.end())
                info = elenco.insert(info, {.CampoQuota = campo});
            info->Nome = DescrizioneCampoLavoro(Lavoro.LavoroCorrente, campo);
            // Each field gets its name refreshed, but only the field just imported into gets a new
            // date and origin.
            if (campo != origine.CampoQuota)
                continue;
            info->Data = origine.Data;
            // An importer that set no origin leaves the earlier description and code in place,
            // though the date above has already changed.
            if (!origine.Origine.isEmpty()) {
                info->Descrizione = origine.Descrizione;
                info->Origine = origine.Origine;
            }
        }
    });
}

} // namespace

Importazione::Importazione(Tabella& punti, const OpzioniImportazione& opzioni)
    : m_punti(punti), m_opzioni(opzioni), m_attesa(TraduciStringa("Caricamento archivi..."), 100)
{
}

Importazione::Chiave Importazione::InMillimetri(Punto2D posizione)
{
    // Whole numbers held in doubles compare exactly, which makes the pair fit to be a hash key. It
    // is a grid, not a distance: 1.0004 and 1.0006 become 1000 and 1001 and differ, while 1.0006
    // and 1.0014 both become 1001 and match.
    return {std::round(posizione.X * 1000), std::round(posizione.Y * 1000)};
}

Importazione::Estremi Importazione::EstremiDi(const SegmentoLavoro& segmento)
{
    Estremo a{segmento.A.Nome, InMillimetri(segmento.A.XY())}, b{segmento.B.Nome, InMillimetri(segmento.B.XY())};
    // Sorting the ends, by name and then by place, gives a segment from P2 to P1 the same key as
    // one from P1 to P2, so direction plays no part in the match.
    return b < a ? Estremi{std::move(b), std::move(a)} : Estremi{std::move(a), std::move(b)};
}

void Importazione::Inizia(int quanti, const DestinazionePunti& destinazione)
{
    if (destinazione.CancellaDati) {
        m_punti.Svuota();
        Esigi(SvuotaDerivatiDaiPunti());
        // A list read before the emptying would bring the old segments back in Concludi, so the
        // list and its index are dropped together.
        m_segmenti.reset();
        m_indiceSegmenti.reset();
        m_sostituiti = true;
    }
    // Compacting has to precede the indexing below, which files records by their number in the
    // table.
    m_punti.Compatta();
    m_campoQuota = destinazione.CampoQuota;
    // The new field must exist before the columns are looked up, so that both m_quota and the list
    // in m_quote include it.
    if (m_campoQuota.isEmpty()) {
        const Risultato<int> numero = AggiungiCampoQuota(m_punti, Lavoro.LavoroCorrente);
        Esigi(numero);
        m_campoQuota = NomeCampoQuota(*numero);
    }

    m_num = EsigiCampo(m_punti, "NUM");
    m_est = EsigiCampo(m_punti, "EST");
    m_nord = EsigiCampo(m_punti, "NORD");
    m_quota = EsigiCampo(m_punti, m_campoQuota);
    // The description and the note are optional columns: TrovaCampo may give nothing, and Salva
    // then skips that text. The note's column is the one paired with the number of the target
    // height field.
    m_descrizione = m_punti.TrovaCampo("DESCRIZION");
    m_nota = m_punti.TrovaCampo(NomeCampoNota(NumeroCampoQuota(m_campoQuota)));
    for (const QString& campo : ElencaCampiQuota(m_punti))
        m_quote.push_back(EsigiCampo(m_punti, campo));

    // Backwards, so that the first of several records at one place is the one that stays.
    m_eliminaDoppi = destinazione.EliminaDoppi;
    // With the flag off the loop never runs, the hash stays empty and Trova matches nothing, so
    // each point gets a new record. insert replaces the value of an equal key: with records 2 and
    // 5 at one place, 5 goes in first and 2 then takes over.
    for (int record = m_punti.NumeroRecord() - 1; m_eliminaDoppi && record >= 0; --record)
        m_record.insert(InMillimetri({m_punti.Reale(record, m_est), m_punti.Reale(record, m_nord)}), record);

    m_attesa.Ricomincia(quanti);
    m_attesa.ImpostaTesto(TraduciStringa("Input punti..."));
}

std::optional<int> Importazione::Trova(Punto2D posizione) const
{
    const auto trovato = m_record.constFind(InMillimetri(posizione));
    return trovato == m_record.constEnd() ? std::nullopt : std::optional(*trovato);
}

QString Importazione::TestoArchiviabile(const QString& letto, int campo)
{
    // A name or a note is one line of a table's field: the line breaks and the tabs of a file's text (a quoted code
    // of two rows, a drawing's text of two rows) read as blanks there, and are counted.
    return Cambiati.AdattaSuUnaRiga(letto, m_punti.Campi()[campo].Larghezza, m_punti.Pagina());
}

QString Importazione::NomeArchiviabile(const QString& letto)
{
    // The name is reduced to one line, then to the letters of the table's page, and only then
    // measured against the field, because the page can change how much room it takes.
    const QString nome = Cambiati.SuUnaRiga(letto);
    QString adattato = InPagina(nome, m_punti.Pagina());
    const int larghezza = m_punti.Campi()[m_num].Larghezza;
    // Only a name that had to change is made one of its own: a file may well give one name twice.
    if (adattato != nome || TagliaAlCampo(adattato, larghezza, m_punti.Pagina()) != adattato) {
        // The set is built at the first name that needs changing, so an import whose names all fit
        // never reads them. By then the table also holds the names this import has already added.
        if (!m_nomi) {
            m_nomi.emplace();
            for (int record = 0; record < m_punti.NumeroRecord(); ++record)
                m_nomi->insert(TagliaSpazi(m_punti.Testo(record, m_num)));
        }
        const PaginaCodici& pagina = m_punti.Pagina();
        const auto inUso = [&](const QString& candidato) { return m_nomi->contains(candidato); };
        const auto entra = [&](const std::optional<QString>& corto) {
            return corto && TagliaAlCampo(*corto, larghezza, pagina) == *corto;
        };
        // The first try allows as many letters as the field's width, and the loop goes down from
        // there. With a width of 8 it tries 8, then 7, 6 and so on to 1, stopping at the first
        // name that fits or as soon as NomeCheEntra gives none.
        std::optional<QString> corto = NomeCheEntra(adattato, larghezza, inUso);
        // In a page of several bytes for a letter, fewer letters fill the field.
        for (int caratteri = larghezza - 1; corto && !entra(corto) && caratteri > 0; --caratteri)
            corto = NomeCheEntra(adattato, caratteri, inUso);
        // A name that cannot be made to fit stops the import; it is never cut silently, since
        // segments refer to points by name.
        if (!entra(corto))
            throw Errore(TraduciFormato("Il nome %s è più lungo dei %d caratteri del campo %s del file %s", nome,
                                        larghezza, m_punti.Campi()[m_num].Nome, m_punti.Percorso()));
        adattato = *corto;
    }
    // Names that fitted as they were are added too, so that a later shortened name cannot take one
    // of them.
    if (m_nomi)
        m_nomi->insert(adattato);
    Cambiati.Conta(nome, adattato);
    return adattato;
}

int Importazione::NuovoRecord(const QString& nome)
{
    const int record = m_punti.Aggiungi();
    // The number comes from the record's place in the table, not from a count of nameless points:
    // record 41 becomes 42, or X42 with PuntoSenzaNum.
    const auto numero = [&] { return QString(m_opzioni.PuntoSenzaNum ? "X" : "") + QString::number(record + 1); };
    m_punti.ScriviTesto(record, m_num, NomeArchiviabile(nome.isEmpty() ? numero() : nome));
    // The target field gets the unknown height in either case, so a new point without a Quota is
    // left unknown. AltreQuoteVuote therefore has to be set before the first Salva.
    for (const int campo : m_quote)
        if (!AltreQuoteVuote || campo == m_quota)
            m_punti.ScriviReale(record, campo, QuotaMancante);
    return record;
}

namespace {

/// Throws the user's cancel, which the import takes for no failure: the job stays as it was, and is said to.
void FermaSeAnnullata(const Importazione& importazione)
{
    if (importazione.Annullata())
        throw Errore(TraduciStringa("Importazione annullata: il lavoro è rimasto com'era"));
}

} // namespace

int Importazione::Salva(const PuntoImportato& punto)
{
    // The cancel is checked before anything of this point is written.
    FermaSeAnnullata(*this);
    const std::optional<int> trovato = Trova(punto.Posizione);
    const int record = trovato ? *trovato : NuovoRecord(punto.Nome);
    const Chiave chiave = InMillimetri(punto.Posizione);
    // Filing the new record lets a later point of the same file match it. With X at 12.3456 and
    // then 12.3461 and one Y, both give 12346, and the second point rewrites the first one's
    // record, leaving in place whatever it does not carry.
    if (m_eliminaDoppi && !trovato)
        m_record.insert(chiave, record);

    // What is stored is the rounded key itself, so the table and the index cannot disagree about
    // where a point lies.
    m_punti.ScriviReale(record, m_est, chiave.first / 1000);
    m_punti.ScriviReale(record, m_nord, chiave.second / 1000);
    if (PosizioniDelFile) {
        // Each coordinate counts by itself, so one point can add two to the total.
        ContaArrotondato(record, punto.Posizione.X, chiave.first / 1000);
        ContaArrotondato(record, punto.Posizione.Y, chiave.second / 1000);
    }
    if (punto.Quota)
        ScriviQuota(record, m_quota, *punto.Quota);
    if (punto.Descrizione && m_descrizione)
        m_punti.ScriviTesto(record, *m_descrizione, TestoArchiviabile(*punto.Descrizione, *m_descrizione));
    if (punto.Nota && m_nota)
        m_punti.ScriviTesto(record, *m_nota, TestoArchiviabile(*punto.Nota, *m_nota));
    return record;
}

void Importazione::ScriviQuota(int record, int campo, double quota)
{
    m_punti.ScriviReale(record, campo, quota);
    // The value is read back from the table, so the comparison uses the field's own decimals
    // without having to know them.
    if (QuoteDelFile)
        ContaArrotondato(record, quota, m_punti.Reale(record, campo));
}

void Importazione::ContaArrotondato(int record, double letto, double scritto)
{
    // Far below the millimetre that the table keeps, and far above the noise of a decimal read into binary.
    constexpr double Tolleranza = 1e-6;
    // The counter rises only for a real difference, because the tolerance is tested first. At the
    // first one it goes from 0 to 1 and the example is composed; from the second on the function
    // returns here.
    if (std::abs(letto - scritto) <= Tolleranza || m_arrotondati++ > 0)
        return;
    m_primoArrotondato = TraduciFormato("%s del punto %s è diventato %s", TestoReale(letto),
                                        TagliaSpazi(m_punti.Testo(record, m_num)), TestoReale(scritto));
}

QString Importazione::Arrotondati() const
{
    if (m_arrotondati == 0)
        return {};
    return TraduciFormato("%d coordinate o quote avevano più decimali di quanti l'archivio ne tiene, e sono state "
                          "arrotondate (per esempio %s)",
                          m_arrotondati, m_primoArrotondato);
}

VerticeLavoro Importazione::Vertice(int record) const
{
    // The values are read back from the table, so a segment's ends carry the name as it was
    // shortened and the position as it was rounded.
    return {TagliaSpazi(m_punti.Testo(record, m_num)),
            {m_punti.Reale(record, m_est), m_punti.Reale(record, m_nord), QuotaDelRecord(m_punti, record, m_quota)}};
}

std::vector<SegmentoLavoro>& Importazione::Segmenti()
{
    // The caller gets a reference through which it may add, remove or reorder segments, so any
    // index of positions is stale from here on.
    m_indiceSegmenti.reset();
    if (!m_segmenti) {
        auto letti = ContorniDelLavoro().Leggi();
        Esigi(letti);
        m_segmenti = std::move(*letti);
    }
    return *m_segmenti;
}

void Importazione::Collega(int da, int a, TipoSegmento tipo)
{
    SegmentoLavoro segmento{.A = Vertice(da), .B = Vertice(a), .Tipo = tipo, .CampoQuota = m_campoQuota};
    // Ends are told apart by name, so a segment with a blank name or the same name at both ends
    // would be meaningless.
    if (segmento.A.Nome == segmento.B.Nome || segmento.A.Nome.isEmpty() || segmento.B.Nome.isEmpty())
        return;
    if (!m_indiceSegmenti) {
        const std::vector<SegmentoLavoro>& presenti = Segmenti();
        m_indiceSegmenti.emplace();
        // Going backwards leaves the first of several equal segments in the index. Segments of
        // other height fields stay out of it, so they are never rewritten from here.
        for (int i = int(presenti.size()) - 1; i >= 0; --i)
            if (presenti[i].CampoQuota == m_campoQuota)
                m_indiceSegmenti->insert(EstremiDi(presenti[i]), i);
    }

    if (const int presente = m_indiceSegmenti->value(EstremiDi(segmento), -1); presente >= 0) {
        // The whole struct is overwritten next, so the record number of the segment being replaced
        // has to be carried over first.
        segmento.Record = (*m_segmenti)[presente].Record;
        (*m_segmenti)[presente] = segmento;
    } else {
        // The size before push_back is the position the new segment will get; the two steps keep
        // the index in line with the list.
        m_indiceSegmenti->insert(EstremiDi(segmento), int(m_segmenti->size()));
        m_segmenti->push_back(segmento);
    }
}

void Importazione::Concludi()
{
    // Without a call to Segmenti or Collega there is no list, and the stored contours are left
    // alone. Otherwise the list in memory replaces the stored one whole.
    if (m_segmenti)
        Esigi(ContorniDelLavoro().Modifica([&](std::vector<SegmentoLavoro>& tutti) { tutti = *m_segmenti; }));
    // After an emptying the surfaces are rewritten even if no segment came in, from an empty list.
    if (m_segmenti || m_sostituiti)
        Esigi(ScriviSuperficiLavoro(m_segmenti ? *m_segmenti : std::vector<SegmentoLavoro>()));
    // Local points take precedence: a grid in Fuso is ignored when Locale is set.
    if (Locale)
        Esigi(ScriviPosizioneLavoro({.TipoCoordinate = "LOC"}));
    else if (Fuso)
        Esigi(ScriviFusoLavoro(*Fuso));
}

bool EseguiImportazione(Tabella& punti, const OpzioniImportazione& opzioni, const Importatore& importatore)
{
    // The question to the user comes after the file checks, and a no leaves even the remembered
    // options unchanged.
    if (!RiuscitoOAvvisa(VerificaFile(opzioni)) || !ConfermaStrato(punti, opzioni.Destinazione))
        return false;
    // Options that cannot be saved are reported, but the import goes on.
    RiuscitoOAvvisa(SalvaOpzioniImportazione(opzioni));

    InfoQuota origine{.Data = TestoData(QDate::currentDate())};
    QString resoconto;
    bool annullata = false;
    const auto importa = [&] {
        Importazione importazione(punti, opzioni);
        // Whatever refuses the file, a line of it or a name that the table cannot hold, names the file first.
        try {
            importatore(importazione);
        } catch (const Errore& errore) {
            // The flag is set here because outside the lambda the Importazione no longer exists. A
            // cancel is passed on as it is, without the file's name, since the file is not at
            // fault.
            if ((annullata = importazione.Annullata()))
                throw;
            throw Errore(MotivoDelFile(opzioni.File(), errore.Motivo()));
        }
        // This stands outside the try, so a failure to store the job's data is not blamed on the
        // imported file.
        importazione.Concludi();
        origine.CampoQuota = importazione.CampoQuota();
        origine.Descrizione = importazione.Descrizione;
        origine.Origine = importazione.Origine;
        resoconto = importazione.Resoconto;
        for (const QString& detto : {importazione.Cambiati.Resoconto(), importazione.Arrotondati()})
            if (!detto.isEmpty())
                resoconto += (resoconto.isEmpty() ? "" : "\n") + detto;
    };
    // The points too, though the table is open, and the record of their heights: a kill between their writes and
    // the others' must not leave a mix. That record alone may fail: the points stay, and the user is told.
    const QStringList file{punti.Percorso(),
                           FileLavoro(FileDi::Contorni),
                           FileLavoro(FileDi::Linee),
                           FileLavoro(FileDi::Triangoli),
                           FileLavoro(FileDi::InfoQuote),
                           FileLavoro(FileDi::Info),
                           FileArchivioLavori()};
    bool infoScritte = true;
    const Esito importato = TuttoONiente(file, [&] {
        const Esito esito = punti.Modifica(importa);
        // This waits for Modifica to succeed, so that the list of height fields is the final one.
        // Its outcome is kept apart from the returned Esito, which is why its failure does not
        // undo the points.
        if (esito && opzioni.AggDBInfo)
            infoScritte = bool(AggiornaInfoCampiQuota(punti, origine));
        return esito;
    });
    // A cancel is shown as a plain message; the other failures go through RiuscitoOAvvisa below.
    if (!importato && annullata) {
        MostraMessaggio(importato.Motivo());
        return false;
    }
    if (!RiuscitoOAvvisa(importato))
        return false;

    if (!resoconto.isEmpty())
        MostraMessaggio(resoconto);
    if (!infoScritte)
        MostraErrore(TraduciStringa("Attenzione: impossibile aprire il lavoro"));
    return true;
}

} // namespace korvine
