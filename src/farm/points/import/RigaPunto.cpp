/*
 * Turns the fields of one line of text into values, and what cannot be read into an Errore. The
 * free functions judge the raw line; a RigaPunto then owns the fields and gives them as text,
 * number, height or UTM position. The messages count lines from 1, while the index that the object
 * is given counts from 0.
 */
#include "farm/points/import/RigaPunto.h"

#include "farm/jobs/RecordLavoro.h"
#include "geometry/Angoli.h"
#include "geometry/Datum.h"
#include "platform/Conversioni.h"
#include "platform/Esito.h"
#include "platform/Testo.h"

#include <algorithm>

namespace korvine {

void EsigiSeparatore(const QString& riga, const QString& separatore)
{
    // An empty separator needs its own test, since QString finds an empty text in any line.
    if (separatore.isEmpty() || !riga.contains(separatore))
        throw Errore("ATTENZIONE: Separatore non valido");
}

bool RigaVuota(const QString& riga)
{
    return VistaSenzaSpazi(riga).isEmpty();
}

bool RigaSenzaValori(const QString& riga, QChar separatore)
{
    return std::ranges::all_of(riga, [&](QChar lettera) { return lettera <= u' ' || lettera == separatore; });
}

RigaPunto::RigaPunto(QStringList campi, int indice, int campiAlPiu) : m_campi(std::move(campi)), m_indice(indice)
{
    // Empty fields are dropped only down to the limit: with 4 allowed, 1,2,3,4,, has 6 fields and
    // keeps 4, while 1,2,5,3,4 has 5, the last of them with a value, and throws.
    while (m_campi.size() > campiAlPiu && RigaVuota(m_campi.back()))
        m_campi.removeLast();
    if (m_campi.size() > campiAlPiu)
        throw Errore(TraduciFormato("Riga %d: %d campi, dove il file ne ha al più %d: una virgola decimale, o una "
                                    "virgola in un testo senza virgolette, sposterebbe i valori nei campi seguenti",
                                    m_indice + 1, int(m_campi.size()), campiAlPiu));
}

QString RigaPunto::Testo(int campo) const
{
    return TagliaSpazi(m_campi.value(campo - 1));
}

double RigaPunto::Quota(int campo) const
{
    const QString testo = Testo(campo);
    // When LeggiQuota gives no height, NumeroDa reads the text again, so that its throw names the
    // line.
    const std::optional<double> quota = LeggiQuota(testo);
    return quota ? *quota : NumeroDa(testo);
}

double RigaPunto::NumeroDa(const QString& testo) const
{
    const auto numero = LeggiReale(testo);
    if (!numero)
        throw Errore(TraduciFormato("Riga %d: '%.40s' non è un numero valido", m_indice + 1, testo));
    return *numero;
}

Punto2D RigaPunto::InUTM(double latitudine, double longitudine, GrigliaUTM& griglia) const
{
    if (std::abs(latitudine) > 90 + TolleranzaGradi || std::abs(longitudine) > 360 + TolleranzaGradi)
        throw Errore(TraduciFormato("Riga %d: latitudine o longitudine non valida", m_indice + 1));
    // Longitudes may be counted east from Greenwich all the way round.
    const Punto2D gradi{std::remainder(longitudine, 360.0), latitudine};
    // The conversion is not told the line, so its reason is thrown again with the number in front.
    try {
        return ConvertiGradiInUTM(gradi, griglia);
    } catch (const Errore& errore) {
        throw Errore(TraduciFormato("Riga %d: %s", m_indice + 1, errore.Motivo()));
    }
}

} // namespace korvine
