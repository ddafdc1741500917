/*
 * Reads field definitions from struct.inf, creates tables from them and rebuilds existing tables
 * to match them, keeping account of what the new structure loses. `LeggiStruttura` checks a whole
 * section before either kind of work begins. A rebuild then runs inside the table's change, copies
 * the old file aside and returns a report for the user. Failures are returned as results with a
 * reason, while code deep inside a change throws `Errore` to abandon it.
 */
#include "farm/jobs/Tabelle.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "farm/jobs/Lavoro.h"
#include "farm/jobs/RecordLavoro.h"
#include "farm/jobs/Tracciato.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Percorsi.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

namespace korvine {

namespace {

FileIni IniStrutture()
{
    return FileIni(Programma.CartellaProgramma + "struct.inf");
}

/// Name, type letter, width and decimals, as they are written.
struct Definizione {
    Definizione(const FileIni& ini, const QString& sezione, int chiave)
        : Testo(ini.LeggiTesto(sezione, Format("C%d", chiave)))
    {
    }

    QString Voce(int numero) const { return TagliaSpazi(CampoStringa(Testo, numero)); }
    QString Tipo() const { return ConvertiMaiuscolo(Voce(2)); }

    // Entries "Est", "n", "12" and "3" give a field Est of type N, width 12, with 3 decimals: the
    // type is put in upper case, the name is not. A type that is not exactly one character becomes
    // '?', and `Verifica` has the last word on the combination.
    Risultato<Campo> Interpreta() const
    {
        const auto larghezza = LeggiIntero(Voce(3));
        const auto decimali = LeggiIntero(Voce(4));
        if (!larghezza || !decimali)
            return Errore("Dimensione del campo non valida");
        const Campo campo{Voce(1), Tipo().size() == 1 ? Tipo()[0].toLatin1() : '?', *larghezza, *decimali};
        if (const Esito verifica = campo.Verifica(); !verifica)
            return Errore(verifica.Motivo());
        return campo;
    }

    QString Testo;
};

Errore ConCausa(const QString& testo, const Esito& causa)
{
    return Errore(Format("%s\n(%s)", testo, causa.Motivo()));
}

// Expects `nuova` after its rebuild and `vecchi` as a copy taken before it. Fields are paired by
// name, so a renamed field counts as one that disappeared.
QString DescriviModifiche(const std::vector<Campo>& vecchi, const Tabella& nuova)
{
    int spariti = 0, tipi = 0, larghezze = 0, precisioni = 0;
    for (const Campo& vecchio : vecchi) {
        const auto indice = nuova.TrovaCampo(vecchio.Nome);
        // A field that disappeared is compared with itself, so that it adds to `spariti` alone and
        // not to the changes of type, width or decimals.
        const Campo& nuovo = indice ? nuova.Campi()[*indice] : vecchio;
        spariti += !indice;
        tipi += nuovo.Tipo != vecchio.Tipo;
        larghezze += nuovo.Larghezza != vecchio.Larghezza;
        precisioni += nuovo.Decimali != vecchio.Decimali;
    }
    // This is the net difference, not the number of new names: 5 old fields of which 2 go, with 3
    // new ones, leave 6, and the report says 1 added and 2 renamed or removed. When negative, it
    // feeds the line on removed fields instead, and the test on `quanti` drops the other.
    const int aggiunti = int(std::ssize(nuova.Campi()) - std::ssize(vecchi));

    QString righe;
    for (const auto& [testo, quanti] : {std::pair{Frase("- Aggiunti %s campi"), aggiunti},
                                        {Frase("- Eliminati %s campi"), -aggiunti},
                                        {Frase("- Rinominati/eliminati %s campi"), spariti},
                                        {Frase("- Modificato il tipo dei dati a %s campi"), tipi},
                                        {Frase("- Modificato la dimensione a %s campi"), larghezze},
                                        {Frase("- Modificato la precisione a %s campi"), precisioni}})
        if (quanti > 0)
            righe += u'\n' + TraduciFormato(testo, quanti);
    return righe.isEmpty() ? TraduciStringa("Nessuna modifica eseguita")
                           : TraduciStringa("Modifiche eseguite:") + righe;
}

} // namespace

bool RiuscitoOAvvisa(const Esito& esito)
{
    if (!esito)
        MostraErrore(esito.Motivo());
    return bool(esito);
}

bool ApriTabella(Tabella& tabella, const QString& file, Accesso accesso)
{
    return RiuscitoOAvvisa(tabella.Apri(file, accesso));
}

int EsigiCampo(const Tabella& tabella, const QString& nome)
{
    const auto campo = tabella.TrovaCampo(nome);
    if (!campo)
        throw Errore(TraduciFormato("Nel file %s manca il campo %s", tabella.Percorso(), nome));
    return *campo;
}

PaginaCodici PaginaDellaTabella(const QString& file)
{
    return Tabella::LeggiPagina(file).value_or(PaginaCodici());
}

bool TabellaVuota(const QString& file)
{
    Tabella tabella;
    return !tabella.Apri(file, Accesso::SolaLettura) || tabella.NumeroRecord() == 0;
}

int NumeroCampiStruttura(const QString& sezione)
{
    // The key is looked up with exactly this spelling, so struct.inf has to bear it too. The 0
    // given for a missing key is what callers take as an unknown section.
    return LeggiNelIntervallo(IniStrutture(), sezione, "Lenght", 0, Limiti::CampiTabella);
}

std::optional<Campo> CampoStruttura(const QString& sezione, int chiave)
{
    const auto campo = Definizione(IniStrutture(), sezione, chiave).Interpreta();
    return campo ? std::optional(*campo) : std::nullopt;
}

Risultato<std::vector<Campo>> LeggiStruttura(const QString& sezione, const QString& file)
{
    constexpr int MassimoCampi = 2046;
    const int quanti = NumeroCampiStruttura(sezione);
    if (quanti == 0)
        return Errore(TraduciFormato("Mancano le informazioni sulla creazione del file %s", file));

    const FileIni ini = IniStrutture();
    std::vector<Campo> campi;
    // The loop stops at the maximum even when the section declares more; such a section is refused
    // after the loop, but a malformed field met before that is reported first, with its position.
    for (int chiave = 1; chiave <= std::min(quanti, MassimoCampi); ++chiave) {
        const Definizione definizione(ini, sezione, chiave);
        // Gaps in the numbering are allowed: with C1 and C3 present and C2 blank, the table gets
        // two fields, in key order.
        if (definizione.Testo.isEmpty())
            continue;
        const auto campo = definizione.Interpreta();
        if (!campo)
            return ConCausa(TraduciFormato("Errore nella creazione del file %s alla posizione %s (%s, %s, %s, %s)",
                                           file, chiave, definizione.Voce(1), definizione.Tipo(), definizione.Voce(3),
                                           definizione.Voce(4)),
                            campo);
        campi.push_back(*campo);
    }
    // Reached with no fields when each key that was read is blank.
    if (campi.empty() || quanti > MassimoCampi)
        return Errore(TraduciFormato("Errore nella definizione del file %s", file));
    return campi;
}

Esito CreaTabellaDaStruttura(const QString& sezione, const QString& file, const QString& modello)
{
    const auto campi = LeggiStruttura(sezione, file);
    // The reason already names the file, so it is passed on without another wrapping.
    if (!campi)
        return campi;
    const Esito creazione = Tabella::Crea(file, *campi, modello);
    return creazione ? creazione : ConCausa(TraduciFormato("Errore nella creazione del file %s", file), creazione);
}

QStringList PerditeStruttura::Resoconto(const QString& copia) const
{
    QStringList righe;
    for (const auto& [nome, record] : Tolti)
        righe << TraduciFormato("Il campo %s, che la struttura non ha, è stato tolto: %d record ne avevano un valore, "
                                "che resta nella copia %s",
                                nome, record, copia);
    // The account of cut texts can span several lines; they are split so that a caller can put its
    // own mark before each one.
    if (Tagliati.Numero() > 0)
        righe << Tagliati.Resoconto().split(u'\n');
    if (Arrotondati.Numero > 0)
        righe << TraduciFormato(
            "%d numeri avevano più decimali del loro campo e sono stati arrotondati (per esempio %s "
            "è stato memorizzato come %s)",
            Arrotondati.Numero, Arrotondati.Prima, Arrotondati.Dopo);
    if (Svuotati.Numero > 0)
        righe << TraduciFormato("%d valori non erano numeri e il loro campo numerico è rimasto vuoto (per esempio %s)",
                                Svuotati.Numero, Svuotati.Prima);
    // The lines on removed fields name the copy themselves, so this one is added only for cut,
    // rounded or blanked values. When nothing was lost the list stays empty.
    if (Tagliati.Numero() + Arrotondati.Numero + Svuotati.Numero > 0)
        righe << TraduciFormato("La tabella com'era resta nella copia %s", copia);
    return righe;
}

void PerditeStruttura::NumeriCambiati::Conta(const QString& prima, const QString& dopo)
{
    if (Numero++ == 0)
        std::tie(Prima, Dopo) = std::tie(prima, dopo);
}

namespace {

/// A number field of a job's tables that holds where a point lies: its coordinates or one of its heights.
bool CampoDiPosizione(const Campo& campo)
{
    // Case is ignored, and `vertice` accepts just the two-letter names XA to ZC: "yb" is a vertex
    // coordinate, "X" and "AX" are not. The length is tested first because the letters are then
    // read by index. A text field with one of these names does not count.
    const QString nome = ConvertiMaiuscolo(campo.Nome);
    const bool vertice =
        nome.size() == 2 && QStringView(u"XYZ").contains(nome[0]) && QStringView(u"ABC").contains(nome[1]);
    return campo.Numerico() && (nome == u"EST" || nome == u"NORD" || NumeroCampoQuota(nome) > 0 || vertice);
}

} // namespace

PerditeStruttura RistrutturaSenzaPerdite(Tabella& tabella, const std::vector<Campo>& campi)
{
    PerditeStruttura perdite;
    // Values in fields about to vanish have to be counted before the rebuild, while they can still
    // be read. Deleted records and blanks do not count: of 10 records, 2 deleted and 5 blank leave
    // 3. A field that held nothing is removed without a mention.
    for (int campo = 0; campo < std::ssize(tabella.Campi()); ++campo) {
        if (TrovaCampo(campi, tabella.Campi()[campo].Nome))
            continue;
        int record = 0;
        for (int i = 0; i < tabella.NumeroRecord(); ++i)
            record += !tabella.Cancellato(i) && !tabella.Vuota(i, campo);
        if (record > 0)
            perdite.Tolti.push_back({tabella.Campi()[campo].Nome, record});
    }
    const PaginaCodici pagina = tabella.Pagina();
    const auto testo = [&](const QString& testo, const Campo& campo) {
        // A name is left whole, for the table to refuse.
        const QString nome = ConvertiMaiuscolo(campo.Nome);
        return CampoDiNome(nome) || nome == u"NOME" ? testo : perdite.Tagliati.Adatta(testo, campo.Larghezza, pagina);
    };
    // An empty `dopo` means that the value was no number. With two decimals, 1.256 stored as 1.26
    // goes to `Arrotondati`, and a text that becomes blank goes to `Svuotati`. In a position field
    // both throw, which abandons the rebuild.
    const auto numero = [&](const QString& prima, const QString& dopo, const Campo& campo) {
        if (CampoDiPosizione(campo))
            throw Errore(TraduciFormato("Il campo %s tiene coordinate o quote, che non devono cambiare: %s vi "
                                        "diventerebbe %s",
                                        campo.Nome, prima, dopo.isEmpty() ? TraduciStringa("un valore vuoto") : dopo));
        (dopo.isEmpty() ? perdite.Svuotati : perdite.Arrotondati).Conta(prima, dopo);
    };
    // Both callbacks fill `perdite` by reference during this call, so the account is complete only
    // once it returns.
    tabella.Ristruttura(campi, testo, numero);
    return perdite;
}

QString CopiaLiberaDi(const QString& file)
{
    QString copia = file + ".OLD";
    while (EsisteFile(copia))
        copia += ".OLD";
    return copia;
}

Risultato<QString> RistrutturaTabella(const QString& file, const QString& sezione, const QString& titolo)
{
    // The section, the file and the definitions are checked before anything is written, so these
    // failures leave both the table and its earlier copy alone.
    if (NumeroCampiStruttura(sezione) == 0)
        return Errore(TraduciFormato("Nessuna informazione trovata sulla struttura: %s", titolo));
    if (!EsisteFile(file))
        return Errore(TraduciFormato("Attenzione! File %s non trovato", titolo));
    const auto campi = LeggiStruttura(sezione, file);
    if (!campi)
        return ConCausa(TraduciFormato("Errore durante la creazione della struttura: %s", titolo), campi);

    // The copy of the table as it was goes where the next rebuild puts its own, and changes with the table.
    const QString vecchia = CambiaEstensione(file, ".OLD");
    QStringList righe{TraduciFormato("%s : Ristrutturazione terminata", titolo)};
    const Esito copia = TuttoONiente({file, vecchia}, [&] {
        return Tenta([&] {
            Tabella tabella;
            Esigi(tabella.Apri(file));
            // Taken by value, because the rebuild replaces the table's own list and the report
            // needs both.
            const std::vector<Campo> vecchi = tabella.Campi();
            PerditeStruttura perdite;
            // The rebuild comes before the copy, so a refusal throws while the previous ".OLD" is
            // still intact. The copy must be made before this change ends, as it relies on the
            // file still holding the old table.
            Esigi(tabella.Modifica([&] {
                perdite = RistrutturaSenzaPerdite(tabella, *campi);
                Esigi(CopiaFile(file, vecchia));
            }));
            // The report is written after the change has succeeded, from `perdite`, which is
            // declared outside the change for that reason.
            righe << DescriviModifiche(vecchi, tabella);
            for (const QString& perdita : perdite.Resoconto(vecchia))
                righe << "- " + perdita;
        });
    });
    if (!copia)
        return ConCausa(TraduciFormato("Errore durante la copia dei dati: %s", titolo), copia);
    return righe.join(u'\n');
}

void VerificaArchivioLavori()
{
    Tabella archivio;
    // An archive that cannot be opened is left alone, and the outcome of the rebuild is dropped,
    // so the user sees neither a report nor a failure.
    if (archivio.Apri(FileArchivioLavori(), Accesso::SolaLettura) && !archivio.HaCampo("DESCRI"))
        std::ignore =
            RistrutturaTabella(FileArchivioLavori(), Struttura::Generale, TraduciStringa("Archivio dei lavori"));
}

std::optional<TipiCoordinate> TipiCoordinatePresenti(const Tabella& tabella)
{
    const auto locali = tabella.TrovaCampo("EST_LOC");
    const auto assolute = tabella.TrovaCampo("EST_ASS");
    if (!locali || !assolute)
        return std::nullopt;
    // A column counts as used when at least one record has a value other than 0. With EST_LOC 0,
    // 0, 12.5 and EST_ASS all 0, the table has local coordinates only. The north columns are not
    // looked at.
    const auto usato = [&](int campo) {
        return tabella.Trova([&](int record) { return tabella.Reale(record, campo) != 0; }).has_value();
    };
    return TipiCoordinate{.Locali = usato(*locali), .Assolute = usato(*assolute)};
}

} // namespace korvine
