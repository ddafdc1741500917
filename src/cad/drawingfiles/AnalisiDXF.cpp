// The frame of a DXF file: its sections, the header, the tables and the block definitions.
#include "cad/core/Impostazioni.h"
#include "cad/core/LetturaLibrerie.h"
#include "cad/drawingfiles/AnalisiSezioneEntitaDXF.h"
#include "cad/drawingfiles/NonLettiDXF.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Memoria.h"

namespace korvine {
namespace {

/// What tells the blocks of paper layouts from the others, and names each layout: the block records of the tables
/// and the LAYOUT objects. Handles are in upper case.
struct FogliDXF {
    std::map<QString, std::string> LayoutDelBlocco; ///< By the block's name: the handle of the layout it belongs to.
    std::map<std::string, QString> BloccoDelRecord; ///< By the handle of a block record: the block's name.
    std::map<std::string, QString> NomeLayout;      ///< By the layout's handle.
    std::map<std::string, QString> LayoutDelRecord; ///< By the handle of a block record: the name of its layout.

    /// Whether the block is that of a paper layout: by its name, or as its record belongs to a layout not the model's.
    bool DiFoglio(const QString& blocco) const
    {
        const auto comincia = [&](std::initializer_list<const char*> prefissi) {
            return std::ranges::any_of(prefissi, [&](const char* prefisso) { return blocco.startsWith(prefisso); });
        };
        if (comincia({"*PAPER_SPACE", "$PAPER_SPACE"}))
            return true;
        const auto layout = LayoutDelBlocco.find(blocco);
        return layout != LayoutDelBlocco.end() && layout->second != "0" && !comincia({"*MODEL_SPACE", "$MODEL_SPACE"});
    }

    /// The name of the layout whose block is so named, as its LAYOUT object gives it; the block's name where the file
    /// has none.
    std::string NomeDi(const std::string& blocco) const
    {
        const QString nome = QString::fromStdString(blocco);
        if (const auto layout = LayoutDelBlocco.find(nome); layout != LayoutDelBlocco.end())
            if (const auto trovato = NomeLayout.find(layout->second); trovato != NomeLayout.end())
                return trovato->second.toStdString();
        for (const auto& [record, delBlocco] : BloccoDelRecord)
            if (delBlocco == nome)
                if (const auto trovato = LayoutDelRecord.find(record); trovato != LayoutDelRecord.end())
                    return trovato->second.toStdString();
        return blocco;
    }

    void Rinomina(TralasciatiDXF::Conteggi& perBlocco) const
    {
        TralasciatiDXF::Conteggi perNome;
        for (const auto& [blocco, quanti] : perBlocco)
            perNome[NomeDi(blocco)] += quanti;
        perBlocco = std::move(perNome);
    }
};

std::string Handle(const LettoreGruppi& gruppi)
{
    std::string handle(gruppi.Valore());
    std::ranges::transform(handle, handle.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    return handle;
}

void LeggiRecordBloccoDXF(LettoreGruppi& gruppi, FogliDXF& fogli)
{
    std::string handle;
    QString nome;
    std::string layout = "0";
    while (gruppi.Campo()) {
        switch (gruppi.Codice()) {
        case 5: handle = Handle(gruppi); break;
        case 2: nome = gruppi.Nome(); break;
        case 340: layout = Handle(gruppi); break;
        }
    }
    if (nome.isEmpty())
        return;
    fogli.LayoutDelBlocco[nome] = layout;
    if (!handle.empty())
        fogli.BloccoDelRecord[handle] = nome;
}

/// A LAYOUT object gives its name, and under its subclass the block record that it owns.
void LeggiLayoutDXF(LettoreGruppi& gruppi, FogliDXF& fogli)
{
    std::string handle;
    std::string record;
    QString nome;
    bool proprio = false;
    while (gruppi.Campo()) {
        const int codice = gruppi.Codice();
        if (codice == 5 && handle.empty())
            handle = Handle(gruppi);
        else if (codice == 100)
            proprio = gruppi.Vale("ACDBLAYOUT");
        else if (codice == 1 && proprio)
            nome = gruppi.Testo().trimmed();
        else if (codice == 330 && proprio)
            record = Handle(gruppi);
    }
    if (nome.isEmpty())
        return;
    if (!handle.empty())
        fogli.NomeLayout[handle] = nome;
    if (!record.empty())
        fogli.LayoutDelRecord[record] = nome;
}

void LeggiOggettiDXF(LettoreGruppi& gruppi, FogliDXF& fogli)
{
    gruppi.SaltaOggetto();
    while (!FineSezione(gruppi)) {
        if (gruppi.Vale("LAYOUT"))
            LeggiLayoutDXF(gruppi, fogli);
        else
            gruppi.SaltaOggetto();
    }
}

/// Takes one coordinate of $EXTMIN or $EXTMAX. Programs write huge ones for an empty drawing.
void LeggiLimite(const LettoreGruppi& gruppi, std::optional<Punto3D>& limite, double ripiego)
{
    if (!limite)
        limite.emplace();
    const double valore = gruppi.RealeOZero();
    const bool enorme = std::abs(valore) > 1e10;
    switch (gruppi.Codice()) {
    case 10: limite->X = enorme ? ripiego : valore; break;
    case 20: limite->Y = enorme ? ripiego : valore; break;
    case 30: limite->Z = enorme ? 0 : valore; break;
    }
}

/// Those that the drawing holds, and those that tell of the file rather than of the drawing.
bool VariabileTenuta(const QString& nome)
{
    static const QStringList Nomi = {
        "$ACADVER",         "$DWGCODEPAGE", "$ANGBASE",     "$ANGDIR",          "$AUNITS",   "$AUPREC",
        "$EXTMIN",          "$EXTMAX",      "$LTSCALE",     "$THICKNESS",       "$HANDSEED", "$ACADMAINTVER",
        "$TDCREATE",        "$TDUCREATE",   "$TDUPDATE",    "$TDUUPDATE",       "$TDINDWG",  "$TDUSRTIMER",
        "$FINGERPRINTGUID", "$VERSIONGUID", "$LASTSAVEDBY", "$REQUIREDVERSIONS"};
    return Nomi.contains(nome);
}

/// Takes a variable that the drawing holds; false where it holds only part of its value.
bool LeggiVariabile(const LettoreGruppi& gruppi, const QString& nome, TestataDXF& testata)
{
    // Angles measured in degrees, whether shown as a decimal, in degrees, minutes and seconds, or as a bearing.
    constexpr int Gradi = 0;
    constexpr int GradiPrimiSecondi = 1;
    constexpr int Centesimali = 2;
    constexpr int Rotta = 4;
    if (nome == u"$ANGBASE") {
        const double gradi = gruppi.Reale();
        testata.DirezioneAngoli = gradi == 90 ? 1 : gradi == 180 ? 2 : gradi == 270 ? 3 : 0;
        return gradi == 0 || testata.DirezioneAngoli != 0;
    } else if (nome == u"$ANGDIR") {
        testata.SensoAngoli = gruppi.Intero() != 0;
    } else if (nome == u"$AUNITS") {
        const int unita = gruppi.Intero();
        const bool gradi = unita == Gradi || unita == GradiPrimiSecondi || unita == Rotta;
        testata.UnitaAngoli = gradi ? PiGreco / 180 : unita == Centesimali ? PiGreco / 200 : 1;
        return unita != GradiPrimiSecondi && unita != Rotta;
    } else if (nome == u"$AUPREC") {
        testata.DecimaliAngoli = std::clamp(gruppi.Intero(), 0, 15);
    } else if (nome == u"$LTSCALE") {
        testata.ScalaTipoLinea = gruppi.Reale() > 0 ? gruppi.Reale() : 1;
    } else if (nome == u"$THICKNESS") {
        testata.QuotaDefault = gruppi.Reale();
    } else if (nome == u"$EXTMIN") {
        LeggiLimite(gruppi, testata.Minimo, 0);
    } else if (nome == u"$EXTMAX") {
        LeggiLimite(gruppi, testata.Massimo, 1000);
    }
    return true;
}

/// Takes the drawing's settings only when `impostazioni`, and its DXF version always. With the settings it counts the
/// variables that the drawing does not hold.
void LeggiTestataDXF(LettoreGruppi& gruppi, TestataDXF& testata, QString& versione, bool impostazioni,
                     TralasciatiDXF& tralasciati)
{
    QString variabile;
    bool tenuta = true;
    bool contata = false;
    while (gruppi.Campo()) {
        if (gruppi.Codice() == 9) {
            variabile = gruppi.Nome();
            tenuta = VariabileTenuta(variabile);
            contata = false;
        } else if (impostazioni && !tenuta && !contata && gruppi.Codice() != 999 && !ValorePredefinito(gruppi)) {
            tralasciati.Variabili.push_back(variabile.toStdString());
            contata = true;
        } else if (gruppi.Codice() == 1 && variabile == u"$ACADVER")
            versione = gruppi.Nome();
        else if (gruppi.Codice() == 3 && variabile == u"$DWGCODEPAGE")
            gruppi.ImpostaPaginaCodici(gruppi.Valore());
        else if (impostazioni && gruppi.Codice() != 999 && !LeggiVariabile(gruppi, variabile, testata) && !contata) {
            tralasciati.Variabili.push_back(variabile.toStdString());
            contata = true;
        }
    }
}

/// The bits of a table entry's group 70.
constexpr int LayerCongelato = 1;
constexpr int LayerBloccato = 4;
constexpr int VoceRiferita = 64; // in use by some entity, as some programs mark it
constexpr int StileVerticale = 4;
constexpr int FileDiForme = 1;

InfoElementoTipoLinea LeggiElemento(std::string_view valore)
{
    if (valore.starts_with('x'))
        return {TipoTratto::Croce, LeggiRealeAscii(valore.substr(1)).value_or(0)};
    const double lunghezza = std::abs(LeggiRealeAscii(valore).value_or(0));
    if (valore.starts_with('-'))
        return {TipoTratto::Spazio, lunghezza};
    if (lunghezza < TolleranzaGeometrica)
        return {TipoTratto::Punto, 0};
    return {TipoTratto::Linea, lunghezza};
}

void LeggiTipoLineaDXF(LettoreGruppi& gruppi, std::vector<InfoTipoLinea>& tabella, TralasciatiDXF& tralasciati)
{
    InfoTipoLinea tipo;
    bool perso = false;
    while (gruppi.Campo()) {
        if (gruppi.Codice() == 2)
            tipo.Nome = gruppi.Nome();
        else if (gruppi.Codice() == 3) {
            // As the library holds it: in its own letters, and no longer than its field, without the blank that a cut
            // may leave at its end, which a second reading would take away.
            const QString descrizione = gruppi.Testo().trimmed();
            tipo.Descrizione = descrizione.left(MaxDescrizioneTipoLinea).trimmed();
            perso |= descrizione.size() > MaxDescrizioneTipoLinea;
        } else if (gruppi.Codice() == 49 && std::ssize(tipo.Elementi) < MaxElementiLibreria)
            tipo.Elementi.push_back(LeggiElemento(gruppi.Valore()));
        else if (gruppi.Codice() == 70)
            perso |= (gruppi.Intero() & ~VoceRiferita) != 0;
        // The alignment, how many elements there are and their whole length follow from the elements.
        else if (gruppi.Codice() != 72 && gruppi.Codice() != 73 && gruppi.Codice() != 40)
            ContaNonLetto(gruppi, tralasciati);
    }
    if (perso)
        tralasciati.Conta(ProprietaDXF::Altre);
    CompletaTipoLinea(tipo);
    if (!tipo.Nome.isEmpty())
        tabella.push_back(std::move(tipo));
}

void LeggiLayerDXF(LettoreGruppi& gruppi, std::vector<LayerDXF>& tabella, bool tavolozza, TralasciatiDXF& tralasciati)
{
    LayerDXF layer;
    TralasciatiDXF perso;
    bool nonStampato = false;
    while (gruppi.Campo()) {
        switch (gruppi.Codice()) {
        case 2: layer.Nome = gruppi.Nome(); break;
        case 6: layer.TipoLinea = gruppi.Nome(); break;
        case 62:
        case 420:
            layer.Tinta = LeggiColoreDXF(gruppi, Bianco, Nero, tavolozza);
            layer.IndiceColore = gruppi.Codice() == 62 ? IndiceColoreLetto(gruppi, *layer.Tinta) : layer.IndiceColore;
            if (gruppi.Codice() == 62 && gruppi.Intero() < 0)
                perso.Conta(ProprietaDXF::LayerSpento);
            if (VeroColoreFuoriTavolozza(gruppi, *layer.Tinta, layer.IndiceColore, tavolozza))
                perso.Conta(ProprietaDXF::Altre);
            break;
        case 70: {
            const int stato = gruppi.Intero();
            layer.Congelato = stato & LayerCongelato;
            if (stato & LayerBloccato)
                perso.Conta(ProprietaDXF::LayerBloccato);
            if (stato & ~(LayerCongelato | LayerBloccato | VoceRiferita))
                perso.Conta(ProprietaDXF::Altre);
            break;
        }
        case 290: nonStampato = ValorePredefinito(gruppi); break;
        default: ContaNonLetto(gruppi, perso); break;
        }
    }
    // Layer DEFPOINTS is never plotted, whatever the file says.
    if (nonStampato && layer.Nome != u"DEFPOINTS")
        perso.Conta(ProprietaDXF::Altre);
    if (layer.Nome.isEmpty())
        return;
    tabella.push_back(std::move(layer));
    tralasciati.Aggiungi(perso);
}

void LeggiStileDXF(LettoreGruppi& gruppi, std::vector<StileDXF>& tabella, TralasciatiDXF& tralasciati)
{
    StileDXF stile;
    TralasciatiDXF perso;
    bool fileDiForme = false;
    while (gruppi.Campo()) {
        switch (gruppi.Codice()) {
        case 2: stile.Nome = gruppi.Nome(); break;
        case 3: stile.Fonte = gruppi.Nome(); break;
        case 40: stile.Altezza = gruppi.Reale(); break;
        case 41: stile.FattoreLarghezza = gruppi.Reale(); break;
        case 42: break; // the height last used
        case 50:
            if (!ValorePredefinito(gruppi))
                perso.Conta(ProprietaDXF::Inclinazione);
            break;
        case 70: {
            const int stato = gruppi.Intero();
            fileDiForme = stato & FileDiForme;
            if (stato & StileVerticale)
                perso.Conta(ProprietaDXF::Altre);
            break;
        }
        case 71: {
            const int generazione = gruppi.Intero();
            if (generazione & 2)
                perso.Conta(ProprietaDXF::Speculare);
            if (generazione & 4)
                perso.Conta(ProprietaDXF::Capovolto);
            break;
        }
        default: ContaNonLetto(gruppi, perso); break;
        }
    }
    if (stile.Nome.isEmpty() || fileDiForme)
        return;
    tabella.push_back(std::move(stile));
    tralasciati.Aggiungi(perso);
}

/// A named view or coordinate system, which the drawing does not hold: counted where the entry has a name.
void LeggiVoceNonTenuta(LettoreGruppi& gruppi, TralasciatiDXF& tralasciati)
{
    bool nominata = false;
    while (gruppi.Campo())
        nominata |= gruppi.Codice() == 2 && !gruppi.Valore().empty();
    if (nominata)
        tralasciati.Conta(ProprietaDXF::Altre);
}

void LeggiTabelleDXF(LettoreGruppi& gruppi, ContenutoDXF& contenuto, FogliDXF& fogli)
{
    gruppi.SaltaOggetto();
    while (!FineSezione(gruppi)) {
        if (gruppi.Vale("LTYPE"))
            LeggiTipoLineaDXF(gruppi, contenuto.TipiLinea, contenuto.Tralasciati);
        else if (gruppi.Vale("LAYER"))
            LeggiLayerDXF(gruppi, contenuto.Layer, !contenuto.Versione.isEmpty(), contenuto.Tralasciati);
        else if (gruppi.Vale("STYLE"))
            LeggiStileDXF(gruppi, contenuto.Stili, contenuto.Tralasciati);
        else if (gruppi.Vale("BLOCK_RECORD"))
            LeggiRecordBloccoDXF(gruppi, fogli);
        else if (gruppi.Vale("VIEW") || gruppi.Vale("UCS"))
            LeggiVoceNonTenuta(gruppi, contenuto.Tralasciati);
        else
            gruppi.SaltaOggetto();
    }
}

/// Nothing for the block of a paper layout, whose members are counted for it, nor for the model's empty one.
std::optional<BloccoDXF> LeggiBloccoDXF(LettoreGruppi& gruppi, NomiDXF& nomi, TralasciatiDXF& tralasciati,
                                        bool tavolozza, const FogliDXF& fogli)
{
    BloccoDXF blocco;
    while (gruppi.Campo()) {
        const int codice = gruppi.Codice();
        if (codice == 2 || codice == 3) // the same name twice
            blocco.Nome = blocco.Nome.isEmpty() ? gruppi.Nome() : blocco.Nome;
        else if (codice == 8)
            blocco.Layer = nomi.Indice(gruppi);
        else if (codice == 999)
            blocco.Descrizione = gruppi.Testo();
        else if (codice != 70 && !LeggiPuntoDXF(gruppi, 10, blocco.Base)) // 70: what kind of block, as it holds
            ContaNonLetto(gruppi, tralasciati);
    }

    // A layout's entities are each counted once: a reference with its attributes too.
    const bool foglio = fogli.DiFoglio(blocco.Nome);
    const bool modello = blocco.Nome.startsWith("*MODEL_SPACE") || blocco.Nome.startsWith("$MODEL_SPACE");
    const OpzioniAnalisi perMembri{.Filtro = foglio ? "*" : "PLACETOHRF", .ComeBlocco = true, .Isole = false};
    LettoreEntita membri(gruppi, nomi, perMembri, blocco.Membri, tralasciati, tavolozza);
    membri.ImpostaBlocco(blocco.Nome.toStdString(), foglio);
    while (!FineSezione(gruppi) && !gruppi.Vale("ENDBLK") && !gruppi.Vale("BLOCK"))
        membri.Leggi();
    // The model's own block is the file's frame, its entities lying in ENTITIES: it is no block of the user's.
    if (foglio || (modello && blocco.Membri.empty()))
        return std::nullopt;
    return std::optional(std::move(blocco));
}

void LeggiBlocchiDXF(LettoreGruppi& gruppi, NomiDXF& nomi, ContenutoDXF& contenuto, const FogliDXF& fogli)
{
    gruppi.SaltaOggetto();
    while (!FineSezione(gruppi)) {
        if (!gruppi.Vale("BLOCK"))
            gruppi.SaltaOggetto();
        else if (auto blocco =
                     LeggiBloccoDXF(gruppi, nomi, contenuto.Tralasciati, !contenuto.Versione.isEmpty(), fogli))
            contenuto.Blocchi.push_back(std::move(*blocco));
    }
}

void LeggiSezioneEntitaDXF(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni, ContenutoDXF& contenuto)
{
    gruppi.SaltaOggetto();
    LeggiSezioneEntita(gruppi, nomi, opzioni, contenuto.Record, contenuto.Tralasciati, !contenuto.Versione.isEmpty());
}

/// From the group SECTION to the group that ends the section.
void LeggiSezione(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni, ContenutoDXF& contenuto,
                  FogliDXF& fogli)
{
    do
        gruppi.Avanza();
    while (gruppi.Codice() == 999);

    if (gruppi.Vale("HEADER"))
        LeggiTestataDXF(gruppi, contenuto.Testata, contenuto.Versione, opzioni.Testata, contenuto.Tralasciati);
    else if (opzioni.Tabelle && gruppi.Vale("TABLES"))
        LeggiTabelleDXF(gruppi, contenuto, fogli);
    else if (opzioni.Blocchi && gruppi.Vale("BLOCKS"))
        LeggiBlocchiDXF(gruppi, nomi, contenuto, fogli);
    else if (gruppi.Vale("ENTITIES"))
        LeggiSezioneEntitaDXF(gruppi, nomi, opzioni, contenuto);
    else if (gruppi.Vale("OBJECTS"))
        LeggiOggettiDXF(gruppi, fogli);
    while (!FineSezione(gruppi))
        gruppi.Avanza();
}

/// Keeps the first entry of each name, as the drawing would, and counts the others.
template <class Voce>
void TogliRipetuti(std::vector<Voce>& voci, VoceDXF genere, TralasciatiDXF& tralasciati)
{
    std::set<QString> visti;
    std::erase_if(voci, [&](const Voce& voce) {
        if (visti.insert(voce.Nome).second)
            return false;
        tralasciati.Ripetuto(genere, voce.Nome);
        return true;
    });
}

void TogliRipetuti(ContenutoDXF& contenuto)
{
    TralasciatiDXF& tralasciati = contenuto.Tralasciati;
    TogliRipetuti(contenuto.TipiLinea, VoceDXF::TipoLinea, tralasciati);
    TogliRipetuti(contenuto.Layer, VoceDXF::Layer, tralasciati);
    TogliRipetuti(contenuto.Stili, VoceDXF::Stile, tralasciati);
    TogliRipetuti(contenuto.Blocchi, VoceDXF::Blocco, tralasciati);
}

/// Whether the text begins as a binary DXF file does.
bool DXFBinario(QByteArrayView testo)
{
    return testo.startsWith("AutoCAD Binary DXF");
}

/// Moves on to a group SECTION, unless it stands on one; false at the group EOF and at the end of the text.
bool CercaSezione(LettoreGruppi& gruppi)
{
    do {
        if (gruppi.Codice() == 0 && (gruppi.Vale("SECTION") || gruppi.Vale("EOF")))
            return gruppi.Vale("SECTION");
    } while (gruppi.Prova());
    return false;
}

bool CercaPrimaSezione(LettoreGruppi& gruppi)
{
    try {
        return CercaSezione(gruppi);
    } catch (const Errore&) {
        return false; // What is wrong with a line matters little in a file of another kind.
    }
}

} // namespace

ContenutoDXF AnalizzaDXF(QByteArrayView testo, const OpzioniAnalisi& opzioni)
{
    ContenutoDXF contenuto;
    if (testo.isEmpty())
        return contenuto;
    LettoreGruppi gruppi(testo);
    if (DXFBinario(testo))
        throw Errore("Il file è un DXF binario: il programma legge il DXF in formato ASCII");
    if (!CercaPrimaSezione(gruppi))
        throw Errore("Il file non è un file DXF");

    // More than most files need: it costs address space alone, whereas growing would hold the records twice.
    contenuto.Record.reserve(std::min<qsizetype>(testo.size() / 32, 4'000'000));
    // Fresh pages cost more than the records written in them, and other cores can take that cost: more than one, as
    // the records come in fast where helpers read the section.
    constexpr int FiliPerLePagine = 3;
    PagineAnticipate pagine(contenuto.Record.data(), contenuto.Record.capacity() * sizeof(InfoEntita), FiliPerLePagine);
    OpzioniAnalisi seguite = opzioni;
    seguite.Avanzamento = [&](qint64 letti) {
        pagine.Riempiti(contenuto.Record.data(), contenuto.Record.size() * sizeof(InfoEntita));
        if (opzioni.Avanzamento)
            opzioni.Avanzamento(letti);
    };
    NomiDXF nomi(contenuto.Nomi);
    FogliDXF fogli;
    do
        LeggiSezione(gruppi, nomi, seguite, contenuto, fogli);
    while (CercaSezione(gruppi));
    fogli.Rinomina(contenuto.Tralasciati.Layout);
    TogliRipetuti(contenuto);
    pagine.Concludi(contenuto.Record.data(), contenuto.Record.size() * sizeof(InfoEntita));
    return contenuto;
}

} // namespace korvine
