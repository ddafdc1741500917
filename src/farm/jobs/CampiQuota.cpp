/*
 * Lists, labels, adds and removes the height fields of a points table. The number in a field's
 * name ties together the column, its note column and the label in the job's archive record.
 * Lookups by job name read just the table's header, while additions and removals work on the open
 * table through one shared rebuild, which copies the file before changing it. A label is written
 * only after the rebuild has succeeded, and a removal leaves the label in the archive.
 */
#include "farm/jobs/CampiQuota.h"

#include "cad/core/FileProvvisori.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Schedario.h"
#include "farm/jobs/Tabelle.h"
#include "platform/File.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

// The keys of struct.inf that describe the first height field and its note.
constexpr int ChiaveQuota = 5;
constexpr int ChiaveNota = 6;

/// None when it cannot be read. Only the header is read: the points of a job can be many.
std::vector<Campo> CampiDi(const QString& file)
{
    return Tabella::LeggiCampi(file).value_or(std::vector<Campo>());
}

// The prefix alone decides, in either case of letters. The table's order is kept, so the lists of
// names and of labels match position by position.
QStringList CampiQuotaFra(std::span<const Campo> campi)
{
    QStringList nomi;
    for (const Campo& campo : campi)
        if (campo.Nome.startsWith(u"QUOTA", Qt::CaseInsensitive))
            nomi.append(campo.Nome);
    return nomi;
}

QString Etichetta(const std::optional<SchedaLavoro>& scheda, const QString& campo)
{
    if (!scheda)
        return campo;
    // A stored label is returned even when it is empty; the field's name stands in only when there
    // is no entry for its number.
    const auto etichetta = scheda->EtichetteQuote.find(NumeroCampoQuota(campo));
    return etichetta != scheda->EtichetteQuote.end() ? etichetta->second : TagliaSpazi(campo);
}

Campo NuovoCampo(const QString& nome, int chiave, const Campo& predefinito)
{
    // The definition in the structure file wins over `predefinito`. The name is replaced in either
    // case, because that definition belongs to the first field.
    Campo campo = CampoStruttura(Struttura::Punti, chiave).value_or(predefinito);
    campo.Nome = nome;
    return campo;
}

std::optional<int> NumeroLibero(const Tabella& punti, int richiesto)
{
    // With `richiesto` 0 the lowest gap is taken: QUOTA1 and QUOTA3 leave 2. The count of fields
    // is a sufficient bound, since a number up to it is free unless every column is a height
    // field. A requested number above it, or one in use, gives none.
    for (int numero = 1; numero <= std::ssize(punti.Campi()); ++numero)
        if ((richiesto == 0 || numero == richiesto) && !punti.HaCampo(NomeCampoQuota(numero)))
            return numero;
    return std::nullopt;
}

/// The texts of the failures of a rebuild, by how far it came.
struct FasiRicostruzione {
    // Untranslated texts: `Ricostruisci` translates the one that it reports.
    const char* Copia;
    const char* Riempimento;
    const char* Scrittura;
};

/// A copy of the old table stays in the temporary folder.
Esito Ricostruisci(Tabella& punti, const QString& lavoro, const FasiRicostruzione& fasi,
                   const std::function<void()>& ristruttura)
{
    const Clessidra clessidra;
    // Follows the work, so that a failure is reported with the text of the step it struck. It
    // moves to `Scrittura` as the last act of the lambda, so what `Modifica` fails to do after
    // that counts as writing.
    const char* fase = fasi.Copia;
    const Esito esito = Tenta([&] {
        const Risultato<QString> copia = FileProvvisorio(lavoro + ".bak");
        Esigi(copia);
        // The copy must succeed before `Modifica` starts, or the table would be changed with no
        // earlier state left in the temporary folder.
        Esigi(CopiaFile(punti.Percorso(), *copia));
        Esigi(punti.Modifica([&] {
            fase = fasi.Riempimento;
            ristruttura();
            fase = fasi.Scrittura;
        }));
    });
    return esito ? esito : Errore(Format("%s\n(%s)", TraduciStringa(fase), esito.Motivo()));
}

} // namespace

QStringList ElencaCampiQuota(const Tabella& punti)
{
    return CampiQuotaFra(punti.Campi());
}

QStringList ElencaCampiQuota(const QString& lavoro, const QString& cartella)
{
    return CampiQuotaFra(CampiDi(FileLavoro(FileDi::Punti, lavoro, cartella)));
}

QStringList ElencaDescrizioniQuote(const QString& lavoro)
{
    const auto scheda = LeggiSchedaLavoro(lavoro);
    QStringList descrizioni;
    for (const QString& campo : ElencaCampiQuota(lavoro))
        descrizioni.append(Etichetta(scheda, campo));
    return descrizioni;
}

QString DescrizioneCampoLavoro(const QString& lavoro, const QString& campo)
{
    return Etichetta(LeggiSchedaLavoro(lavoro), campo);
}

bool ImpostaDescrizioneCampoLavoro(const QString& lavoro, const QString& descrizione, const QString& campo)
{
    const int numero = NumeroCampoQuota(campo);
    // Number 0 means that the name is not that of a height field. The archive table needs a column
    // of the same name too, since that is where the label is kept.
    if (numero == 0 || !TrovaCampo(CampiDi(FileArchivioLavori()), campo))
        return false;
    const auto trovato = ModificaSchedaLavoro(
        lavoro, [&](SchedaLavoro& scheda) { scheda.EtichetteQuote[numero] = TagliaSpazi(descrizione); });
    // Both tests are needed: the first fails when the archive could not be written, the second
    // when the job was not found.
    return trovato && *trovato;
}

QString CampoQuotaDaDescrizione(const QString& lavoro, const QString& descrizione)
{
    const auto scheda = LeggiSchedaLavoro(lavoro);
    if (!scheda)
        return {};
    // In capitals because the same text may serve below as a field name.
    const QString cercata = ConvertiMaiuscolo(TagliaSpazi(descrizione));
    const std::vector<Campo> punti = CampiDi(FileLavoro(FileDi::Punti, lavoro));
    // The label of a removed field stays in the archive, and must not hide a living field that has the same one.
    for (const auto& [numero, etichetta] : scheda->EtichetteQuote)
        if (UgualiSenzaCaso(etichetta, cercata) && TrovaCampo(punti, NomeCampoQuota(numero)))
            return NomeCampoQuota(numero);
    // Labels have had their turn, so the text is now tried as a name: "quota2" gives "QUOTA2" if
    // the table has it. If field 1 were labelled "QUOTA2", the loop would already have answered
    // "QUOTA1".
    return TrovaCampo(punti, cercata) ? cercata : QString();
}

Risultato<int> AggiungiCampoQuota(Tabella& punti, const QString& lavoro, const OpzioniCampoQuota& opzioni)
{
    const auto numero = NumeroLibero(punti, opzioni.Numero);
    if (!numero)
        return Errore("Si e' verificato un errore (1) imprevisto! Impossibile aggiungere una nuova quota");

    const QString quota = NomeCampoQuota(*numero);
    std::vector<Campo> campi = punti.Campi();
    // Taken before the append, so it is the position of the new height column; the note, if added,
    // comes after it and does not shift it.
    const int indice = int(campi.size());
    campi.push_back(NuovoCampo(quota, ChiaveQuota, {.Tipo = 'N', .Larghezza = 10, .Decimali = 3}));
    // A note column that already bears this number is kept, not added twice.
    if (opzioni.ConNota && !punti.HaCampo(NomeCampoNota(*numero)))
        campi.push_back(NuovoCampo(NomeCampoNota(*numero), ChiaveNota, {.Larghezza = 15}));

    const FasiRicostruzione fasi{.Copia = Frase("Errore (2) durante l'aggiunta della nuova quota"),
                                 .Riempimento = Frase("Errore (4) durante l'aggiunta della nuova quota"),
                                 .Scrittura = Frase("Errore (3) durante l'agiunta della nuova quota")};
    // The new column exists only after `Ristruttura`, so the filling must follow it. Each record
    // gets the initial value, by default `QuotaMancante`, so that a new survey does not start with
    // heights of 0.
    const Esito esito = Ricostruisci(punti, lavoro, fasi, [&] {
        punti.Ristruttura(campi);
        for (int record = 0; record < punti.NumeroRecord(); ++record)
            punti.ScriviReale(record, indice, opzioni.Iniziale);
    });
    if (!esito)
        return Errore(esito.Motivo());

    // A label already stored under this number, perhaps from a removed field, is kept; otherwise
    // number 3 gets "QUOTA3" in the user's language. The outcome is ignored, because the field
    // exists by now and the addition has succeeded.
    if (const auto scheda = LeggiSchedaLavoro(lavoro); scheda && !scheda->EtichetteQuote.contains(*numero))
        ImpostaDescrizioneCampoLavoro(lavoro, TraduciStringa("QUOTA") + QString::number(*numero), quota);
    return *numero;
}

Risultato<int> EliminaCampoQuota(Tabella& punti, const QString& lavoro, const QString& campo)
{
    const int numero = NumeroCampoQuota(campo);
    std::vector<Campo> campi = punti.Campi();
    // The height field and its note go together, as they share the number. Without the test on 0,
    // a name that is no height field would match the other columns that yield 0 and remove them;
    // with it, the table keeps all its fields and the result is 0.
    std::erase_if(campi, [&](const Campo& c) {
        return numero != 0 && (NumeroCampoQuota(c.Nome) == numero || NumeroCampoNota(c.Nome) == numero);
    });

    const FasiRicostruzione fasi{.Copia = Frase("Errore (1) durante l'eliminazione della quota"),
                                 .Riempimento = Frase("Errore (3) durante l'eliminazione della quota"),
                                 .Scrittura = Frase("Errore (2) durante l'eliminazione della quota")};
    if (const Esito esito = Ricostruisci(punti, lavoro, fasi, [&] { punti.Ristruttura(campi); }); !esito)
        return Errore(esito.Motivo());
    return numero;
}

double QuotaDelRecord(const Tabella& punti, int record, const Tabella::Colonna& campo)
{
    // A blank cell reads as 0, so just a 0 needs the second look: one that was really entered
    // stays 0, a blank becomes `QuotaMancante`.
    const double quota = punti.Reale(record, campo);
    return quota == 0 && punti.Vuota(record, campo) ? QuotaMancante : quota;
}

bool EsistonoQuoteSconosciute(const Tabella& punti, const QString& campo)
{
    const auto indice = punti.TrovaCampo(campo);
    // The order matters: a missing field answers true before `indice` is dereferenced.
    return !indice || punti.NumeroRecord() == 0 ||
           punti.Trova([&](int record) { return !QuotaNota(QuotaDelRecord(punti, record, *indice)); });
}

} // namespace korvine
