/*
 * Reads and writes a machine's alarm settings and limits as members of a JSON file.
 * CampiImpostazioni and CampiLimiti pair each key with a pointer to its field, and reading,
 * writing and comparing all go through these pairs, so the keys are spelled in one place. Saving
 * over an existing file passes on just the members that differ.
 */
#include "farm/server/FileAllarmi.h"

#include "platform/Codifica.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/JsonRighe.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

constexpr int Decimali = 2;

/// The four settings, with their keys, in the file's order.
auto CampiImpostazioni(auto& impostazioni)
{
    // The pointers lead into the argument, which must outlive the array. The auto parameter lets
    // the same table serve for filling a variable and for reading a constant one.
    return std::array{
        std::pair{"MacchinaAttiva", &impostazioni.MacchinaAttiva}, std::pair{"OreSostOlio", &impostazioni.OreSostOlio},
        std::pair{"OreSostFiltro", &impostazioni.OreSostFiltro}, std::pair{"ResetAllarmi", &impostazioni.ResetAllarmi}};
}

/// The four limits of probe and sensor i (from 0), with their keys, in the file's order.
auto CampiLimiti(auto& valori, int i)
{
    // Keys count from 1 while the arrays count from 0: i = 0 gives "MinTemp1", i = 7 gives
    // "MaxAmp8".
    const QString n = QString::number(i + 1);
    return std::array{std::pair{"MinTemp" + n, &valori.SoglieTemperatura[i].Minimo},
                      std::pair{"MaxTemp" + n, &valori.SoglieTemperatura[i].Massimo},
                      std::pair{"MinAmp" + n, &valori.SoglieCorrente[i].Minimo},
                      std::pair{"MaxAmp" + n, &valori.SoglieCorrente[i].Massimo}};
}

std::optional<int> InteroDelMembro(const QString& chiave, const QStringList& righe)
{
    return LeggiIntero(TrovaValore(chiave, righe));
}

std::optional<double> RealeDelMembro(const QString& chiave, const QStringList& righe)
{
    return LeggiReale(TrovaValore(chiave, righe));
}

} // namespace

ValoriAllarmi LeggiValoriAllarmi(const QStringList& righe)
{
    ValoriAllarmi valori;
    for (const auto& [chiave, campo] : CampiImpostazioni(valori.Impostazioni))
        *campo = InteroDelMembro(chiave, righe);
    for (int i = 0; i < 8; ++i)
        for (const auto& [chiave, campo] : CampiLimiti(valori, i))
            *campo = RealeDelMembro(chiave, righe);
    return valori;
}

// Fields without a value are left out altogether, so that a limit that is not set remains distinct
// from a limit of 0.
QStringList RigheAllarmi(const ValoriAllarmi& valori)
{
    QStringList membri;
    for (const auto& [chiave, campo] : CampiImpostazioni(valori.Impostazioni))
        if (*campo)
            membri << ElaboraIntero(chiave, **campo);
    for (int i = 0; i < 8; ++i)
        for (const auto& [chiave, campo] : CampiLimiti(valori, i))
            if (*campo)
                membri << ElaboraValore(chiave, Decimali, **campo);
    return ElaboraLista(membri);
}

Risultato<ValoriAllarmi> CaricaValori(const QString& file)
{
    const Risultato<QStringList> righe = LeggiRighe(file);
    if (!righe)
        return Errore(righe.Motivo());
    return LeggiValoriAllarmi(*righe);
}

Esito SalvaFileAllarmi(const QString& file, const ValoriAllarmi& valori)
{
    // With no file to preserve, all the values present are written as a new list.
    if (!EsisteFile(file))
        return ScriviRighe(file, RigheAllarmi(valori));
    const Risultato<QByteArray> testo = LeggiFile(file);
    if (!testo)
        return Errore(testo.Motivo());
    ValoriAllarmi presenti = LeggiValoriAllarmi(DividiRighe(DecodificaTesto(*testo)));
    std::vector<MembroNuovo> cambiati;
    const auto proprie = CampiImpostazioni(presenti.Impostazioni);
    const auto nuove = CampiImpostazioni(valori.Impostazioni);
    // Both arrays come from the same function, so equal positions hold the same key. An empty new
    // value means "leave as it is", not "delete": the member in the file stays.
    for (std::size_t i = 0; i < nuove.size(); ++i)
        if (*nuove[i].second && *nuove[i].second != *proprie[i].second)
            cambiati.push_back({nuove[i].first, QString::number(**nuove[i].second)});
    for (int i = 0; i < 8; ++i) {
        const auto limiti = CampiLimiti(presenti, i);
        const auto nuovi = CampiLimiti(valori, i);
        for (std::size_t j = 0; j < nuovi.size(); ++j)
            if (*nuovi[j].second && *nuovi[j].second != *limiti[j].second)
                cambiati.push_back({nuovi[j].first, TestoDecimali(**nuovi[j].second, Decimali)});
    }
    // With nothing to change, the file is not rewritten.
    if (cambiati.empty())
        return {};
    // The changes are applied to the bytes as read, not to the decoded lines, which served for the
    // comparison.
    return ScriviFile(file, CambiaMembri(*testo, cambiati));
}

// Requires the file to be there already. The limits in the value passed on are empty, so
// SalvaFileAllarmi leaves those in the file alone and updates the settings.
Esito CreaFileAllarmi(const QString& file, const ImpostazioniMacchina& impostazioni)
{
    if (!EsisteFile(file))
        return Errore(TraduciFormato("Il file %s non esiste.", NomeDelFile(file)));
    return SalvaFileAllarmi(file, {.Impostazioni = impostazioni});
}

// A limit that is not set is shown as 0, so the text does not tell it from a real zero.
QString TestoBanda(const QString& nome, int numero, const BandaAllarme& banda)
{
    return nome + u' ' + QString::number(numero) + " [" + TestoReale(banda.Minimo.value_or(0)) + u';' +
           TestoReale(banda.Massimo.value_or(0)) + u']';
}

} // namespace korvine
