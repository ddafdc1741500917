/*
 * Places block references, either once from a ready `Inserimento` or repeatedly at the points
 * given to a running command. `AvviaInserimentoBlocco` stores what to place in `BloccoCorrente`;
 * the rubber band draws it at the pointer, and each accepted point overwrites its position and
 * goes through `InserisciBlocco`. The steps must have been registered by
 * `RegistraPassiInserimentoBlocchi` for the commands to react to points.
 */
#include "cad/drawingfiles/blocks/InserimentoBlocchi.h"

#include "cad/core/Annulla.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Ucs.h"
#include "cad/drawingfiles/blocks/GestioneBlocchi.h"
#include "cad/entities/Blocchi.h"
#include "cad/entities/DefinizioniBlocchi.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Segni.h"
#include "cad/entities/Testi.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

/// What the running command places.
Inserimento BloccoCorrente;

// Expects the attribute's point relative to the block's base point, as `AttributiDaCompilare`
// leaves it. The block's rotation adds to the attribute's own: a text at 30 degrees in a block
// turned by 45 ends at 75.
Scritta ScrittaPosata(const InfoEntita& attributo, const PosaBlocco& posa)
{
    Scritta scritta = ScrittaDi(attributo);
    scritta.Punto = TrasformaPuntoBlocco(attributo.P1, posa);
    scritta.Rotazione += posa.Rotazione;
    return scritta;
}

// Only the position changes between points, so scale, rotation and attribute values carry over to
// the next copy. After a refusal neither the mark nor the prompt for another block appears.
void AccettaPuntoBlocco(const Punto3D& punto)
{
    BloccoCorrente.Posa.Punto = punto;
    if (const Esito inserito = InserisciBlocco(BloccoCorrente); !inserito) {
        MostraMessaggio(inserito.Motivo());
        return;
    }
    SegnaPunto(BloccoCorrente.Posa.Punto.XY());
    ScriviCoordinate(BloccoCorrente.Posa.Punto);
    ScriviMessaggio(RichiestaPunto("Inserire altro blocco"));
}

void DisegnaElasticoInserisciBlocco(Tela& tela, Punto2D puntatore)
{
    // A copy, so that moving the pointer leaves `BloccoCorrente` alone; the elevation is 0 because
    // the picture needs only the plan.
    PosaBlocco posa = BloccoCorrente.Posa;
    posa.Punto = ConQuota(puntatore, 0);
    Elastico elastico(tela);
    DisegnaSagomaBlocco(elastico, RecordInserimento(AttributiCorrenti(), BloccoCorrente.Nome, posa));
    elastico->ImpostaColorePenna(DaLayer, Database.LayerAttivo);
    for (const InfoEntita& attributo : BloccoCorrente.Attributi)
        if (!AttributoInvisibile(attributo))
            DisegnaTesto(elastico, RecordTesto({}, ScrittaPosata(attributo, posa)));
}

} // namespace

std::vector<InfoEntita> AttributiDaCompilare(const QString& nome)
{
    const int definizione = CercaBlocco(nome);
    if (definizione < 0)
        return {};
    std::vector<InfoEntita> attributi;
    for (const InfoEntita& membro : MembriBlocco(definizione)) {
        const bool attributo =
            membro.SottoTipo == TipoTesto::Attributo || membro.SottoTipo == TipoTesto::DefinizioneAttributo;
        // With the base point at (10, 5), an attribute at (12, 6) is returned at (2, 1). The
        // block's own record stays as it is, since the shift is made on the copy.
        if (membro.TipoEntita == Genere::Testo && attributo && !AttributoCostante(membro))
            attributi.emplace_back(membro).P1 = membro.P1 - Database.ListaBlocchi[definizione].P1;
    }
    return attributi;
}

// The angle typed as 0 may point anywhere in the user's convention, so its direction is
// subtracted: if 0 points at 90 degrees and the typed angle at 120, the block turns by 30 in a UCS
// that is not rotated. The Z scale is taken as typed.
PosaBlocco PosaDigitata(const Punto3D& punto, const Punto3D& scala, double angolo)
{
    const auto radianti = [](double valore) {
        return ConvertiAngolo(ConversioneAngolo::DaUtente, valore, Impostazioni.Angoli);
    };
    return {
        ConvertiUcs(VersoUcs::AMondo, punto),
        {ConvertiUcsLunghezzaX(VersoUcs::AMondo, scala.X), ConvertiUcsLunghezzaY(VersoUcs::AMondo, scala.Y), scala.Z},
        ConvertiUcsAngolo(VersoUcs::AMondo, radianti(angolo)) - radianti(0)};
}

Esito InserisciBlocco(const Inserimento& inserimento)
{
    const QString nome = NomeDiBlocco(inserimento.Nome);
    if (CercaBlocco(nome) < 0)
        return Errore(TraduciFormato("Attenzione! Il blocco non e' stato definito: %s", nome));

    // Taken after the check, so a refusal opens no operation. The reference and its attributes
    // share this stamp and are undone together.
    const Timbro timbro = NuovaOperazione(Comando::InserisciBlocco);
    const int testa = AggiungiInserimentoBlocco(
        {.Layer = Database.LayerAttivo, .Tinta = DaBlocco, .Operazione = timbro}, nome, inserimento.Posa);
    for (const InfoEntita& attributo : inserimento.Attributi)
        CreaEntitaAttributo(
            AttributiDi(attributo, timbro), ScrittaPosata(attributo, inserimento.Posa),
            {TipoTesto::AttributoDiBlocco, attributo.Etichetta(), attributo.Richiesta(), attributo.Opzioni});
    AggiornaEstensione(testa);
    Database.DisegnoModificato = true;
    return {};
}

void AvviaInserimentoBlocco(Comando codice, Inserimento inserimento)
{
    IniziaComando(codice);
    BloccoCorrente = std::move(inserimento);
    ScriviRichiesta("BLOCCO", RichiestaPunto("Inserire il punto"));
}

// A block already defined under the file's name wins: the file is then not read, even if its
// contents differ. A failed load starts no command.
Esito InserisciDaLibreria(const QString& file)
{
    const QString titolo = NomeSenzaEstensione(file);
    if (CercaBlocco(titolo) < 0)
        if (Esito caricato = CaricaBlocco(file, titolo); !caricato)
            return caricato;
    AvviaInserimentoBlocco(Comando::InserisciBloccoLibreria, {titolo});
    return {};
}

void RegistraPassiInserimentoBlocchi()
{
    for (const Comando codice : {Comando::InserisciBlocco, Comando::InserisciBloccoLibreria})
        // The prompt offers the coordinates to type, so a typed point places the block as a click does.
        RegistraPassi(codice, PassiConPunto(AccettaPuntoBlocco,
                                            {.Elastico = DisegnaElasticoInserisciBlocco, .Esc = AnnullaComandoCorrente},
                                            ConPerpendicolare::No));
}

} // namespace korvine
