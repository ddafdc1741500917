// Editing the table of linetypes.
#pragma once

#include "cad/core/Database.h"
#include "platform/Esito.h"

namespace korvine {

/// Works on a copy of the table, held in `ListaLibreriaTipiLinea`. Nothing reaches the drawing before `Applica`.
class GestioneTipiLinea {
public:
    explicit GestioneTipiLinea(int scelto);
    GestioneTipiLinea(const GestioneTipiLinea&) = delete;
    ~GestioneTipiLinea() { SvuotaElenco(Tipi); }

    Elenco<InfoTipoLinea>& Tipi = Database.ListaLibreriaTipiLinea;
    int Scelto; ///< In `Tipi`.

    /// Appends the file's new linetypes.
    void Carica(const QString& file);
    /// Spares the standard linetypes, the chosen one and those in use, and tells how many it spared.
    int Elimina(std::vector<int> indici);
    /// The chosen linetype becomes current. A failure means only that the settings were not stored.
    Esito Applica(double scala);

private:
    std::vector<int> m_origini; ///< The index of each in `ListaTipiLinea`; -1 for a loaded one.
};

} // namespace korvine
