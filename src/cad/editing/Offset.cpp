/*
 * Runs the offset command in three steps: a distance, typed or measured between two points, then
 * an entity, then the side for its copy. `Corrente` carries the distance and the marked vertices
 * between steps, while the picked entity is held by its selection mark. After each side the
 * command asks for another entity and keeps the same distance. The copying functions take a
 * positive distance and turn the side into its sign; they return false when no copy can be made.
 */
#include "cad/editing/Offset.h"

#include "cad/core/Annulla.h"
#include "cad/core/Comandi.h"
#include "cad/core/Database.h"
#include "cad/core/Messaggi.h"
#include "cad/editing/Indicazione.h"
#include "cad/editing/Parallele.h"
#include "cad/editing/Porzioni.h"
#include "cad/entities/Curve.h"
#include "cad/entities/Linee.h"
#include "cad/entities/PittoreTela.h"
#include "cad/entities/Polilinee.h"
#include "cad/entities/Punti.h"
#include "cad/entities/Segni.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

/// Where the copy goes: towards a point or, without one, to the left or outwards unless the number is negative.
struct Lato {
    std::optional<Punto2D> Punto = {};
    double Segno = 0;
};

struct {
    double Distanza = 0;
    std::vector<Punto2D> PrimoTratto; ///< Of a picked polyline: it shows the direction, and so which side is left.
} Corrente;

bool CopiaSpezzata(const Entita& entita, const Attributi& aspetto, double distanza, const Lato& lato)
{
    // A polyline's arcs are followed at the curve precision, as it is drawn.
    const std::vector<Punto3D> punti = entita->TipoEntita == Genere::Polilinea
                                           ? CatenaPolilinea(entita)
                                           : std::vector<Punto3D>{entita->P1, entita->P2};
    if (punti.size() < 2)
        return false;
    // A positive distance moves the chain to its left. The typed number 0 counts as left.
    const bool aSinistra = lato.Punto ? ASinistraDi(punti, *lato.Punto) : lato.Segno >= 0;
    const std::vector<std::vector<Punto3D>> copie = SpezzataParallela(punti, aSinistra ? distanza : -distanza);
    // One source can give several pieces, or none where the distance leaves no room, and each
    // piece becomes an entity of its own.
    for (const std::vector<Punto3D>& copia : copie)
        if (entita->TipoEntita == Genere::Linea)
            CreaEntitaLinea(aspetto, copia.front(), copia.back());
        else
            CreaPolilinea(aspetto, copia);
    return !copie.empty();
}

bool CopiaCircolare(const InfoEntita& record, const Attributi& aspetto, double distanza, const Lato& lato)
{
    Arco arco = ArcoDi(record);
    const bool dentro = lato.Punto ? CalcolaDistanza(arco.Centro, *lato.Punto) < arco.Raggio : lato.Segno < 0;
    // With radius 5 and distance 2, the copy has radius 3 inside and 7 outside. With distance 5
    // the inner copy would shrink to nothing and is refused.
    arco.Raggio += dentro ? -distanza : distanza;
    if (arco.Raggio < TolleranzaGeometrica)
        return false;
    if (record.TipoEntita == Genere::Cerchio)
        CreaEntitaCerchioRaggio(aspetto, record.P1, arco.Raggio);
    else
        CreaEntitaArcoAngoli(aspetto, arco, record.P1.Z);
    return true;
}

/// Unlike the other kinds, an ellipse shrinks for the number 0.
bool CopiaEllisse(const InfoEntita& record, const Attributi& aspetto, double distanza, const Lato& lato)
{
    const Ellisse ellisse = EllisseDi(record);
    // A pick on the centre chooses no side here, whereas a circle takes it as inside.
    if (lato.Punto && Coincidono(*lato.Punto, ellisse.Centro))
        return false;
    // The pick is measured in the ellipse's own frame, where the curve lies at length 1 from the
    // centre.
    const bool fuori = lato.Punto ? Lunghezza(ellisse.VersoCanonico(*lato.Punto - ellisse.Centro)) > 1 : lato.Segno > 0;
    // The major semi-axis grows by the distance and the ratio stays. Semi-axes 10 and 4 moved out
    // by 2 become 12 and 4.8; moved in by 4 they give no copy, since the smaller one would reach
    // 0.
    const std::optional<Ellisse> copia = EllisseParallela(ellisse, fuori ? distanza : -distanza);
    if (!copia)
        return false;
    // The creating call takes only the centre's height, so the height kept in `P2` is carried over
    // afterwards.
    const double quotaAsse = record.P2.Z;
    Database.ListaEntita.Modifica(CreaEntitaEllisse(aspetto, *copia, record.P1.Z)).P2.Z = quotaAsse;
    return true;
}

bool HaParallela(Genere genere)
{
    using enum Genere;
    return genere == Linea || genere == Polilinea || genere == Arco || genere == Cerchio || genere == Ellisse;
}

// The default branch takes every other kind for a chain, so the caller must have passed the entity
// through `HaParallela` first.
bool EseguiOffset(Timbro operazione, int indice, double distanza, const Lato& lato)
{
    const Entita entita = Database.ListaEntita.EntitaIn(indice);
    const InfoEntita testa = entita.Testa(); // a copy: the list is about to grow
    const Attributi aspetto = AspettoDi(testa, operazione);
    switch (testa.TipoEntita) {
    case Genere::Arco:
    case Genere::Cerchio: return CopiaCircolare(testa, aspetto, distanza, lato);
    case Genere::Ellisse: return CopiaEllisse(testa, aspetto, distanza, lato);
    default: return CopiaSpezzata(entita, aspetto, distanza, lato);
    }
}

void AvviaComandoOffset()
{
    IniziaComando(Comando::Offset);
    // `IndicaEntita` passes over entities that are already selected, so a selection left standing
    // would make them impossible to pick.
    DeselezionaTutto();
    ScriviMessaggio("OFFSET: Inserire la distanza");
}

void AccettaDistanza(double distanza)
{
    // The sign is dropped because the side is chosen later: -3 works as 3. Zero is accepted, and
    // then a circle gets a copy of the same radius but an ellipse none.
    Corrente.Distanza = std::abs(distanza);
    ConfermaValore(TestoCoordinata(distanza), TraduciStringa("Selezionare l'entità"));
    ProseguiCome(Comando::OffsetEntita);
}

void AccettaPuntoDistanza(const Punto3D& punto)
{
    // The first point becomes the anchor, and the second gives the distance from it.
    if (StatoComando.Passo == 0) {
        AvanzaDa(punto);
        ConfermaPunto(punto, TraduciStringa("Inserire il secondo punto"));
    } else {
        SegnaPunto(punto.XY());
        AccettaDistanza(DistanzaUcs(StatoComando.PuntoAncora.XY(), punto.XY()));
    }
}

void ElaboraTastieraOffsetDistanza(const QString& riga)
{
    const char* const nonValida = Frase("Distanza non valida - Reinserirla");
    // A comma marks a typed point. A plain number is a distance only before the first point is
    // given; after it, only a second point will do.
    if (riga.contains(',')) {
        if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
            AccettaPuntoDistanza(*punto);
    } else if (StatoComando.Passo > 0) {
        ScriviMessaggio(nonValida);
    } else if (const std::optional<double> distanza = NumeroDigitato(riga, nonValida)) {
        AccettaDistanza(*distanza);
    }
}

void ChiediEntita()
{
    ProseguiCome(Comando::OffsetEntita);
    ScriviMessaggio("Selezionare l'entità");
}

void AccettaEntita(Punto2D punto)
{
    const std::optional<int> indice = IndicaEntita(punto);
    if (!indice)
        return ChiediEntita();
    const Entita entita = Database.ListaEntita.EntitaIn(*indice);
    if (!HaParallela(entita->TipoEntita)) {
        ScriviMessaggio("Impossibile effettuare l'offset dell'entità selezionata");
        return ChiediEntita();
    }

    Corrente.PrimoTratto.clear();
    // The count is capped because an entity may have fewer than two records after its head; with
    // none, nothing is marked.
    for (const InfoEntita& vertice : entita.Seguito().first(std::min<std::size_t>(2, entita.Seguito().size())))
        Corrente.PrimoTratto.push_back(vertice.P1.XY());
    TrattieniEntita(*indice);
    ProseguiCome(Comando::OffsetLato);
    ScriviMessaggio("Selezionare il lato");
}

void SegnaPrimoTratto(Tela& tela, Punto2D)
{
    PittoreTela pittore(tela);
    pittore.Tinta = (Impostazioni.ColorePuntoControllo + 255) & Bianco;
    for (const Punto2D vertice : Corrente.PrimoTratto)
        pittore.Simbolo(vertice, SimboloCerchio | SimboloQuadrato, 3);
}

void AccettaLato(const Lato& lato)
{
    // The mark is cleared before the copy is tried, so the source is released whether or not the
    // offset succeeds. No operation is opened when the entity was deselected meanwhile.
    const std::optional<int> indice = RilasciaEntita();
    if (indice && EseguiOffset(NuovaOperazione(Comando::Offset), *indice, Corrente.Distanza, lato))
        Database.DisegnoModificato = true;
    else
        ScriviMessaggio("Impossibile effettuare l'offset");
    ChiediEntita();
}

void ElaboraTastieraOffsetLato(const QString& riga)
{
    if (riga.contains(',')) {
        if (const std::optional<Punto3D> punto = PuntoDigitato(riga))
            AccettaLato({.Punto = punto->XY()});
    } else if (const std::optional<double> segno = NumeroDigitato(riga, Frase("Lato non valido - Reinserirlo"))) {
        // Only the sign matters: -1 and -7 choose the same side.
        AccettaLato({.Segno = *segno});
    }
}

} // namespace

void RegistraComandoOffset()
{
    RegistraComando({Comando::Offset, Frase("Offset"), AvviaComandoOffset});
    RegistraPassi(Comando::Offset, PassiConPunto(AccettaPuntoDistanza, {.Tastiera = ElaboraTastieraOffsetDistanza,
                                                                        .Elastico = DisegnaElasticoLinea}));
    RegistraPassi(Comando::OffsetEntita, PassiDiIndicazione(AccettaEntita, {.Cursore = Puntatore::Selezione}));
    // `RilasciaEntita` also serves as `Termina`, so ending the command at this step does not leave
    // the source marked.
    RegistraPassi(Comando::OffsetLato, {.Clic = [](Punto2D punto) { AccettaLato({.Punto = punto}); },
                                        .Tastiera = ElaboraTastieraOffsetLato,
                                        .Elastico = SegnaPrimoTratto,
                                        .Termina = RilasciaEntita,
                                        .Cursore = Puntatore::Croce});
}

} // namespace korvine
