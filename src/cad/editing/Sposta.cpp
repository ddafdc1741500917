/*
 * Moves, copies or rotates the selected entities through one shared course of steps. Each command
 * first gathers a selection under its own waiting code, then goes on under its real code, where
 * the first point becomes the anchor and the second point, or an angle, fixes the transformation.
 * Esegui reads the current code from StatoComando to choose between changing the entities and
 * adding copies, then closes the command. Frozen entities are left out, since TesteSelezionate is
 * called with its default.
 */
#include "cad/editing/Sposta.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Selezionate.h"
#include "cad/entities/Creazione.h"
#include "cad/entities/Trasformazione.h"
#include "cad/snapselect/ComandiSelezione.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

void TrasformaEntitaSelezionate(const Trasformazione& trasforma, Timbro timbro)
{
    for (const int testa : TesteSelezionate()) {
        TrasformaEntita(ModificaEntita(timbro, testa), trasforma);
        // The extents are recomputed from the transformed records, so this has to come second.
        AggiornaEstensione(testa);
    }
}

void DuplicaEntitaSelezionate(const Trasformazione& trasforma, Timbro timbro)
{
    std::vector<InfoEntita> copia;
    // The heads are listed before the first copy is added, so the copies are not copied in turn.
    for (const int testa : TesteSelezionate()) {
        const std::span<const InfoEntita> originale = Database.ListaEntita.EntitaIn(testa).Record();
        // The transformation works on a separate copy of the records, and the originals in the
        // list stay as they are.
        copia.assign(originale.begin(), originale.end());
        if (copia.front().Figli.size() < 2) // an island without sides
            copia.front().Figli.clear();
        TrasformaEntita(copia, trasforma);
        AggiungiCopia(copia, timbro);
    }
}

void Esegui(const Trasformazione& trasforma)
{
    const Clessidra clessidra;
    if (StatoComando.Codice == Comando::Duplica)
        DuplicaEntitaSelezionate(trasforma, StatoComando.Operazione);
    else
        TrasformaEntitaSelezionate(trasforma, StatoComando.Operazione);
    // The command is closed last, because the work above still reads its code and operation stamp.
    ConcludiComando();
}

/// By an angle in the user's unit and sense.
void RuotaDi(double valore)
{
    const ConvenzioneAngoli& angoli = Impostazioni.Angoli;
    // With UnitaAngoli at pi/180, a value of 90 turns by pi/2, or by -pi/2 when SensoAngoli is 1.
    const double angolo = valore * angoli.UnitaAngoli * (angoli.SensoAngoli == 1 ? -1 : 1);
    Esegui(Trasformazione::Rotazione(StatoComando.PuntoAncora.XY(), angolo));
}

void AccettaPunto(const Punto3D& punto)
{
    const bool ruota = StatoComando.Codice == Comando::Ruota;
    // Step 0 is the same for the three commands: the point becomes the anchor, which is the base
    // of a displacement or the centre of a rotation.
    if (StatoComando.Passo == 0) {
        ConfermaPunto(punto, ruota ? TraduciStringa("Inserire l'angolo") : TraduciStringa("Inserire il secondo punto"));
        AvanzaDa(punto);
    } else if (ruota) {
        const double direzione = CalcolaAngolo(StatoComando.PuntoAncora.XY(), punto.XY());
        // The direction is turned into the user's unit first, so that it can be shown and then
        // takes the same way through RuotaDi as a typed angle.
        const double valore = ConvertiAngolo(ConversioneAngolo::AUtente, direzione, Impostazioni.Angoli);
        ScriviMessaggio(TestoDecimali(valore, Impostazioni.DecimaliAngoli));
        RuotaDi(valore);
    } else {
        ScriviCoordinate(punto);
        Esegui(Trasformazione::Spostamento(StatoComando.PuntoAncora, punto));
    }
}

void ElaboraTastieraSpostaDuplicaRuota(const QString& riga)
{
    // A typed line is read as a point, except at the second step of a rotation, where it is an
    // angle. Input that can't be read changes nothing.
    if (StatoComando.Codice != Comando::Ruota || StatoComando.Passo == 0) {
        if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
            AccettaPunto(*punto);
    } else if (const std::optional<AngoloImmesso> angolo = AngoloDigitato(riga)) {
        ScriviMessaggio(riga);
        RuotaDi(angolo->Utente);
    }
}

// One of the three commands: Attesa is its code while entities are being selected, Codice the one
// while points are asked for. The count text needs a %s for the number.
struct Variante {
    Comando Codice;
    Comando Attesa;
    const char* Nome;
    const char* Richiesta;
    const char* Conteggio;
};

void ChiediPuntoBase(const Variante& variante)
{
    ScriviMessaggio(TraduciFormato(variante.Conteggio, Database.ContatoreSelezionati));
    ScriviMessaggio(RichiestaPunto("Inserire il punto di riferimento"));
    // The stamp must bear the code of the command itself, not that of its selection stage, before
    // changes are made under it.
    StatoComando.Operazione.Codice = variante.Codice;
    ProseguiCome(variante.Codice);
}

void Registra(const Variante& variante)
{
    // The lambdas outlive this call and the temporary passed to it, so they capture the variant by
    // copy.
    RegistraComando({variante.Codice, variante.Nome, [=] { SelezionaPoiAgisci(variante.Attesa, variante.Richiesta); }});
    RegistraPassi(variante.Attesa, PassiDiSelezione([=] { ChiediPuntoBase(variante); }));
    RegistraPassi(variante.Codice, PassiConPunto(AccettaPunto, {.Tastiera = ElaboraTastieraSpostaDuplicaRuota,
                                                                .Elastico = DisegnaElasticoLinea}));
}

} // namespace

void RegistraComandiSpostaDuplicaRuota()
{
    Registra({Comando::Sposta, Comando::SpostaSelezione, Frase("Sposta"), Frase("SPOSTA: Selezionare le entità"),
              Frase("SPOSTA: %s entità selezionate")});
    Registra({Comando::Duplica, Comando::DuplicaSelezione, Frase("Duplica"), Frase("DUPLICA: Selezionare le entità"),
              Frase("DUPLICA: %s entità selezionate")});
    Registra({Comando::Ruota, Comando::RuotaSelezione, Frase("Ruota"), Frase("RUOTA: Selezionare le entità"),
              Frase("RUOTA: %s entità selezionate")});
}

} // namespace korvine
