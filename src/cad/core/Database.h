// The drawing in memory: its lists, its counters, and what new entities are given.
#pragma once

#include "cad/core/Entita.h"
#include "cad/core/RecordLibrerie.h"
#include "geometry/Rettangolo.h"
#include "platform/File.h"
#include "platform/FontiSistema.h"

namespace korvine {

/// The index of CONTINUA in `ListaTipiLinea`, after DaLayer and DaBlocco.
inline constexpr int IndiceTipoLineaContinua = 2;

struct InfoLayer {
    QString Nome;
    Colore ValoreColore = Bianco;
    int IndiceTipoLinea = IndiceTipoLineaContinua; ///< In `ListaTipiLinea`; never DaLayer or DaBlocco.
    std::uint8_t Stato = 0;                        ///< Not 0: frozen.
    std::uint8_t IndiceColore = 0;                 ///< As that of an entity.

    bool Congelato() const { return Stato != 0; }
};

struct InfoStile {
    QString Nome;
    int Fonte = 1;      ///< k >= 1 is `ListaFonti[k - 1]`; k <= -1 is `ListaNomiFonti[-1 - k]`.
    double Altezza = 0; ///< 0 leaves the height to each text.
    double FattoreLarghezza = 1;
    /// The font file that the drawing's file named, as it spelled it, while `Fonte` is still what it gave: another
    /// face of a family, or a font that is not installed, is written back under its own name.
    QString FileLetto = {};
    int FonteLetta = 0;
};

struct DatabaseDisegno {
    ElencoEntita ListaEntita;  ///< In drawing order.
    ElencoEntita ListaBlocchi; ///< For each definition a head of kind Blocco, then its members.
    Elenco<InfoLayer> ListaLayer;
    Elenco<InfoTipoLinea> ListaTipiLinea;
    Elenco<InfoTipoLinea> ListaLibreriaTipiLinea; ///< Those that a library file offers for adding.
    Elenco<InfoModelloTratteggio> ListaModelliTratteggio;
    Elenco<InfoFonte> ListaFonti;
    Elenco<InfoStile> ListaStiliTesto;
    std::vector<FonteSistema> ListaNomiFonti;

    int LayerAttivo = 0;
    Colore ColoreCorrente = DaLayer;
    int TipoLineaCorrente = DaLayer;
    int StileTestoCorrente = 0;
    int TratteggioCorrente = RiempimentoSolido;

    Estensione EstensioniDisegno{{{0, 0}, {0, 0}}, 0, 0};
    int ContatoreEntita = 0; ///< Heads, work records apart.
    int ContatoreSelezionati = 0;
    int ContatoreOperazioni = 0; ///< The number of the undo operation under way.
    std::int64_t ProssimoHandle = 1;
    bool ConservaHandleDXF = false;

    QString NomeDisegnoCorrente; ///< Empty until the drawing has a file.
    /// The drawing holds what only it keeps, as the user's own work: the plan asks before it replaces it.
    bool DisegnoModificato = false;
    /// The drawing differs from its file, if only by what the job stores and its next plan draws again (a pivot, a
    /// point, a stake-out): closing asks, as for `DisegnoModificato`, but the plan does not.
    bool DiversoDalFile = false;
    /// The file that the drawing was opened from, when the drawing does not hold all of it: writing over it would lose
    /// what was passed over. Empty otherwise.
    QString FileLettoInParte;
    /// The most decimals, up to the nine that Save as offers, that a coordinate of the files read into the drawing
    /// needs to come back as it was read: a save never rounds them away.
    int DecimaliLetti = 0;
    /// The file that the drawing was last read from or written to, and its state as the program left it: where the
    /// file is no longer in that state, another program has changed it since.
    QString FileComeLasciato;
    std::optional<StatoSulDisco> StatoComeLasciato;
};

extern DatabaseDisegno Database;

/// Whether the drawing has changed since it was opened, begun or saved whole, whatever changed it.
inline bool DisegnoDaSalvare()
{
    return Database.DisegnoModificato || Database.DiversoDalFile;
}

/// The drawing is as its file holds it, or new.
inline void DisegnoComeIlFile()
{
    Database.DisegnoModificato = Database.DiversoDalFile = false;
}

/// Prepares the database at start-up.
void CreaDatabaseDisegno();

/// Leaves no entities or blocks, and only layer "0", the three standard linetypes and the style "STANDARD".
/// The drawing's name and modified flag are the caller's to set.
void AzzeraDatabase();

/// The handle for a new record: `salvato`, when a file's handles are being kept, or else the next free one.
std::int64_t AssegnaIdentificativo(std::int64_t salvato = 0);

} // namespace korvine
