/*
 * Runs one collection of points at a time, held in `inCorso` from one click to the next.
 * `AvviaRaccoltaPunti` starts the command and asks for the first point; the steps set by
 * `RegistraPassiRaccolta` then send points to `AccettaPunto` and the right button to `Interrompi`.
 * The collection's own callbacks name the next point and store each one, and both paths end in
 * `Concludi`.
 */
#include "cad/raster/RaccoltaPunti.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Tabelle.h"
#include "cad/entities/PittoreTela.h"
#include "cad/raster/ComandiRaster.h"
#include "cad/snapselect/ImmissionePunti.h"
#include "cad/snapselect/Richieste.h"
#include "cad/snapselect/Selezione.h"

namespace korvine {
namespace {

RaccoltaPunti inCorso;

QString Richiesta(const QString& nome)
{
    return RichiestaPunto(TraduciFormato("Inserire il punto %s", nome));
}

void AssicuraLayer()
{
    if (!inCorso.Layer.Nome.isEmpty() && CercaLayer(inCorso.Layer.Nome) < 0)
        AggiungiLayer(inCorso.Layer);
}

void Segna(Punto2D punto, const QString& nome)
{
    if (!Utente.Vista)
        return;
    Tela& tela = Utente.Vista->TelaDisegno();
    PittoreTela pittore(tela);
    pittore.Tinta = tela.ColoreTesto = ColoreRgb(255, 0, 0);
    pittore.Simbolo(punto, Impostazioni.TipoPunto, Impostazioni.DimensionePunto);
    tela.Testo(pittore.SullaTela(punto) + QPointF(4, -4), nome, {.Altezza = 16}, 0);
}

// `inCorso` is emptied before its callback runs, not after, so that a collection started from
// inside the callback is not wiped on return.
void Concludi()
{
    ConcludiComando();
    // The window may start another collection.
    std::exchange(inCorso, {}).Concludi();
}

void AccettaPunto(const Punto3D& punto)
{
    AssicuraLayer();
    // The name is fetched before `Accetta`, which may move `Prossimo` on to the next point. It is
    // asked again further down to learn whether this point was the last.
    if (const auto nome = inCorso.Prossimo()) {
        inCorso.Accetta(punto.XY());
        Segna(punto.XY(), *nome);
        ScriviCoordinate(punto);
    }
    AvanzaDa(punto);
    if (const auto nome = inCorso.Prossimo())
        ScriviMessaggio(TraduciStringa("Premere il tasto destro per finire.") + ' ' + Richiesta(*nome));
    else
        Concludi();
}

void Interrompi()
{
    AssicuraLayer();
    ScriviMessaggio(inCorso.Congedo ? inCorso.Congedo() : TraduciStringa("Fine inserimento punti."));
    Concludi();
}

} // namespace

void AvviaRaccoltaPunti(RaccoltaPunti raccolta)
{
    // The code is read here, before the collection is moved away.
    IniziaComando(raccolta.Codice);
    DeselezionaTutto();
    inCorso = std::move(raccolta);
    ScriviRichiesta(inCorso.Titolo, Richiesta(inCorso.Prossimo().value_or(QString())));
}

void RegistraPassiRaccolta()
{
    for (const Comando codice : {Comando::CalibrazioneVettoriale, Comando::CalibrazioneNPunti,
                                 Comando::CalibrazioneParametri, CalibrazioneProiettiva})
        RegistraPassi(codice, PassiConPunto(AccettaPunto, {.Destro = Interrompi}));
}

} // namespace korvine
