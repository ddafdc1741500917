/*
 * Renames points and then corrects the segments and triangles that refer to them by name.
 * RinominaPunti notes the old names, lets the caller change them and pairs old with new in a
 * Rinumerazione, which RinominaRiferimenti applies to contours, lines and triangles. The points
 * are written before the references, so a failure in between would leave them out of step unless
 * the caller's transaction undoes it.
 */
#include "farm/jobs/survey/Rinumerazione.h"

#include "platform/Testo.h"

#include <QHash>
#include <QSet>

namespace korvine {

namespace {

/// The new name of each point, by its old one. Of several points with one name, a reference means the nearest.
class Rinumerazione {
public:
    void Annota(const QString& vecchio, const PuntoLavoro& punto)
    {
        // Points that share an old name are all kept under one key, with their positions to tell
        // them apart.
        m_nuovi[ChiaveNomePunto(vecchio)].push_back({punto.Nome, punto.Posizione});
        m_inUso.insert(ChiaveNomePunto(punto.Nome));
    }

    void Rinomina(VerticeLavoro& vertice) const
    {
        const QString chiave = ChiaveNomePunto(vertice.Nome);
        if (const auto omonimi = m_nuovi.constFind(chiave); omonimi != m_nuovi.constEnd()) {
            const auto distanza = [&](const VerticeLavoro& punto) { return CalcolaDistanza(punto.XY(), vertice.XY()); };
            // If two points named 5 lie at (0, 0) and (100, 0) and become 1 and 2, a reference to
            // 5 at (98, 0) becomes 2.
            vertice.Nome = std::ranges::min(*omonimi, {}, distanza).Nome;
        } else if (m_inUso.contains(chiave)) {
            // A reference to 3 that had no point becomes ?3 if some point is now called 3; if none
            // is, it stays 3.
            vertice.Nome.prepend('?'); // its point is gone, and it must not pass to the one that now has its name
        }
    }

private:
    QHash<QString, std::vector<VerticeLavoro>> m_nuovi;
    QSet<QString> m_inUso;
};

Esito RinominaRiferimenti(const Rinumerazione& nomi)
{
    const auto rinominaEstremi = [&](std::vector<SegmentoLavoro>& segmenti) {
        for (SegmentoLavoro& segmento : segmenti) {
            nomi.Rinomina(segmento.A);
            nomi.Rinomina(segmento.B);
        }
    };
    // Empty tables are not rewritten, and the first failure stops the rest.
    for (const Schedario<SegmentoLavoro>& tabella : {ContorniDelLavoro(), LineeDelLavoro()})
        if (Esito esito = tabella.Conta() > 0 ? tabella.Modifica(rinominaEstremi) : Esito(); !esito)
            return esito;

    if (TriangoliDelLavoro().Conta() == 0)
        return {};
    return TriangoliDelLavoro().Modifica([&](std::vector<TriangoloLavoro>& triangoli) {
        for (TriangoloLavoro& triangolo : triangoli)
            for (VerticeLavoro& vertice : triangolo.Vertici)
                nomi.Rinomina(vertice);
    });
}

} // namespace

QString ChiaveNomePunto(const QString& nome)
{
    // " p1" and "P1" give the same key.
    return ConvertiMaiuscolo(TagliaSpazi(nome));
}

Esito RinominaPunti(const Schedario<PuntoLavoro>& punti, const std::function<void(std::vector<PuntoLavoro>&)>& rinomina)
{
    Rinumerazione nomi;
    const Esito esito = punti.Modifica([&](std::vector<PuntoLavoro>& elenco) {
        QStringList vecchi;
        for (const PuntoLavoro& punto : elenco)
            vecchi.append(punto.Nome);
        rinomina(elenco);
        // Old and new names are paired by index, so `rinomina` must not sort, insert or remove
        // points.
        for (int i = 0; i < vecchi.size(); ++i)
            nomi.Annota(vecchi[i], elenco[i]);
    });
    return esito ? RinominaRiferimenti(nomi) : esito;
}

} // namespace korvine
