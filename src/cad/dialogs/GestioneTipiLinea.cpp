/*
 * Edits a working list of linetypes beside a parallel vector that remembers which row of the
 * drawing's table each one came from. The constructor fills both, and loading and deleting keep
 * them the same length. Applying hands both to the drawing's table, then renumbers the origins so
 * that a second apply starts from the new rows.
 */
#include "cad/dialogs/GestioneTipiLinea.h"

#include "cad/core/Annulla.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/Librerie.h"
#include "cad/core/Messaggi.h"
#include "cad/core/Programma.h"
#include "cad/core/Rinumerazione.h"
#include "cad/core/Tabelle.h"
#include "cad/core/Vista.h"

#include <numeric>

namespace korvine {

GestioneTipiLinea::GestioneTipiLinea(int scelto) : Scelto(scelto), m_origini(Database.ListaTipiLinea.Conta())
{
    Tipi.Sostituisci(Database.ListaTipiLinea.Elementi());
    std::iota(m_origini.begin(), m_origini.end(), 0);
}

void GestioneTipiLinea::Carica(const QString& file)
{
    const Clessidra clessidra;
    if (CaricaFileTipiLinea(file, Tipi))
        Impostazioni.FileTipiLinea = file;
    // What the file appended gets origin -1, so `Elimina` does not look it up among the linetypes
    // in use.
    m_origini.resize(Tipi.Conta(), -1);
}

int GestioneTipiLinea::Elimina(std::vector<int> indici)
{
    const std::vector<bool> usati = TipiLineaInUso();
    int rifiutati = 0;
    // From the highest index down, so that an erasure leaves the indices still to come valid.
    std::ranges::sort(indici, std::greater());
    for (const int i : indici) {
        if (i <= IndiceTipoLineaContinua || i == Scelto || (m_origini[i] >= 0 && usati[m_origini[i]])) {
            ++rifiutati;
            continue;
        }
        std::vector<InfoTipoLinea>& tipi = Tipi.ModificaTutto();
        tipi.erase(tipi.begin() + i);
        m_origini.erase(m_origini.begin() + i);
        // Subtracts 1 when the erased row stood before the chosen one: erasing 3 turns a choice of
        // 5 into 4.
        Scelto -= i < Scelto;
    }
    return rifiutati;
}

Esito GestioneTipiLinea::Applica(double scala)
{
    RegistraOperazioneAnnulla(NuovaOperazione(Comando::ModificaTipoLinea));
    SostituisciTipiLinea(Tipi.Elementi(), m_origini);
    std::iota(m_origini.begin(), m_origini.end(), 0);
    Database.TipoLineaCorrente = IndiceATipoLinea(Scelto);
    Impostazioni.ScalaTipoLinea = scala;
    RigeneraDisegno();

    FileIni ini = IniCAD();
    return ini.Raggruppa([&] {
        ini.ScriviTesto("TIPOLINEA", "Nome", Impostazioni.FileTipiLinea);
        ini.ScriviReale("TIPOLINEA", "Scala", scala);
    });
}

} // namespace korvine
