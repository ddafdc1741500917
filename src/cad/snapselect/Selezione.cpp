/*
 * Turns a pick or a window into selection marks on the records of the shared entity list.
 * `CercaCandidati` narrows the list, the geometric tests of VerificheSelezione decide what is hit,
 * and then the head and the records that follow it are marked. Block references take a path of
 * their own, because their attributes can be marked without the body. `SelezionaEntita` leaves
 * `ContatoreSelezionati` to its caller, while clearing the selection resets it here.
 */
#include "cad/snapselect/Selezione.h"

#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/OperazioniEntita.h"
#include "cad/core/Passi.h"
#include "cad/core/ProprietaCorrenti.h"
#include "cad/core/Vista.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/snapselect/IndiceRicerca.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

constexpr double AperturaSelezione = 4; ///< Pixels.

// A hit on something already marked is kept apart from a miss, because a pick must stop at a
// marked block but go on past a block it missed.
enum class Presa { Mancata, GiaSelezionata, Nuova };

bool StiraInCorso()
{
    return StatoComando.Codice == Comando::Stira;
}

bool Ammessa(Genere genere, std::string_view filtro)
{
    // The kind's value is itself the letter looked up, so "LO" takes the kinds whose codes are L
    // and O.
    return filtro == "*" || filtro.find(static_cast<char>(genere)) != std::string_view::npos;
}

void MarcaSeLibero(int indice, int stato)
{
    // A record in any state but `NonSelezionato` keeps it, so a later pass can't overwrite an
    // earlier mark.
    if (Database.ListaEntita[indice].StatoSelezione == NonSelezionato)
        Database.ListaEntita.Seleziona(indice, stato);
}

void MarcaEntita(const Entita& entita, int statoTesta, int statoSeguito)
{
    for (int i = entita.Indice(); i < entita.Fine(); ++i)
        MarcaSeLibero(i, i == entita.Indice() ? statoTesta : statoSeguito);
}

void MarcaVerticiDentro(const Entita& entita, const Rettangolo& zona, int stato)
{
    // Starts after the head and, unlike `MarcaSeLibero`, overwrites: the vertices have usually
    // just been given the state of the whole entity.
    for (int i = entita.Indice() + 1; i < entita.Fine(); ++i)
        if (zona.Contiene(Database.ListaEntita[i].P1.XY()))
            Database.ListaEntita.Seleziona(i, stato);
}

/// With `accumula` the ends that an earlier window held stay so.
void SegnaEstremiDentro(int indice, const Rettangolo& zona, bool accumula)
{
    InfoEntita& segmento = Database.ListaEntita.Modifica(indice);
    // Two numeric fields serve here as flags, 1 for an end to be moved and 0 for one that stays;
    // `InizioDaStirare` and `FineDaStirare` read them back.
    segmento.RaggioAltezza = zona.Contiene(segmento.P1.XY()) || (accumula && InizioDaStirare(segmento));
    segmento.FattoreLarghezza = zona.Contiene(segmento.P2.XY()) || (accumula && FineDaStirare(segmento));
}

/// Ends are noted only for a stretch: writing them costs the caches a rebuild.
void MarcaPartiDentro(const Entita& entita, const Rettangolo& zona, int stato, bool nuova)
{
    // The sides of a newly taken hatch start from fresh flags; when it was already marked,
    // `!nuova` adds this window's ends to the earlier ones.
    const Genere genere = entita->TipoEntita;
    if (genere == Genere::Polilinea || genere == Genere::Area || genere == Genere::Faccia3D)
        MarcaVerticiDentro(entita, zona, stato);
    else if (genere == Genere::Linea && nuova && StiraInCorso())
        SegnaEstremiDentro(entita.Indice(), zona, false);
    else if (genere == Genere::Tratteggio && StiraInCorso())
        for (int i = entita.Indice() + 1; i < entita.Fine(); ++i)
            SegnaEstremiDentro(i, zona, !nuova);
}

Presa PrendiFigura(const Entita& entita, const Mira& mira, const OpzioniSelezione& opzioni)
{
    if (!VerificaSelezione(entita, mira))
        return Presa::Mancata;
    // Must be read before `MarcaEntita`, which changes the state it looks at.
    const bool nuova = entita->StatoSelezione == NonSelezionato;
    if (nuova)
        MarcaEntita(entita, opzioni.Stato, opzioni.Stato);
    if (!mira.Puntuale())
        MarcaPartiDentro(entita, mira.Zona, opzioni.StatoFigli, nuova);
    return nuova ? Presa::Nuova : Presa::GiaSelezionata;
}

/// Whether any was hit.
bool PrendiAttributi(const Entita& blocco, const Mira& mira, int stato)
{
    // There is no early exit: each attribute that is hit has to be marked, not just the first.
    bool colpito = false;
    for (int i = blocco.Indice() + 1; i < blocco.Fine(); ++i) {
        const InfoEntita& attributo = Database.ListaEntita[i];
        // A pick can also take an invisible attribute; a window or a crossing passes over it.
        if ((mira.Puntuale() || !AttributoInvisibile(attributo)) && VerificaSelezioneTesto(attributo, mira)) {
            MarcaSeLibero(i, stato);
            colpito = true;
        }
    }
    return colpito;
}

bool ColpisceCorpo(const Entita& blocco, const Mira& mira)
{
    // A crossing too must hold a whole member.
    return mira.Puntuale()
               ? VerificaSelezionePunto(blocco->P1.XY(), mira) || VerificaSelezioneBlocco(blocco.Testa(), mira)
               : VerificaSelezioneBlocco(blocco.Testa(), {ModoSelezione::Finestra, mira.Zona});
}

bool Colpisce(const Entita& entita, const Mira& mira)
{
    if (entita->TipoEntita != Genere::Blocco)
        return VerificaSelezione(entita, mira);
    const auto colpito = [&](const InfoEntita& attributo) { return VerificaSelezioneTesto(attributo, mira); };
    return ColpisceCorpo(entita, mira) || std::ranges::any_of(entita.Seguito(), colpito);
}

Presa PrendiBlocco(const Entita& blocco, const Mira& mira, const OpzioniSelezione& opzioni)
{
    if (blocco->StatoSelezione < NonSelezionato)
        return Presa::Mancata;
    const bool corpo = ColpisceCorpo(blocco, mira);
    // Called even when the body was hit, since it marks attributes as a side effect.
    const bool attributi = PrendiAttributi(blocco, mira, opzioni.StatoFigli);
    if (!corpo && !attributi)
        return Presa::Mancata;
    // In a stretch, a crossing that touches an attribute but holds no whole member leaves the
    // reference itself unmarked.
    if (StiraInCorso() && attributi && (mira.Puntuale() || !corpo))
        return Presa::Nuova; // the attributes move alone
    if (blocco->Selezionata())
        return Presa::GiaSelezionata;
    // Attributes marked a moment ago are no longer free and stay as they are; the others get the
    // children's state.
    MarcaEntita(blocco, opzioni.Stato, opzioni.StatoFigli);
    return Presa::Nuova;
}

} // namespace

Mira MiraDelClic(Punto2D punto)
{
    // The aperture is in pixels and the scale in world units per pixel: at 0.5 units per pixel the
    // reach is 2 units.
    return Mira::SulPunto(punto, AperturaSelezione * Vista.ScalaVista);
}

int SelezionaEntita(const Mira& mira, const OpzioniSelezione& opzioni)
{
    const Clessidra clessidra;
    int nuove = 0;
    for (const int indice : CercaCandidati(mira)) {
        const Entita entita = Database.ListaEntita.EntitaIn(indice);
        if (!Ammessa(entita->TipoEntita, opzioni.Filtro))
            continue;
        const bool blocco = entita->TipoEntita == Genere::Blocco;
        const Presa presa = blocco ? PrendiBlocco(entita, mira, opzioni) : PrendiFigura(entita, mira, opzioni);
        nuove += presa == Presa::Nuova;
        // A pick ends at the first new mark. An already marked line does not stop it, so clicking
        // again reaches the entity after it, but a block that was hit does stop it.
        if (mira.Puntuale() && (nuove > 0 || (blocco && presa != Presa::Mancata)))
            break;
    }
    return nuove;
}

std::optional<int> CercaEntitaAlPunto(Punto2D punto, bool (*ammessa)(const InfoEntita&))
{
    const Mira mira = MiraDelClic(punto);
    for (const int indice : CercaCandidati(mira)) {
        const Entita entita = Database.ListaEntita.EntitaIn(indice);
        // The state and the caller's predicate come first, so the geometry is tested only for
        // entities that could be returned.
        if (entita->StatoSelezione >= NonSelezionato && (!ammessa || ammessa(entita.Testa())) && Colpisce(entita, mira))
            return indice;
    }
    return std::nullopt;
}

void SelezionaTutto()
{
    // Walks single records rather than entities, so vertices, sides and attributes are marked
    // along with their heads.
    for (int i = 0; i < Database.ListaEntita.Conta(); ++i)
        MarcaSeLibero(i, Selezionato);
    AggiornaStatoOggetti();
}

void DeselezionaTutto(bool conMessaggio)
{
    ElencoEntita& lista = Database.ListaEntita;
    for (int i = 0; i < lista.Conta(); ++i)
        if (lista[i].Selezionata())
            lista.Seleziona(i, NonSelezionato);
    // The message has to come before the reset, because it reports the old count.
    if (conMessaggio)
        ScriviMessaggio(TraduciStringa("Deselezionati") + ": " + QString::number(Database.ContatoreSelezionati));
    Database.ContatoreSelezionati = 0;
    AggiornaElenchiDaSelezione();
}

} // namespace korvine
