// The form of texts, attributes and attribute definitions.
#include "cad/core/Database.h"
#include "cad/dialogs/ComandiImposta.h"
#include "cad/dialogs/properties/ui/FinInfo.h"
#include "cad/entities/DefinizioniBlocchi.h"

namespace korvine {

Prosegui MostraInfoTesto(Bozza& bozza, Turno turno)
{
    const TipoTesto tipo = bozza.Testa().SottoTipo;
    const bool attributo = tipo != TipoTesto::Testo && tipo != TipoTesto::Multilinea;
    bool invisibile = AttributoInvisibile(bozza.Testa());
    bool costante = AttributoCostante(bozza.Testa());

    FinInfo f("FinInfoTesto",
              !attributo                                ? "Testo"
              : tipo == TipoTesto::DefinizioneAttributo ? "Definizione di attributo"
                                                        : "Attributo",
              bozza, turno);
    int& stile = f.Testa.ValoreTipoLinea;
    Grandezza larghezza = Semplice(f.Testa.FattoreLarghezza);
    larghezza.Ammesso = [](double valore) { return valore != 0; };
    const Elementi colonne{
        f.Riquadro("Gruppo1", "Coordinate:", f.Coordinate(f.Testa.P1)),
        f.Riquadro("Aspetto", "Testo",
                   {
                       f.InLinea({f.Calcolato("Stile", "Stile:",
                                              [&] {
                                                  return Database.ListaStiliTesto.Valido(stile)
                                                             ? Database.ListaStiliTesto[stile].Nome
                                                             : QString();
                                              }),
                                  f.Pulsante("FonteButton", "Stile...",
                                             [&] { stile = ScegliStileTesto(stile).value_or(stile); })}),
                       f.Numero("HTesto", "Altezza testo:", Positiva(LunghezzaUcs(f.Testa.RaggioAltezza, Asse::Nord))),
                       f.Numero("Angolo", "Angolo di rotazione:", DirezioneUcs(f.Testa.Angolo1)),
                       f.Numero("fdsx", "Fattore di scala in larghezza:", larghezza),
                   }),
        f.Generali(false),
    };
    if (!attributo)
        return f.Mostra(colonne, {f.Memo("Testo", "Testo:", f.Testa.Contenuto)});

    const Prosegui scelta = f.Mostra(colonne, {
                                                  f.CampoTesto("EdTesto", "Testo:", f.Testa.Contenuto),
                                                  f.CampoTesto("EdEtichetta", "Etichetta:", f.Testa.Etichetta),
                                                  f.CampoTesto("EDRichiesta", "Richiesta:", f.Testa.Richiesta),
                                                  f.InLinea({f.Spunta("CBInvisibile", "Invisibile", invisibile),
                                                             f.Spunta("CBCostante", "Costante", costante)}),
                                              });
    f.Testa.Opzioni = (f.Testa.Opzioni & ~3) | (invisibile ? 1 : 0) | (costante ? 2 : 0);
    return scelta;
}

} // namespace korvine
