/*
 * Runs the dialog that sets the user coordinate system, and the picks that take a value from the
 * drawing. MostraBozza is the hub: it opens the dialog on the draft, then applies the draft, drops
 * it or starts one of two pick commands. A completed pick stores its result in the draft and calls
 * MostraBozza again, as does a cancelled one. The settings in use change only on confirming.
 */
#include "cad/snapselect/ImpostaUcs.h"

#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Ucs.h"
#include "cad/entities/Linee.h"
#include "cad/entities/Polilinee.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Selezione.h"
#include "cad/snapselect/ui/FinUcs.h"
#include "geometry/Distanze.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

/// What the dialog holds, kept while a pick runs.
ParametriUcs Bozza;

void ScriviFase(const char* testo)
{
    const char* titolo =
        StatoComando.Codice == Comando::RotazioneUcs ? Frase("IMPOSTA ROTAZIONE UCS") : Frase("IMPOSTA ORIGINE UCS");
    ScriviMessaggio(TraduciStringa(titolo) + ": " + TraduciStringa(testo));
}

void AvviaPresa(Comando codice, const char* richiesta)
{
    // The command must start before the message is written, because ScriviFase chooses its title
    // from the current command code.
    IniziaComando(codice);
    DeselezionaTutto();
    ScriviFase(richiesta);
}

void ApplicaUcs(const ParametriUcs& ucs)
{
    Impostazioni.UcsParametri = ucs;
    RigeneraDisegno();
    // The rotation is kept in the angles that the file counts, which the drawing in use may count otherwise.
    const double rotazione = ConvertiAngolo(ConversioneAngolo::AUtente, RotazioneUcs(), ConvenzioneAngoliSalvata());
    FileIni ini = IniCAD();
    const Esito esito = ini.Raggruppa([&] {
        ini.ScriviReale("UCS", "Rotazione", rotazione);
        for (const auto& [nome, terna] : {std::pair{QString("Origine"), ucs.Origine}, {"Scala", ucs.Scala}}) {
            // The keys join an axis letter and a name, so the origin is kept as xOrigine, yOrigine
            // and zOrigine.
            ini.ScriviReale("UCS", "x" + nome, terna.X);
            ini.ScriviReale("UCS", "y" + nome, terna.Y);
            ini.ScriviReale("UCS", "z" + nome, terna.Z);
        }
    });
    // A failed write is only reported: the new system has already been put in use.
    if (!esito)
        MostraErrore(esito.Motivo());
}

void MostraBozza()
{
    switch (MostraFinUcs(Bozza)) {
    case SceltaUcs::Annulla: break;
    case SceltaUcs::Conferma: ApplicaUcs(Bozza); break;
    case SceltaUcs::PrendiRotazione:
        AvviaPresa(Comando::RotazioneUcs, Frase("Selezionare la linea/polilinea di riferimento"));
        break;
    case SceltaUcs::PrendiOrigine: AvviaPresa(Comando::OrigineUcs, Frase("Selezionare il punto di origine")); break;
    }
}

void MostraImpostaUcs()
{
    Bozza = Impostazioni.UcsParametri;
    MostraBozza();
}

void ConcludiPresa(const char* esito)
{
    ScriviFase(esito);
    ConcludiComando();
    MostraBozza();
}

void AnnullaPresa()
{
    AnnullaComandoCorrente();
    MostraBozza();
}

/// The line itself, or the chord of the polyline's piece that is nearest to the point.
Segmento SegmentoVicino(const Entita& entita, Punto2D punto)
{
    if (entita->TipoEntita == Genere::Linea)
        return SegmentoDi(entita.Testa());
    Segmento vicino;
    double minima = std::numeric_limits<double>::infinity();
    for (const TrattoPolilinea tratto : TrattiDi(entita)) {
        const Segmento corda = tratto.Corda();
        const std::optional<Arco> arco = tratto.Curva();
        const double distanza =
            arco ? CalcolaDistanzaPuntoArco(punto, *arco) : CalcolaDistanzaPuntoSegmento(punto, corda);
        // A piece whose ends coincide has a chord without direction and is passed over. Distance
        // is measured to the arc itself, but the chord is what is returned: a quarter arc from (1,
        // 0) to (0, 1) gives 135 degrees.
        if (distanza < minima && !QuasiZero(corda.Vettore())) {
            minima = distanza;
            vicino = corda;
        }
    }
    return vicino;
}

/// In the user's angle convention. Something must be selected.
double CalcolaRotazioneDaSelezione(Punto2D punto)
{
    const ElencoEntita& lista = Database.ListaEntita;
    // The selection was cleared when the pick started, so the first selected record is that of the
    // entity just clicked.
    const auto testa = std::ranges::find_if(lista, &InfoEntita::Selezionata) - lista.begin();
    const Segmento segmento = SegmentoVicino(lista.EntitaIn(static_cast<int>(testa)), punto);
    return ConvertiAngolo(ConversioneAngolo::AUtente, CalcolaAngolo(segmento.Inizio, segmento.Fine),
                          Impostazioni.Angoli);
}

void AcquisisciRotazioneUcs(Punto2D punto)
{
    // A click that finds nothing leaves the pick waiting for another.
    if (SelezionaEntita(MiraDelClic(punto), {.Filtro = "LO"}) == 0)
        return;
    ScriviMessaggio(TraduciFormato("Trovato: %s", 1));
    // Must come before the deselection, since the reference entity is found through its selected
    // flag.
    Bozza.Rotazione = CalcolaRotazioneDaSelezione(punto);
    DeselezionaTutto();
    ConcludiPresa(Frase("Rotazione impostata correttamente"));
}

void AcquisisciOrigineUcs(Punto2D punto)
{
    // This pick has no earlier point from which a perpendicular could start.
    Bozza.Origine = PuntoDelClic(punto, ConPerpendicolare::No);
    ConcludiPresa(Frase("Punto di origine impostato correttamente"));
}

} // namespace

void RegistraComandoImpostaUcs()
{
    RegistraComando({Comando::ImpostaUcs, Frase("Imposta UCS"), MostraImpostaUcs, GruppoComandi::UcsGriglia});
    RegistraPassi(Comando::RotazioneUcs,
                  {.Clic = AcquisisciRotazioneUcs, .Destro = AnnullaPresa, .Cursore = Puntatore::Selezione});
    RegistraPassi(Comando::OrigineUcs,
                  {.Clic = AcquisisciOrigineUcs, .Destro = AnnullaPresa, .Cursore = Puntatore::Selezione});
}

} // namespace korvine
