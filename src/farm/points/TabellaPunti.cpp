/*
 * Renumbers the points, marks the records that a search finds, and chooses the colour of each grid
 * cell. The field TMP links the last two: MarcaPuntiTrovati writes "R" there, the check's faults
 * stand there as "1" to "4", and ColoreCella reads both. Nothing is cached, so a cell's colour
 * follows from the table and the ranges passed in at each call.
 */
#include "farm/points/TabellaPunti.h"

#include "cad/core/Messaggi.h"
#include "farm/jobs/CampiQuota.h"
#include "farm/jobs/Tabelle.h"
#include "farm/jobs/survey/Rinumerazione.h"
#include "platform/Tentativi.h"
#include "platform/Testo.h"

#include <QSet>

namespace korvine {

namespace {

// Shares TMP with the fault marks. It is no number, so toInt gives 0 and it is never taken for a
// fault.
constexpr QStringView MarcaTrovato = u"R";
constexpr Colore ColoreTrovato = ColoreRgb(0xFF, 0x80, 0xC0);
/// Of the marks "1" to "4".
constexpr std::array ColoriDifetti{ColoreRgb(255, 0, 0), ColoreRgb(255, 255, 0), ColoreRgb(0, 255, 0),
                                   ColoreRgb(0, 255, 255)};

// The first pass collects the names that stay, those of points without a known height; the second
// numbers the others in order. With prefix "P" and a kept "P2", the known points become P1, P3,
// P4. Their own old names need no check, as all of them are replaced.
void Numera(std::vector<PuntoLavoro>& punti, const QString& prefisso)
{
    QSet<QString> tenuti;
    for (const PuntoLavoro& punto : punti)
        if (!QuotaNota(punto.Posizione.Z))
            tenuti.insert(ChiaveNomePunto(punto.Nome));

    int numero = 0;
    for (PuntoLavoro& punto : punti) {
        if (!QuotaNota(punto.Posizione.Z))
            continue;
        // The counter moves on past a kept name too, so no number is tried twice.
        do
            punto.Nome = prefisso + QString::number(++numero);
        while (!tenuti.isEmpty() && tenuti.contains(ChiaveNomePunto(punto.Nome)));
    }
}

// The pointer leads into `colori` and lasts no longer than it does. Every height field shares the
// one range Quota; other fields have none.
const IntervalloColorato* IntervalloDi(const QString& campo, const ColoriPunti& colori)
{
    if (campo == u"NORD")
        return &colori.Nord;
    if (campo == u"EST")
        return &colori.Est;
    return NumeroCampoQuota(campo) > 0 ? &colori.Quota : nullptr;
}

} // namespace

Esito RinumeraPunti(Tabella& punti, const QString& prefisso)
{
    const Clessidra clessidra;
    const auto rinomina = [&] {
        Esigi(RinominaPunti(Schedario<PuntoLavoro>(punti), [&](auto& elenco) { Numera(elenco, prefisso); }));
    };
    // The points too: a kill after they took their new names would leave the segments with the old ones.
    return TuttoONiente(
        {punti.Percorso(), FileLavoro(FileDi::Contorni), FileLavoro(FileDi::Linee), FileLavoro(FileDi::Triangoli)},
        [&] { return punti.Modifica(rinomina); });
}

QStringList ValoriDelCampo(const Tabella& punti, const QString& campo)
{
    QStringList valori;
    // A field that the table lacks gives an empty list, not an error. Repeated values are kept.
    const auto indice = punti.TrovaCampo(campo);
    for (int record = 0; indice && record < punti.NumeroRecord(); ++record)
        if (QString testo = punti.Testo(record, *indice); !testo.isEmpty())
            valori.append(std::move(testo));
    return valori;
}

Esito MarcaPuntiTrovati(Tabella& punti, const QString& campo, const std::optional<QString>& valore)
{
    const Clessidra clessidra;
    const QString cercato = TagliaSpazi(valore.value_or(QString()));
    return punti.Modifica([&] {
        const int cercata = EsigiCampo(punti, campo);
        const int marche = EsigiCampo(punti, "TMP");
        for (int record = 0; record < punti.NumeroRecord(); ++record) {
            // Testing `valore` first matters: without a value `cercato` is empty, and would match
            // every blank field. An empty value that is given does mark those records.
            const bool trovato =
                valore && TagliaSpazi(punti.Testo(record, cercata)).compare(cercato, Qt::CaseInsensitive) == 0;
            const QString marca = trovato ? MarcaTrovato.toString() : QString();
            // Records whose mark is already right are not written. A fault mark differs from both
            // outcomes, so a search clears it.
            if (punti.Testo(record, marche) != marca)
                punti.ScriviTesto(record, marche, marca);
        }
    });
}

bool CellaSconosciuta(const Tabella& punti, int record, int campo)
{
    const QString& nome = punti.Campi()[campo].Nome;
    // A height and its note lead to the same number, so the note in the second place is judged by
    // the second height. Other fields give no positive number, and are never unknown.
    const int numero = std::max(NumeroCampoQuota(nome), NumeroCampoNota(nome));
    const auto quota = numero > 0 ? punti.TrovaCampo(NomeCampoQuota(numero)) : std::nullopt;
    return quota && !QuotaNota(QuotaDelRecord(punti, record, *quota));
}

std::optional<Colore> ColoreCella(const Tabella& punti, int record, int campo, const ColoriPunti& colori)
{
    const auto marche = punti.TrovaCampo("TMP");
    const QString marca = marche ? punti.Testo(record, *marche) : QString();
    // The field plays no part here, so a fault colours the whole row: "3" takes index 2, green. A
    // blank mark reads as 0 and falls through.
    if (const int difetto = marca.toInt(); difetto >= 1 && difetto <= std::ssize(ColoriDifetti))
        return ColoriDifetti[difetto - 1];
    // A value outside its range falls through to the search mark, so a found row keeps its pink
    // except in the cells that a range colours.
    if (const auto* intervallo = IntervalloDi(punti.Campi()[campo].Nome, colori);
        intervallo && intervallo->Contiene(punti.Reale(record, campo)))
        return intervallo->TintaEffettiva();
    return marca == MarcaTrovato ? std::optional(ColoreTrovato) : std::nullopt;
}

} // namespace korvine
