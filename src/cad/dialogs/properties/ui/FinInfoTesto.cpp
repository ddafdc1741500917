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
    // The fields edit strings of their own, which go back into the record when the form closes.
    QString contenuto = f.Testa.Contenuto;
    if (!attributo) {
        const Prosegui scelta = f.Mostra(colonne, {f.Memo("Testo", "Testo:", contenuto)});
        f.Testa.Contenuto = contenuto;
        return scelta;
    }

    QString etichetta = f.Testa.Etichetta();
    QString richiesta = f.Testa.Richiesta();
    const Prosegui scelta = f.Mostra(colonne, {
                                                  f.CampoTesto("EdTesto", "Testo:", contenuto),
                                                  f.CampoTesto("EdEtichetta", "Etichetta:", etichetta),
                                                  f.CampoTesto("EDRichiesta", "Richiesta:", richiesta),
                                                  f.InLinea({f.Spunta("CBInvisibile", "Invisibile", invisibile),
                                                             f.Spunta("CBCostante", "Costante", costante)}),
                                              });
    f.Testa.Contenuto = contenuto;
    f.Testa.ImpostaEtichetta(etichetta);
    f.Testa.ImpostaRichiesta(richiesta);
    f.Testa.Opzioni = (f.Testa.Opzioni & ~3) | (invisibile ? 1 : 0) | (costante ? 2 : 0);
    return scelta;
}

} // namespace korvine
