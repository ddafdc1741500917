#include "cad/drawingfiles/LetturaDXF.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/drawingfiles/AdozioneDXF.h"
#include "cad/drawingfiles/Prototipo.h"
#include "cad/drawingfiles/Salvataggio.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/Estensioni.h"
#include "platform/File.h"
#include "platform/Memoria.h"
#include "platform/Percorsi.h"

#include <QFileInfo>

#include <array>
#include <cmath>
#include <ranges>

namespace korvine {
namespace {

/// In small pages: the text is read through once and given back as it goes, and large pages that the host must first
/// find cost several times as much as small ones.
Risultato<QByteArray> LeggiTestoDXF(const QString& percorso)
{
    return LeggiFileInPezzi(percorso);
}

/// The fewest decimals, from `almeno` up to the nine that Save as offers, in which every coordinate of the records
/// reads back as the number that the file gave.
int DecimaliNecessari(const ContenutoDXF& contenuto, int almeno)
{
    constexpr int Massimo = 9;
    static constexpr std::array<double, Massimo + 1> Potenze = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    int decimali = almeno;
    const auto valore = [&](double letto) {
        if (!std::isfinite(letto))
            return;
        // Past nine decimals a value is noise that the file would lose anyway: the decimals are those of the value as
        // nine write it, so that a second save of the file written with them writes it again the same.
        const double nove = letto * Potenze[Massimo];
        const double v = std::abs(nove) < 0x1p52 ? std::round(nove) / Potenze[Massimo] : letto;
        // A whole number divided by a power of ten is the double that its decimal text reads as, so the decimals are
        // enough only where that gives the value itself. Any tolerance would pass over the ninth decimal of a
        // northing of seven million, which is a unit in the last place there.
        while (decimali < Massimo && std::round(v * Potenze[decimali]) / Potenze[decimali] != v)
            ++decimali;
    };
    const auto punto = [&](const Punto3D& p) {
        valore(p.X);
        valore(p.Y);
        valore(p.Z);
    };
    const auto record = [&](const auto& visita, const InfoEntita& r) -> void {
        punto(r.P1);
        // Elsewhere the second point is a scale, or made from the rest, and written otherwise.
        const Genere genere = r.TipoEntita;
        if (genere == Genere::Linea || genere == Genere::Ellisse ||
            (!r.Testa() && (genere == Genere::Area || genere == Genere::Isola || genere == Genere::Tratteggio ||
                            genere == Genere::Faccia3D)))
            punto(r.P2);
        for (const InfoEntita& figlio : r.Figli)
            visita(visita, figlio);
    };
    for (const InfoEntita& r : contenuto.Record)
        record(record, r);
    for (const BloccoDXF& blocco : contenuto.Blocchi) {
        valore(blocco.Base.X);
        valore(blocco.Base.Y);
        for (const InfoEntita& r : blocco.Membri)
            record(record, r);
    }
    return decimali;
}

/// Takes the text, so that its memory is free before the records are drawn. What the reader has passed is given back
/// as it goes, so that the text and the records it makes are never in memory whole together.
Risultato<ContenutoDXF> Analizza(QByteArray testo, OpzioniAnalisi opzioni)
{
    // The reader keeps no view of what lies behind the group it stands on, which is short: it names an entity.
    constexpr qint64 Margine = 1 << 16;
    constexpr qint64 Passo = 1 << 20;
    const bool proprio = testo.isDetached();
    qint64 restituiti = 0;
    Avanzamento avanzamento(testo.size());
    opzioni.Avanzamento = [&](qint64 letti) {
        avanzamento.Raggiunto(letti);
        if (proprio && letti - Margine - restituiti >= Passo) {
            RestituisciPagine(testo.data() + restituiti, letti - Margine - restituiti);
            restituiti = letti - Margine;
        }
    };
    try {
        return AnalizzaDXF(testo, opzioni);
    } catch (const Errore& errore) {
        return errore;
    }
}

OpzioniAnalisi AnalisiPer(const OpzioniLettura& opzioni)
{
    const bool blocco = opzioni.Modo == ModoLettura::Blocco;
    return {.Testata = opzioni.Modo == ModoLettura::Apri,
            .Blocchi = !blocco,
            .Filtro = opzioni.Filtro,
            .ComeBlocco = blocco,
            .Isole = !blocco};
}

template <class Azione>
void PerOgniRecord(std::span<InfoEntita> record, const Azione& azione)
{
    for (InfoEntita& voce : record) {
        azione(voce);
        std::ranges::for_each(voce.Figli, azione);
    }
}

void AssegnaHandleNuovi(std::span<InfoEntita> record)
{
    PerOgniRecord(record, [](InfoEntita& voce) { voce.Identificativo = AssegnaIdentificativo(); });
}

/// Keeps each of the file's handles once, the blocks' members' too, and numbers the other records above them all:
/// the program's own file, read and written again, keeps its handles.
void ConservaHandle(std::span<InfoEntita> record, std::span<BloccoDXF> blocchi)
{
    const auto ogniRecord = [&](const auto& azione) {
        PerOgniRecord(record, azione);
        for (BloccoDXF& blocco : blocchi)
            PerOgniRecord(blocco.Membri, azione);
    };
    Database.ConservaHandleDXF = true;
    ogniRecord([](InfoEntita& voce) {
        if (voce.Identificativo > 0)
            AssegnaIdentificativo(voce.Identificativo);
    });
    Database.ConservaHandleDXF = false;

    std::vector<bool> preso(Database.ProssimoHandle);
    ogniRecord([&](InfoEntita& voce) {
        if (voce.Identificativo > 0 && !preso[voce.Identificativo])
            preso[voce.Identificativo] = true;
        else
            voce.Identificativo = AssegnaIdentificativo();
    });
}

void Accoda(std::vector<InfoEntita> record, ElencoEntita& elenco)
{
    // A large drawing is handed over whole, so that it is never in memory twice.
    constexpr std::size_t MoltiRecord = 20'000;
    if (elenco.Vuoto() && record.size() > MoltiRecord)
        return elenco.Sostituisci(std::move(record));
    for (InfoEntita& voce : record)
        elenco.Aggiungi(std::move(voce));
}

/// The members bear no stamp: undoing an import leaves the definitions that it brought.
void DefinisciBlocco(const DefinizioneBlocco& definizione, std::vector<InfoEntita> membri, RiferimentiDXF& riferimenti,
                     bool handleNuovi = true)
{
    if (!AggiungiDefinizioneBlocco(definizione))
        return;
    riferimenti.Risolvi(membri);
    if (handleNuovi)
        AssegnaHandleNuovi(membri);
    Accoda(std::move(membri), Database.ListaBlocchi);
}

void AdottaDisegno(ContenutoDXF& contenuto, const OpzioniLettura& opzioni, NomiAccorciati& accorciati)
{
    RiferimentiDXF riferimenti(contenuto.Nomi, &accorciati, &contenuto.Tralasciati);
    const bool apri = opzioni.Modo == ModoLettura::Apri;
    if (apri)
        ConservaHandle(contenuto.Record, contenuto.Blocchi);
    else
        AssegnaHandleNuovi(contenuto.Record);

    if (!contenuto.Blocchi.empty())
        ScriviMessaggio("Caricamento sezione blocchi ...");
    const Colore tinta = Database.ColoreCorrente < 0 ? Bianco : Database.ColoreCorrente;
    for (BloccoDXF& blocco : contenuto.Blocchi)
        DefinisciBlocco({blocco.Nome, blocco.Descrizione, blocco.Base, riferimenti.Layer(blocco.Layer, tinta)},
                        std::move(blocco.Membri), riferimenti, !apri);

    ScriviMessaggio("Caricamento sezione entità ...");
    riferimenti.Risolvi(contenuto.Record, opzioni.Operazione.Numero);
    Accoda(std::move(contenuto.Record), Database.ListaEntita);
    AggiornaStatoOggetti();
    CalcolaEstensioneTotale();
}

QString Conteggi(const TralasciatiDXF::Conteggi& conteggi)
{
    QStringList voci;
    for (const auto& [genere, quanti] : conteggi)
        voci.append(QString::number(quanti) + ' ' + QString::fromStdString(genere));
    return voci.join(", ");
}

/// "PLAN (1030), SECTION (993)".
QString ConteggiLayout(const TralasciatiDXF::Conteggi& conteggi)
{
    QStringList voci;
    for (const auto& [layout, quante] : conteggi)
        voci.append(QString::fromStdString(layout) + " (" + QString::number(quante) + ')');
    return voci.join(", ");
}

/// "1 allineamento di testo, 2 spessori".
QString ConteggiProprieta(const TralasciatiDXF& tralasciati)
{
    struct Nome {
        const char* Uno;
        const char* Molti;
    };
    static constexpr Nome Nomi[] = {
        {Frase("%d allineamento di testo"), Frase("%d allineamenti di testo")},
        {Frase("%d testo speculare"), Frase("%d testi speculari")},
        {Frase("%d testo capovolto"), Frase("%d testi capovolti")},
        {Frase("%d larghezza di polilinea"), Frase("%d larghezze di polilinea")},
        {Frase("%d spessore"), Frase("%d spessori")},
        {Frase("%d dato esteso"), Frase("%d dati estesi")},
        {Frase("%d spessore di linea"), Frase("%d spessori di linea")},
        {Frase("%d scala del tipo di linea"), Frase("%d scale del tipo di linea")},
        {Frase("%d inclinazione"), Frase("%d inclinazioni")},
        {Frase("%d layer spento"), Frase("%d layer spenti")},
        {Frase("%d layer bloccato"), Frase("%d layer bloccati")},
        {Frase("%d entità appiattita in pianta"), Frase("%d entità appiattite in pianta")},
        {Frase("%d altra proprietà"), Frase("%d altre proprietà")},
    };
    static_assert(std::size(Nomi) == std::tuple_size_v<decltype(tralasciati.Proprieta)>);
    QStringList voci;
    for (std::size_t i = 0; i < std::size(Nomi); ++i)
        if (const int quante = tralasciati.Proprieta[i]; quante > 0)
            voci.append(TraduciFormato(quante == 1 ? Nomi[i].Uno : Nomi[i].Molti, quante));
    return voci.join(", ");
}

/// "DASHED, HIDDEN2", and how many more past the first few.
QString NomiDi(const std::set<QString>& nomi)
{
    constexpr int NomiMostrati = 6;
    QStringList mostrati;
    for (const QString& nome : nomi | std::views::take(NomiMostrati))
        mostrati.append(nome);
    if (std::ssize(nomi) > NomiMostrati)
        mostrati.append(TraduciFormato("e altri %d", static_cast<int>(std::ssize(nomi)) - NomiMostrati));
    return mostrati.join(", ");
}

/// A line for each kind of entry that has any, from texts of "%s" in the order of `VoceDXF`; none where the kind has
/// no text.
void DescriviNomi(const TralasciatiDXF::Nomi& nomi, std::initializer_list<const char*> testi, QStringList& righe)
{
    static_assert(std::tuple_size_v<TralasciatiDXF::Nomi> == 5);
    std::size_t voce = 0;
    for (const char* testo : testi) {
        if (testo && !nomi[voce].empty())
            righe << TraduciFormato(testo, NomiDi(nomi[voce]));
        ++voce;
    }
}

struct TestiAccorciati {
    const char* Uniti;   ///< "%d ... %s: %s": how many became one, its name, and theirs.
    const char* Diventa; ///< "... %s ... %s": the file's name and the drawing's.
    const char* Altri;   ///< "... %d ...": how many more.
};

void AvvisaDegliAccorciati(const std::vector<NomiAccorciati::Voce>& voci, const TestiAccorciati& testi)
{
    // A file of another program may name hundreds alike.
    constexpr int MassimoRighe = 8;
    constexpr int NomiMostrati = 4;
    for (int i = 0; i < std::min<int>(std::ssize(voci), MassimoRighe); ++i) {
        const auto& [proprio, letti] = voci[i];
        const QString nomi = letti.mid(0, NomiMostrati).join(", ") + (letti.size() > NomiMostrati ? ", ..." : "");
        if (letti.size() > 1)
            ScriviMessaggio(TraduciFormato(testi.Uniti, static_cast<int>(letti.size()), proprio, nomi));
        else
            ScriviMessaggio(TraduciFormato(testi.Diventa, letti.front(), proprio));
    }
    if (std::ssize(voci) > MassimoRighe)
        ScriviMessaggio(TraduciFormato(testi.Altri, static_cast<int>(std::ssize(voci)) - MassimoRighe));
}

/// "3 ($LIMMAX, $TEXTSIZE, $CLAYER)".
QString Variabili(const std::vector<std::string>& nomi)
{
    constexpr int NomiMostrati = 4;
    QStringList mostrati;
    for (int i = 0; i < std::min<int>(std::ssize(nomi), NomiMostrati); ++i)
        mostrati.append(QString::fromStdString(nomi[i]));
    return QString::number(nomi.size()) + " (" + mostrati.join(", ") +
           (std::ssize(nomi) > NomiMostrati ? ", ...)" : ")");
}

/// Says once, in the message list, what of the file the drawing does not hold. True when there is anything.
bool AvvisaDellePerdite(const TralasciatiDXF& tralasciati, const NomiAccorciati& accorciati)
{
    for (const QString& riga : DescriviTralasciatiDXF(tralasciati))
        ScriviMessaggio(riga);
    const auto layer = accorciati.Layer();
    AvvisaDegliAccorciati(
        layer, {Frase("%d layer uniti in %s: %s"), Frase("Il layer %s diventa %s"), Frase("... e altri %d layer")});
    const auto tipiLinea = accorciati.TipiLinea();
    AvvisaDegliAccorciati(tipiLinea, {Frase("%d tipi di linea uniti in %s: %s"),
                                      Frase("Il tipo di linea %s diventa %s"), Frase("... e altri %d tipi di linea")});
    return !tralasciati.Vuoto() || !layer.empty() || !tipiLinea.empty();
}

/// One box for all, where a file from another program may name dozens of fonts.
void AvvisaDelleFonti(QStringList avvisi)
{
    constexpr int MassimoAvvisi = 8;
    if (avvisi.size() > MassimoAvvisi)
        avvisi = avvisi.mid(0, MassimoAvvisi) << "...";
    if (!avvisi.isEmpty())
        MostraMessaggio(avvisi.join("\n\n"));
}

} // namespace

QStringList DescriviTralasciatiDXF(const TralasciatiDXF& tralasciati)
{
    QStringList righe;
    if (!tralasciati.Entita.empty())
        righe << TraduciFormato("Entità non lette: %s", Conteggi(tralasciati.Entita));
    if (!tralasciati.Membri.empty())
        righe << TraduciFormato("Entità non lette nei blocchi: %s", Conteggi(tralasciati.Membri));
    if (!tralasciati.Layout.empty())
        righe << TraduciFormato("Entità di layout non lette: %s", ConteggiLayout(tralasciati.Layout));
    if (const QString proprieta = ConteggiProprieta(tralasciati); !proprieta.isEmpty())
        righe << TraduciFormato("Proprietà non lette: %s", proprieta);
    if (!tralasciati.Variabili.empty())
        righe << TraduciFormato("Variabili di testata non lette: %s", Variabili(tralasciati.Variabili));
    if (tralasciati.Sequenze > 0)
        righe << TraduciFormato("Codici di carattere non decodificati: %d", tralasciati.Sequenze);
    // Layers are kept as the file names them, and a pattern has no table in the file.
    DescriviNomi(tralasciati.NonDefiniti,
                 {Frase("Tipi di linea che il file nomina senza definirli, sostituiti: %s"), nullptr,
                  Frase("Stili di testo che il file nomina senza definirli, sostituiti da STANDARD: %s"),
                  Frase("Modelli di tratteggio che la libreria non ha, sostituiti dal primo: %s"), nullptr},
                 righe);
    DescriviNomi(tralasciati.Ripetuti,
                 {Frase("Tipi di linea definiti più volte, letta solo la prima definizione: %s"),
                  Frase("Layer definiti più volte, letta solo la prima definizione: %s"),
                  Frase("Stili di testo definiti più volte, letta solo la prima definizione: %s"), nullptr,
                  Frase("Blocchi definiti più volte, letta solo la prima definizione: %s")},
                 righe);
    return righe;
}

Risultato<LetturaDXF> LeggiDXF(const QString& percorso, const OpzioniLettura& opzioni)
{
    // As it was before the reading began: a change while it is read is one that the drawing does not hold.
    const std::optional<StatoSulDisco> letto = StatoDelFile(percorso);
    Risultato<QByteArray> testo = LeggiTestoDXF(percorso);
    if (!testo)
        return Errore(testo.Motivo());
    const qint64 dimensione = testo->size();
    Risultato<ContenutoDXF> contenuto = Analizza(std::move(*testo), AnalisiPer(opzioni));

    const bool apertura = opzioni.Modo == ModoLettura::Apri;
    if (apertura)
        AzzeraDisegno();
    if (!contenuto)
        return Errore(contenuto.Motivo());

    // What a save writes needs no fewer decimals than the file gave, whatever the save is asked for.
    Database.DecimaliLetti = DecimaliNecessari(*contenuto, Database.DecimaliLetti);
    RegistraOperazioneAnnulla(opzioni.Operazione, {.Layer = true, .StiliTesto = true});
    AdottaTestataDXF(contenuto->Testata);
    NomiAccorciati accorciati;
    const QStringList avvisi = AdottaTabelleDXF(*contenuto, apertura, &accorciati, &contenuto->Tralasciati);
    if (opzioni.Modo == ModoLettura::Blocco) {
        RiferimentiDXF riferimenti(contenuto->Nomi, &accorciati, &contenuto->Tralasciati);
        DefinisciBlocco({.Nome = opzioni.NomeBlocco, .Layer = Database.LayerAttivo}, std::move(contenuto->Record),
                        riferimenti);
    } else {
        AdottaDisegno(*contenuto, opzioni, accorciati);
    }
    // The text and the helpers' buffers are gone: what the heaps keep of them would stay through the redraw.
    if (constexpr qint64 FileGrande = 4 << 20; dimensione > FileGrande)
        RestituisciMemoriaLibera();
    bool perIntero = !AvvisaDellePerdite(contenuto->Tralasciati, accorciati);
    // Save writes the program's own form, which declares no version and names linetypes and colours as only this
    // program reads them: what another program wrote would come back to it changed.
    if (apertura && !contenuto->Versione.isEmpty()) {
        ScriviMessaggio(TraduciFormato("Il file è nella versione %s: Salva lo scriverebbe nel formato del programma",
                                       contenuto->Versione));
        perIntero = false;
    }
    const LetturaDXF lettura{.PerIntero = perIntero};
    if (!lettura.PerIntero && apertura)
        Database.FileLettoInParte = QFileInfo(RisolviPercorso(percorso)).absoluteFilePath();
    if (apertura)
        AnnotaFileComeLasciato(percorso, letto);
    AvvisaDelleFonti(avvisi);
    return lettura;
}

Risultato<std::vector<InfoEntita>> LeggiEntitaDXF(const QString& percorso, const QString& filtro)
{
    Risultato<QByteArray> testo = LeggiTestoDXF(percorso);
    if (!testo)
        return Errore(testo.Motivo());
    Risultato<ContenutoDXF> contenuto = Analizza(std::move(*testo), {.Testata = false,
                                                                     .Tabelle = false,
                                                                     .Blocchi = false,
                                                                     .Filtro = filtro,
                                                                     .Isole = false,
                                                                     .QuotaLati = QuotaMancante});
    if (!contenuto)
        return Errore(contenuto.Motivo());
    SlegaRecordDXF(contenuto->Record, contenuto->Nomi);
    return std::move(contenuto->Record);
}

} // namespace korvine
