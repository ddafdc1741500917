// The choice of an entity's reader, the groups that all kinds share, and the kinds that make a single record.
#include "cad/drawingfiles/AnalisiEntitaDXF.h"

#include "cad/core/Colori.h"
#include "cad/drawingfiles/EstrusioneDXF.h"
#include "cad/drawingfiles/NonLettiDXF.h"
#include "cad/drawingfiles/TestoMTEXT.h"
#include "geometry/Angoli.h"
#include "platform/Numeri.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace korvine {
namespace {

constexpr Punto3D PuntoSenzaQuota{0, 0, QuotaDaDefinire};
/// The bits of a text's group 71.
constexpr int TestoSpeculare = 2;
constexpr int TestoCapovolto = 4;
constexpr int AttaccoInAltoASinistra = 1;
/// What the drawing does not hold of an MTEXT: lines that run down, and a spacing that does not follow the letters.
constexpr int DallAltoInBasso = 3;
constexpr int InterlineaEsatta = 2;

double LeggiGradi(const LettoreGruppi& gruppi)
{
    return gruppi.Reale() * AngoloGiro / 360;
}

/// Gives 0 for anything but one to seven hexadecimal digits.
std::int64_t ConvertiHandleDXF(std::string_view testo)
{
    std::uint32_t handle = 0;
    return testo.size() <= 7 && std::from_chars(testo.begin(), testo.end(), handle, 16).ptr == testo.end() ? handle : 0;
}

/// The sign tells that a layer is switched off.
int NumeroColore(const LettoreGruppi& gruppi)
{
    return static_cast<int>(std::abs(std::int64_t{gruppi.Intero()}) & Bianco);
}

/// Leaves the end of the arc after its start, by at most a turn.
void OrdinaAngoli(InfoEntita& arco)
{
    if (arco.Angolo2 <= arco.Angolo1)
        arco.Angolo2 += AngoloGiro;
    const double ampiezza = arco.Angolo2 - arco.Angolo1;
    if (ampiezza > 0 && ampiezza <= AngoloGiro + TolleranzaGeometrica && std::abs(arco.Angolo1) <= 2 * AngoloGiro)
        return;
    const double resto = std::fmod(ampiezza, AngoloGiro);
    arco.Angolo1 = std::fmod(arco.Angolo1, AngoloGiro);
    arco.Angolo2 = arco.Angolo1 + (resto > TolleranzaGeometrica ? resto : resto + AngoloGiro);
}

} // namespace

int NomiDXF::Indice(const LettoreGruppi& gruppi)
{
    if (gruppi.Valore().empty())
        return NessunNome;
    if (const auto noto = m_indici.find(gruppi.Valore()); noto != m_indici.end())
        return noto->second;
    const auto nuovo = m_indici.emplace(gruppi.Valore(), static_cast<int>(m_nomi.size())).first;
    m_chiavi.push_back(&nuovo->first);
    m_nomi.push_back(gruppi.Nome());
    return static_cast<int>(m_nomi.size()) - 1;
}

std::vector<int> NomiDXF::Accogli(const NomiDXF& altri)
{
    std::vector<int> nuovi;
    nuovi.reserve(altri.m_chiavi.size());
    for (std::size_t i = 0; i < altri.m_chiavi.size(); ++i) {
        const auto [voce, aggiunta] = m_indici.emplace(*altri.m_chiavi[i], static_cast<int>(m_nomi.size()));
        if (aggiunta) {
            m_chiavi.push_back(&voce->first);
            m_nomi.push_back(altri.m_nomi[i]);
        }
        nuovi.push_back(voce->second);
    }
    return nuovi;
}

void RinumeraNomi(InfoEntita& record, std::span<const int> nuovi)
{
    const auto rinumera = [&](auto& indice) {
        if (indice >= 0)
            indice = nuovi[static_cast<std::size_t>(indice)];
    };
    rinumera(record.IndiceLayer);
    rinumera(record.ValoreTipoLinea); // a linetype, a text style or a pattern
    // The boundary linetype of an area or a 3D face, beside its pattern.
    const Genere genere = record.TipoEntita;
    if (record.Testa() && (genere == Genere::Area || genere == Genere::Isola || genere == Genere::Faccia3D))
        rinumera(record.FattoreLarghezza);
    for (InfoEntita& figlio : record.Figli)
        RinumeraNomi(figlio, nuovi);
}

bool FineSezione(const LettoreGruppi& gruppi)
{
    return gruppi.Codice() == 0 && (gruppi.Vale("ENDSEC") || gruppi.Vale("EOF") || gruppi.Vale("SECTION"));
}

Colore LeggiColoreDXF(const LettoreGruppi& gruppi, Colore daLayer, Colore daBlocco, bool tavolozza)
{
    if (gruppi.Codice() >= 420)
        return DaQRgb(static_cast<QRgb>(gruppi.Intero()));
    // Past the palette the number is the colour itself.
    const int numero = NumeroColore(gruppi);
    const int ultimo = tavolozza ? 255 : 254;
    return numero == 0 ? daBlocco : numero == 256 ? daLayer : numero <= ultimo ? ColoreDaIndice(numero) : numero;
}

std::uint8_t IndiceColoreLetto(const LettoreGruppi& gruppi, Colore letto)
{
    const int numero = gruppi.Codice() < 420 ? NumeroColore(gruppi) : 0;
    return numero >= 1 && numero <= 255 && ColoreDaIndice(numero) == letto ? static_cast<std::uint8_t>(numero) : 0;
}

bool VeroColoreFuoriTavolozza(const LettoreGruppi& gruppi, Colore colore, std::uint8_t indice, bool tavolozza)
{
    return tavolozza && gruppi.Codice() >= 420 && !(indice > 0 && ColoreDaIndice(indice) == colore);
}

bool LeggiPuntoDXF(const LettoreGruppi& gruppi, int codiceX, Punto3D& punto)
{
    switch (gruppi.Codice() - codiceX) {
    case 0: punto.X = gruppi.Reale(); return true;
    case 10: punto.Y = gruppi.Reale(); return true;
    case 20: punto.Z = gruppi.Reale(); return true;
    default: return false;
    }
}

LettoreEntita::LettoreEntita(LettoreGruppi& gruppi, NomiDXF& nomi, const OpzioniAnalisi& opzioni,
                             std::vector<InfoEntita>& record, TralasciatiDXF& tralasciati, bool tavolozza)
    : m_gruppi(gruppi), m_nomi(nomi), m_opzioni(opzioni), m_record(record),
      m_tralasciati(opzioni.ComeBlocco ? tralasciati.Membri : tralasciati.Entita), m_incompleti(tralasciati),
      m_filtro(opzioni.Filtro.trimmed().toUpper().toStdString()), m_tavolozza(tavolozza)
{
}

bool LettoreEntita::LeggiGenere()
{
    struct Voce {
        std::string_view Nome;
        Genere Lettera;
        void (*Leggi)(LettoreEntita&);
    };
    static constexpr Voce Voci[] = {
        {"LINE", Genere::Linea, [](LettoreEntita& l) { l.LeggiLinea(); }},
        {"POINT", Genere::Punto, [](LettoreEntita& l) { l.LeggiPunto(); }},
        {"ARC", Genere::Arco, [](LettoreEntita& l) { l.LeggiArco(); }},
        {"CIRCLE", Genere::Cerchio, [](LettoreEntita& l) { l.LeggiCerchio(); }},
        {"ELLIPSE", Genere::Ellisse, [](LettoreEntita& l) { l.LeggiEllisse(); }},
        {"TEXT", Genere::Testo, [](LettoreEntita& l) { l.LeggiTesto(TipoTesto::Testo); }},
        {"MTEXT", Genere::Testo, [](LettoreEntita& l) { l.LeggiTesto(TipoTesto::Multilinea); }},
        {"ATTRIB", Genere::Testo, [](LettoreEntita& l) { l.LeggiTesto(TipoTesto::Attributo); }},
        {"ATTDEF", Genere::Testo, [](LettoreEntita& l) { l.LeggiTesto(TipoTesto::DefinizioneAttributo); }},
        {"POLYLINE", Genere::Polilinea, [](LettoreEntita& l) { l.LeggiPolilinea(); }},
        {"LWPOLYLINE", Genere::Polilinea, [](LettoreEntita& l) { l.LeggiPolilineaLeggera(); }},
        {"TRATTEGGIO", Genere::Tratteggio, [](LettoreEntita& l) { l.LeggiTratteggio(); }},
        {"AREA", Genere::Area, [](LettoreEntita& l) { l.LeggiArea(Genere::Area); }},
        {"INTBORDER", Genere::Area, [](LettoreEntita& l) { l.LeggiArea(Genere::Isola); }},
        {"3DFACE", Genere::Faccia3D, [](LettoreEntita& l) { l.LeggiFaccia3D(); }},
        {"INSERT", Genere::Blocco, [](LettoreEntita& l) { l.LeggiInserimento(); }},
    };
    // The name in upper case once, rather than once for each kind that it is compared with.
    constexpr std::size_t NomePiuLungo = 10;
    const std::string_view valore = m_gruppi.Valore();
    std::array<char, NomePiuLungo> maiuscolo{};
    const std::size_t lunghezza = std::min(valore.size(), NomePiuLungo + 1);
    if (lunghezza <= NomePiuLungo)
        std::ranges::transform(valore, maiuscolo.begin(),
                               [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    const std::string_view nome(maiuscolo.data(), lunghezza <= NomePiuLungo ? lunghezza : 0);
    const Voce* voce = std::ranges::find(Voci, nome, &Voce::Nome);
    // A polyline may be a mesh, read as 3D faces.
    const auto voluto = [&] { return Voluto(voce->Lettera) || (voce->Nome == "POLYLINE" && Voluto(Genere::Faccia3D)); };
    if (voce != std::end(Voci) && voluto()) {
        voce->Leggi(*this);
        return true;
    }
    // A member kind that is not wanted is one that a block cannot hold, as a reference; elsewhere only a reading of
    // every kind loses those that it does not know. The end of a polyline or of a reference's attributes is no entity.
    const bool perso =
        (m_opzioni.ComeBlocco || (voce == std::end(Voci) && m_filtro == "*")) && !m_gruppi.Vale("SEQEND");
    const std::string genere = perso ? std::string(valore) : std::string();
    do {
        m_gruppi.Avanza();
        m_carta |= m_gruppi.Codice() == 67 && m_gruppi.RealeOZero() == 1;
    } while (m_gruppi.Codice() != 0);
    if (perso)
        Tralascia(genere);
    return perso;
}

LettoreEntita::Segno LettoreEntita::Segna() const
{
    return {m_record.size(), m_ultimaArea, m_ultimaArea ? m_record[*m_ultimaArea].Figli.size() : 0,
            m_incompleti.Proprieta, m_incompleti.Sequenze};
}

void LettoreEntita::TornaA(const Segno& segno)
{
    m_record.resize(segno.Record);
    m_ultimaArea = segno.Area;
    if (segno.Area && segno.Isole == 0)
        m_record[*segno.Area].Figli.clear();
    else if (segno.Area)
        m_record[*segno.Area].Figli.Vettore().resize(segno.Isole);
    m_incompleti.Proprieta = segno.Proprieta;
    m_incompleti.Sequenze = segno.Sequenze;
}

void LettoreEntita::Leggi()
{
    const Segno prima = Segna();
    m_carta = false;
    m_tralasciato.clear();
    const int incorporati = m_gruppi.Incorporati();
    const bool contato = LeggiGenere();
    // An object embedded in the entity, as the lines of a multiline attribute, is not read.
    if (m_gruppi.Incorporati() != incorporati)
        m_incompleti.Conta(ProprietaDXF::Altre);
    // A paper layout's entity is read as any other, so that a bad number in it is found alike, and then given up
    // whole: what it holds counts for its layout, not for the model.
    if ((m_carta && !m_membri) || !m_foglio.empty()) {
        TornaA(prima);
        if (contato)
            ++m_incompleti.Layout[m_foglio.empty() ? std::string(BloccoFoglioAttivo) : m_foglio];
    } else if (!m_tralasciato.empty()) {
        ++m_tralasciati[m_tralasciato];
    }
}

bool LettoreEntita::LeggiORinuncia()
{
    const Segno prima = Segna();
    try {
        Leggi();
    } catch (...) {
        m_rinuncia = true;
    }
    if (!std::exchange(m_rinuncia, false))
        return true;
    TornaA(prima);
    return false;
}

InfoEntita LettoreEntita::Nuovo(Genere genere, Ruolo ruolo)
{
    return {.TipoRecord = ruolo, .TipoEntita = genere, .IndiceLayer = NessunNome};
}

bool LettoreEntita::Voluto(Genere genere) const
{
    return m_filtro == "*" || m_filtro.find(static_cast<char>(genere)) != std::string::npos;
}

void LettoreEntita::Tralascia(std::string_view genere)
{
    constexpr std::size_t NomeMassimo = 32;
    std::string nome(genere.substr(0, NomeMassimo));
    std::ranges::transform(nome, nome.begin(), [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    m_tralasciato = nome.empty() ? "?" : nome;
}

QString LettoreEntita::Testo() const
{
    return m_gruppi.Testo(&m_incompleti.Sequenze);
}

void LettoreEntita::ContaSeNonZero(ProprietaDXF proprieta)
{
    // A bad number did no harm before it was looked at here, and does none now.
    if (m_gruppi.RealeOZero() != 0)
        m_incompleti.Conta(proprieta);
}

void LettoreEntita::NonLetto(double predefinito)
{
    ContaNonLetto(m_gruppi, m_incompleti, predefinito);
}

bool LettoreEntita::CampoComune(InfoEntita& record)
{
    // The program's own files have drawn black points and lines with the number of "by block".
    const bool senzaDaBlocco = (record.TipoEntita == Genere::Punto || record.TipoEntita == Genere::Linea) &&
                               !m_tavolozza && !m_opzioni.ComeBlocco;
    switch (m_gruppi.Codice()) {
    case 5: record.Identificativo = ConvertiHandleDXF(m_gruppi.Valore()); return true;
    case 8: record.IndiceLayer = m_nomi.Indice(m_gruppi); return true;
    case 39: ContaSeNonZero(ProprietaDXF::Spessore); return true;
    case 67: m_carta |= m_gruppi.RealeOZero() == 1; return true;
    case 62:
    case 420: CampoColore(record, senzaDaBlocco ? Nero : DaBlocco); return true;
    default: return false;
    }
}

void LettoreEntita::CampoColore(InfoEntita& record, Colore daBlocco)
{
    const Colore colore = LeggiColoreDXF(m_gruppi, DaLayer, daBlocco, m_tavolozza);
    switch (m_gruppi.Codice()) {
    case 62: record.IndiceColore = IndiceColoreLetto(m_gruppi, colore); [[fallthrough]];
    case 420:
        if (VeroColoreFuoriTavolozza(m_gruppi, colore, record.IndiceColore, m_tavolozza))
            m_incompleti.Conta(ProprietaDXF::Altre);
        record.ValoreColore = colore;
        break;
    default: record.Angolo2 = colore; return; // the fill alone
    }
    // The colour of an area or a 3D face is also its fill's, until a group 63 says otherwise.
    const Genere genere = record.TipoEntita;
    if (record.Testa() && (genere == Genere::Area || genere == Genere::Isola || genere == Genere::Faccia3D))
        record.Angolo2 = colore;
}

PianoEstrusione LettoreEntita::Piano(Punto3D estrusione)
{
    const PianoEstrusione piano(estrusione);
    if (!piano.Orizzontale())
        m_incompleti.Conta(ProprietaDXF::Appiattita);
    return piano;
}

bool LettoreEntita::CampoLineare(InfoEntita& record)
{
    if (m_gruppi.Codice() != 6)
        return CampoComune(record);
    record.ValoreTipoLinea = m_nomi.Indice(m_gruppi);
    return true;
}

void LettoreEntita::LeggiPunto()
{
    InfoEntita& punto = m_record.emplace_back(Nuovo(Genere::Punto));
    punto.P1 = PuntoSenzaQuota;
    while (m_gruppi.Campo())
        if (!CampoComune(punto) && !LeggiPuntoDXF(m_gruppi, 10, punto.P1))
            NonLetto();
}

void LettoreEntita::LeggiLinea()
{
    InfoEntita& linea = m_record.emplace_back(Nuovo(Genere::Linea));
    linea.P1 = linea.P2 = PuntoSenzaQuota;
    while (m_gruppi.Campo())
        if (!CampoLineare(linea) && !LeggiPuntoDXF(m_gruppi, 10, linea.P1) && !LeggiPuntoDXF(m_gruppi, 11, linea.P2))
            NonLetto();
}

void LettoreEntita::LeggiArco()
{
    InfoEntita& arco = m_record.emplace_back(Nuovo(Genere::Arco));
    arco.P1 = PuntoSenzaQuota;
    Punto3D estrusione = EstrusionePredefinita;
    while (m_gruppi.Campo()) {
        if (CampoLineare(arco) || LeggiPuntoDXF(m_gruppi, 10, arco.P1) || LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        switch (m_gruppi.Codice()) {
        case 40: arco.RaggioAltezza = std::abs(m_gruppi.Reale()); break;
        case 50: arco.Angolo1 = LeggiGradi(m_gruppi); break;
        case 51: arco.Angolo2 = LeggiGradi(m_gruppi); break;
        default: NonLetto(); break;
        }
    }
    OrdinaAngoli(arco);
    CerchioNelMondo(arco, Piano(estrusione));
}

void LettoreEntita::LeggiCerchio()
{
    InfoEntita& cerchio = m_record.emplace_back(Nuovo(Genere::Cerchio));
    cerchio.P1 = PuntoSenzaQuota;
    Punto3D estrusione = EstrusionePredefinita;
    while (m_gruppi.Campo()) {
        if (m_gruppi.Codice() == 40)
            cerchio.RaggioAltezza = std::abs(m_gruppi.Reale());
        else if (!CampoLineare(cerchio) && !LeggiPuntoDXF(m_gruppi, 10, cerchio.P1) &&
                 !LeggiPuntoDXF(m_gruppi, 210, estrusione))
            NonLetto();
    }
    cerchio.P2 = cerchio.P1;
    cerchio.P2.X += cerchio.RaggioAltezza;
    CerchioNelMondo(cerchio, Piano(estrusione));
}

void LettoreEntita::LeggiEllisse()
{
    InfoEntita& ellisse = m_record.emplace_back(Nuovo(Genere::Ellisse));
    ellisse.P1 = ellisse.P2 = PuntoSenzaQuota;
    Punto3D estrusione = EstrusionePredefinita;
    while (m_gruppi.Campo()) {
        if (CampoLineare(ellisse) || LeggiPuntoDXF(m_gruppi, 10, ellisse.P1) ||
            LeggiPuntoDXF(m_gruppi, 11, ellisse.P2) || LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        switch (m_gruppi.Codice()) {
        case 40: ellisse.RaggioAltezza = m_gruppi.Reale(); break;
        case 41: ellisse.Angolo1 = NormalizzaAngolo(m_gruppi.Reale()); break;
        case 42: ellisse.Angolo2 = NormalizzaAngolo(m_gruppi.Reale()); break;
        default: NonLetto(); break;
        }
    }
    if (QuasiZero(ellisse.Angolo1) && QuasiZero(ellisse.Angolo2)) {
        ellisse.Angolo1 = 0;
        ellisse.Angolo2 = AngoloGiro;
    }
    EllisseNelMondo(ellisse, Piano(estrusione));
}

void LettoreEntita::LeggiTesto(TipoTesto tipo)
{
    const bool multilinea = tipo == TipoTesto::Multilinea;
    const bool attributo = tipo != TipoTesto::Testo && !multilinea;
    InfoEntita& testo = m_record.emplace_back(
        Nuovo(Genere::Testo, tipo == TipoTesto::AttributoDiBlocco ? Ruolo::Continuazione : Ruolo::Testa));
    testo.SottoTipo = tipo;
    testo.P1 = PuntoSenzaQuota;
    testo.Angolo2 = testo.RaggioAltezza = testo.FattoreLarghezza = 1;

    // Another program's MTEXT, in a file that declares its version or beside an attachment point, holds codes in its
    // text and, under its marker, the width of its box in group 41. This program's own keeps its lines as they stand
    // and its width factor there.
    bool marcato = false;
    bool sottoclasseAttributo = false;
    bool conAttacco = false;
    std::string pezzi; // Of an MTEXT: groups 3, then group 1, joined before they are decoded.
    // What the drawing does not hold: where the text hangs from its point, and whether it is mirrored or upside down.
    bool allineata = false;
    int generazione = 0;
    bool ruotata = false;
    Punto3D direzione{};
    Punto3D estrusione = EstrusionePredefinita;
    while (m_gruppi.Campo()) {
        if (CampoComune(testo) || LeggiPuntoDXF(m_gruppi, 10, testo.P1) || LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        switch (m_gruppi.Codice()) {
        case 1:
            if (multilinea)
                pezzi += m_gruppi.Grezzo();
            else
                testo.Contenuto = Testo();
            break;
        case 2: testo.ImpostaEtichetta(attributo ? Testo() : QString()); break;
        case 3:
            if (multilinea)
                pezzi += m_gruppi.Grezzo();
            else if (tipo == TipoTesto::DefinizioneAttributo)
                testo.ImpostaRichiesta(testo.Richiesta() + Testo());
            else
                testo.Contenuto += Testo();
            break;
        case 7: testo.ValoreTipoLinea = m_nomi.Indice(m_gruppi); break;
        case 40: testo.RaggioAltezza = m_gruppi.Reale(); break;
        case 41: testo.FattoreLarghezza = m_gruppi.Reale(); break;
        case 50:
            testo.Angolo1 = LeggiGradi(m_gruppi);
            ruotata = true;
            break;
        case 70: testo.Opzioni = attributo ? m_gruppi.Intero() : 0; break;
        case 71:
            // Of an attribute, under its own marker, whether it has several lines, which its embedded object holds.
            if (sottoclasseAttributo)
                break;
            // Of an MTEXT, the point of its box that it hangs from: the drawing holds the top left one.
            conAttacco = multilinea;
            generazione = multilinea ? 0 : Arrotonda(m_gruppi.RealeOZero());
            allineata |= multilinea && Arrotonda(m_gruppi.RealeOZero()) > AttaccoInAltoASinistra;
            break;
        // Of an MTEXT, 72 is the direction of its lines, 73 and 44 their spacing; of an attribute, 73 is the length
        // of its field.
        case 72:
            allineata |= !multilinea && m_gruppi.RealeOZero() != 0;
            if (multilinea && m_gruppi.Intero() == DallAltoInBasso)
                m_incompleti.Conta(ProprietaDXF::Altre);
            break;
        case 73:
            allineata |= tipo == TipoTesto::Testo && m_gruppi.RealeOZero() != 0;
            if (multilinea && m_gruppi.Intero() == InterlineaEsatta)
                m_incompleti.Conta(ProprietaDXF::Altre);
            break;
        case 74: allineata |= attributo && m_gruppi.RealeOZero() != 0; break;
        case 44: NonLetto(multilinea ? 1 : 0); break;
        case 51:
            if (!multilinea)
                ContaSeNonZero(ProprietaDXF::Inclinazione);
            else
                NonLetto();
            break;
        // Of a text, the point it is aligned to, which the alignment's count covers; of an MTEXT, the direction of
        // its lines, as its rotation.
        case 11:
        case 21:
        case 31:
            if (multilinea)
                LeggiPuntoDXF(m_gruppi, 11, direzione);
            break;
        case 42:
        case 43:
            if (!multilinea) // of an MTEXT, its extent as last drawn
                NonLetto();
            break;
        case 100:
            marcato |= m_gruppi.Vale("ACDBMTEXT");
            sottoclasseAttributo |=
                attributo && (m_gruppi.Vale("ACDBATTRIBUTE") || m_gruppi.Vale("ACDBATTRIBUTEDEFINITION"));
            break;
        default: NonLetto(); break;
        }
    }
    const PianoEstrusione piano = Piano(estrusione);
    // Drawn from below, the letters are a mirror image, which a text of the drawing cannot be: it is turned to read
    // the right way round, as a text written backward is.
    const bool speculare = (generazione & TestoSpeculare) != 0 || piano.Rovescio();
    if (allineata || speculare || (generazione & TestoCapovolto) != 0) [[unlikely]] {
        if (allineata)
            m_incompleti.Conta(ProprietaDXF::Allineamento);
        if (speculare)
            m_incompleti.Conta(ProprietaDXF::Speculare);
        if (generazione & TestoCapovolto)
            m_incompleti.Conta(ProprietaDXF::Capovolto);
    }
    if (multilinea && !ruotata && (direzione.X != 0 || direzione.Y != 0))
        testo.Angolo1 = NormalizzaAngolo(std::atan2(direzione.Y, direzione.X));
    const bool altrui = m_tavolozza || conAttacco;
    // The drawing keeps no box: its own MTEXT has a width factor in group 41, which would come back to the other
    // program as a box one unit wide, whatever width the text had.
    if (marcato && altrui) {
        testo.FattoreLarghezza = 1;
        m_incompleti.Conta(ProprietaDXF::Altre);
    }
    if (multilinea)
        testo.Contenuto = altrui ? DecodificaMTEXT(m_gruppi.InCaratteri(pezzi), &m_incompleti.Sequenze)
                                 : DecodificaSequenzeDXF(m_gruppi.InCaratteri(pezzi), &m_incompleti.Sequenze);
    TestoNelMondo(testo, piano);
    testo.P2 = testo.P1;
    testo.P2.Y += testo.RaggioAltezza;
}

void LettoreEntita::LeggiInserimento()
{
    InfoEntita inserimento = Nuovo(Genere::Blocco);
    // A reference without a colour is by layer, as other programs take it: a file without a header may come from any
    // of them, and the program's own files have always spelt out by block as 0.
    inserimento.ValoreColore = DaLayer;
    inserimento.P2 = {1, 1, 1};
    bool conAttributi = false;
    // Rows and columns of copies, as other programs write an array of references: the drawing holds the first.
    bool matrice = false;
    Punto3D estrusione = EstrusionePredefinita;
    while (m_gruppi.Campo()) {
        if (CampoComune(inserimento) || LeggiPuntoDXF(m_gruppi, 10, inserimento.P1) ||
            LeggiPuntoDXF(m_gruppi, 210, estrusione))
            continue;
        switch (m_gruppi.Codice()) {
        case 2: inserimento.Contenuto = Testo(); break;
        case 41: inserimento.P2.X = m_gruppi.Reale(); break;
        case 42: inserimento.P2.Y = m_gruppi.Reale(); break;
        case 43: inserimento.P2.Z = m_gruppi.Reale(); break;
        case 50: inserimento.Angolo1 = LeggiGradi(m_gruppi); break;
        case 66: conAttributi = m_gruppi.Intero() == 1; break;
        case 70:
        case 71: matrice |= m_gruppi.Intero() > 1; break;
        case 44:
        case 45: break; // the spacing of an array's copies, which is counted as a whole
        default: NonLetto(); break;
        }
    }
    if (inserimento.ValoreColore == Nero)
        inserimento.ValoreColore = DaBlocco;
    InserimentoNelMondo(inserimento, Piano(estrusione));

    const std::size_t testa = m_record.size();
    m_record.push_back(std::move(inserimento));
    while (conAttributi && m_gruppi.Vale("ATTRIB"))
        LeggiTesto(TipoTesto::AttributoDiBlocco);
    if (m_opzioni.ComeBlocco) {
        m_record.resize(testa);
        Tralascia("INSERT");
    } else if (matrice) {
        Tralascia("MINSERT");
    }
}

} // namespace korvine
