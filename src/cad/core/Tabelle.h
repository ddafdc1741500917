// The drawing's tables of layers, linetypes, hatch patterns, fonts and text styles.
#pragma once

#include "cad/core/Database.h"

namespace korvine {

inline constexpr int LunghezzaNomeLayer = 20;

// Each look-up ignores case and surrounding blanks, and gives the index of the first match or -1.
int CercaLayer(const QString& nome, std::span<const InfoLayer> lista = Database.ListaLayer);
int CercaTipoLinea(const QString& nome, std::span<const InfoTipoLinea> lista = Database.ListaTipiLinea);
int CercaStileTesto(const QString& nome, std::span<const InfoStile> lista = Database.ListaStiliTesto);
int CercaTratteggio(const QString& nome);
int CercaFonte(const QString& nome);

/// The index of the layer of that name, which is added when it is new. An existing layer is left as it is.
int AggiungiLayer(InfoLayer layer, Elenco<InfoLayer>& lista = Database.ListaLayer);
/// The same for a text style.
int AggiungiStileTesto(InfoStile stile, Elenco<InfoStile>& lista = Database.ListaStiliTesto);

/// The name as a drawing file may hold it: only letters, digits, "$", "_" and "-", and never empty.
QString NormalizzaNome(const QString& nome);

/// Freezes or thaws a layer, unless it is the current one.
void InvertiCongelamentoLayer(int layer);
/// Copies the state of each layer into the records on it, after layers were frozen or thawed.
void AggiornaVisibilitaEntita();

/// From a linetype value to its index in `ListaTipiLinea`, and back; anything out of range is by layer.
int TipoLineaAIndice(int valore);
int IndiceATipoLinea(int indice);
/// The index in `ListaTipiLinea` to draw with; -2 for a value out of range, -1 when there is no such layer.
int TipoLineaEffettiva(int valore, int layer);

/// Fills `ListaNomiFonti`.
void CaricaFontiSistema();
/// Gives a style the system font of that name; false, and no change, when it is not installed.
bool AssegnaFonteStile(const QString& nomeFonte, int stile);

} // namespace korvine
