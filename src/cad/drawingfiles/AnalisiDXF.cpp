// The frame of a DXF file: its sections, the header, the tables and the block definitions.
#include "cad/core/Impostazioni.h"
#include "cad/core/LetturaLibrerie.h"
#include "cad/drawingfiles/AnalisiSezioneEntitaDXF.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Memoria.h"

namespace korvine {
namespace {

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

void LeggiVariabile(const LettoreGruppi& gruppi, const QString& nome, TestataDXF& testata)
{
    if (nome == u"$ANGBASE") {
        const double gradi = gruppi.Reale();
        testata.DirezioneAngoli = gradi == 90 ? 1 : gradi == 180 ? 2 : gradi == 270 ? 3 : 0;
    } else if (nome == u"$ANGDIR") {
        testata.SensoAngoli = gruppi.Intero() != 0;
    } else if (nome == u"$AUNITS") {
        const int unita = gruppi.Intero();
        testata.UnitaAngoli = unita == 0 ? PiGreco / 180 : unita == 2 ? PiGreco / 200 : 1;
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
}

/// Takes the drawing's settings only when `impostazioni`, and its DXF version always.
void LeggiTestataDXF(LettoreGruppi& gruppi, TestataDXF& testata, QString& versione, bool impostazioni)
{
    QString variabile;
    while (gruppi.Campo()) {
        if (gruppi.Codice() == 9)
            variabile = gruppi.Nome();
        else if (gruppi.Codice() == 1 && variabile == u"$ACADVER")
            versione = gruppi.Nome();
        else if (gruppi.Codice() == 3 && variabile == u"$DWGCODEPAGE")
            gruppi.ImpostaPaginaCodici(gruppi.Valore());
        else if (impostazioni && gruppi.Codice() != 999)
            LeggiVariabile(gruppi, variabile, testata);
    }
}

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

void LeggiTipoLineaDXF(LettoreGruppi& gruppi, std::vector<InfoTipoLinea>& tabella)
{
    InfoTipoLinea tipo;
    while (gruppi.Campo()) {
        if (gruppi.Codice() == 2)
            tipo.Nome = gruppi.Nome();
        else if (gruppi.Codice() == 3)
            tipo.Descrizione = gruppi.Nome().left(MaxDescrizioneTipoLinea);
        else if (gruppi.Codice() == 49 && std::ssize(tipo.Elementi) < MaxElementiLibreria)
            tipo.Elementi.push_back(LeggiElemento(gruppi.Valore()));
    }
    CompletaTipoLinea(tipo);
    if (!tipo.Nome.isEmpty())
        tabella.push_back(std::move(tipo));
}

void LeggiLayerDXF(LettoreGruppi& gruppi, std::vector<LayerDXF>& tabella, bool tavolozza)
{
    LayerDXF layer;
    while (gruppi.Campo()) {
        switch (gruppi.Codice()) {
        case 2: layer.Nome = gruppi.Nome(); break;
        case 6: layer.TipoLinea = gruppi.Nome(); break;
        case 62:
        case 420:
            layer.Tinta = LeggiColoreDXF(gruppi, Bianco, Nero, tavolozza);
            layer.IndiceColore = gruppi.Codice() == 62 ? IndiceColoreLetto(gruppi, *layer.Tinta) : layer.IndiceColore;
            break;
        case 70: layer.Congelato = gruppi.Intero() & 1; break;
        }
    }
    if (!layer.Nome.isEmpty())
        tabella.push_back(std::move(layer));
}

void LeggiStileDXF(LettoreGruppi& gruppi, std::vector<StileDXF>& tabella)
{
    StileDXF stile;
    bool fileDiForme = false;
    while (gruppi.Campo()) {
        switch (gruppi.Codice()) {
        case 2: stile.Nome = gruppi.Nome(); break;
        case 3: stile.Fonte = gruppi.Nome(); break;
        case 40: stile.Altezza = gruppi.Reale(); break;
        case 41: stile.FattoreLarghezza = gruppi.Reale(); break;
        case 70: fileDiForme = gruppi.Intero() & 1; break;
        }
    }
    if (!stile.Nome.isEmpty() && !fileDiForme)
        tabella.push_back(std::move(stile));
}

void LeggiTabelleDXF(LettoreGruppi& gruppi, ContenutoDXF& contenuto)
{
    gruppi.SaltaOggetto();
    while (!FineSezione(gruppi)) {
        if (gruppi.Vale("LTYPE"))
            LeggiTipoLineaDXF(gruppi, contenuto.TipiLinea);
        else if (gruppi.Vale("LAYER"))
            LeggiLayerDXF(gruppi, contenuto.Layer, !contenuto.Versione.isEmpty());
        else if (gruppi.Vale("STYLE"))
            LeggiStileDXF(gruppi, contenuto.Stili);
        else
            gruppi.SaltaOggetto();
    }
}

BloccoDXF LeggiBloccoDXF(LettoreGruppi& gruppi, NomiDXF& nomi, TralasciatiDXF& tralasciati, bool tavolozza)
{
    BloccoDXF blocco;
    while (gruppi.Campo()) {
        const int codice = gruppi.Codice();
        if ((codice == 2 || codice == 3) && blocco.Nome.isEmpty())
            blocco.Nome = gruppi.Nome();
        else if (codice == 8)
            blocco.Layer = nomi.Indice(gruppi);
        else if (codice == 999)
            blocco.Descrizione = gruppi.Testo();
        else
            LeggiPuntoDXF(gruppi, 10, blocco.Base);
    }

    const OpzioniAnalisi perMembri{.Filtro = "PLACETOHRF", .ComeBlocco = true, .Isole = false};
    LettoreEntita membri(gruppi, nomi, perMembri, blocco.Membri, tralasciati, tavolozza);
    while (!FineSezione(gruppi) && !gruppi.Vale("ENDBLK") && !gruppi.Vale("BLOCK"))
        membri.Leggi();
    return blocco;
}

void LeggiBlocchiDXF(LettoreGruppi& gruppi, NomiDXF& nomi, ContenutoDXF& contenuto)
{
    gruppi.SaltaOggetto();
    while (!FineSezione(gruppi)) {
        if (gruppi.Vale("BLOCK"))
            contenuto.Blocchi.push_back(
                LeggiBloccoDXF(gruppi, nomi, contenuto.Tralasciati, !contenuto.Versione.isEmpty()));
        else
            gruppi.SaltaOggetto();
    }
}

void LeggiSezioneEntitaDXF(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni, ContenutoDXF& contenuto)
{
    gruppi.SaltaOggetto();
    LeggiSezioneEntita(gruppi, nomi, opzioni, contenuto.Record, contenuto.Tralasciati, !contenuto.Versione.isEmpty());
}

/// From the group SECTION to the group that ends the section.
void LeggiSezione(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni, ContenutoDXF& contenuto)
{
    do
        gruppi.Avanza();
    while (gruppi.Codice() == 999);

    if (gruppi.Vale("HEADER"))
        LeggiTestataDXF(gruppi, contenuto.Testata, contenuto.Versione, opzioni.Testata);
    else if (opzioni.Tabelle && gruppi.Vale("TABLES"))
        LeggiTabelleDXF(gruppi, contenuto);
    else if (opzioni.Blocchi && gruppi.Vale("BLOCKS"))
        LeggiBlocchiDXF(gruppi, nomi, contenuto);
    else if (gruppi.Vale("ENTITIES"))
        LeggiSezioneEntitaDXF(gruppi, nomi, opzioni, contenuto);
    while (!FineSezione(gruppi))
        gruppi.Avanza();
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
    if (!CercaPrimaSezione(gruppi))
        throw Errore("Il file non è un DXF in formato ASCII");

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
    do
        LeggiSezione(gruppi, nomi, seguite, contenuto);
    while (CercaSezione(gruppi));
    pagine.Concludi(contenuto.Record.data(), contenuto.Record.size() * sizeof(InfoEntita));
    return contenuto;
}

} // namespace korvine
