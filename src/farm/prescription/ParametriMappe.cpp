/*
 * Keeps the settings of each prescription map quantity in a file of its own and turns those of a
 * machine type into drawing layers. SalvaParametriMappa checks the step and maximum before
 * writing; LeggiParametriMappa returns them as text, and CaricaParametriMacchina checks them
 * again, since a file may hold anything. CreaLayerClassi takes the resulting association and adds
 * one layer for each class to the shared Database.
 */
#include "farm/prescription/ParametriMappe.h"

#include "cad/core/Coordinate.h"
#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "cad/core/Tabelle.h"
#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/JsonRighe.h"

namespace korvine {
namespace {

constexpr int TipoLineaClassi = 7;
/// More can only be a slip of the keyboard, and would bury the drawing in layers.
constexpr int MassimoClassi = 5000;

QString FileParametri(const GrandezzaMappa& grandezza)
{
    return Programma.CartellaProgramma + "ParamMappePrescr" + grandezza.Tipo + ".json";
}

/// A whole number as the window's field reads it, so that what the field takes is saved: "1e3" as "1000".
std::optional<int> InteroDelCampo(const QString& testo)
{
    // The range is tested before the cast, because converting a double that does not fit an int is
    // undefined.
    const std::optional<double> numero = LeggiMisura(testo);
    return numero && Interi(std::numeric_limits<int>::min()).Ammette(*numero) ? std::optional(static_cast<int>(*numero))
                                                                              : std::nullopt;
}

} // namespace

Risultato<QStringList> LeggiTipiMacchina()
{
    return LeggiRighe(Programma.CartellaProgramma + "listaTipoMacchina.txt");
}

std::optional<ParametriMappa> LeggiParametriMappa(const GrandezzaMappa& grandezza)
{
    const auto righe = LeggiRighe(FileParametri(grandezza));
    if (!righe)
        return std::nullopt;
    // Step and Max stay as the text found in the file, with no check here; only the colour and
    // intensity are held to their limits.
    return ParametriMappa{
        .TipoMacchina = TrovaValoreEsatto("TipoMacchina", *righe),
        .Step = TrovaValoreEsatto("Step", *righe),
        .Max = grandezza.ConMassimo ? TrovaValoreEsatto("Max", *righe) : QString(),
        .Tinta = NelIntervallo(LeggiIntero(TrovaValoreEsatto("Colore", *righe)), 0, Limiti::ValoreColore),
        .Intens = NelIntervallo(LeggiIntero(TrovaValoreEsatto("Intens", *righe)), 0, Limiti::IntensitaMappa)};
}

Esito SalvaParametriMappa(const GrandezzaMappa& grandezza, const ParametriMappa& parametri)
{
    const std::optional<int> passo = InteroDelCampo(parametri.Step);
    const std::optional<int> massimo = InteroDelCampo(parametri.Max);
    // Max counts only for a quantity that has a maximum. The message shows Step first if both are
    // wrong, and past this test both values can be dereferenced where they are used.
    if (!passo || (grandezza.ConMassimo && !massimo))
        return Errore(TraduciFormato("'%s' non è un numero intero valido", passo ? parametri.Max : parametri.Step));
    // All refusals come before the write, so a refused set leaves the saved file as it was.
    if (!Limiti::PassoMappa.Ammette(*passo))
        return Errore(DiInIntervallo("Step", Limiti::PassoMappa));
    if (grandezza.ConMassimo && !Limiti::MassimoMappa.Ammette(*massimo))
        return Errore(DiInIntervallo("Max", Limiti::MassimoMappa));

    QStringList membri{ElaboraStringa("Tipo", grandezza.Tipo), ElaboraStringa("TipoMacchina", parametri.TipoMacchina),
                       ElaboraIntero("Step", *passo)};
    if (grandezza.ConMassimo)
        membri << ElaboraIntero("Max", *massimo);
    membri << ElaboraIntero("Colore", parametri.Tinta) << ElaboraIntero("Intens", parametri.Intens);
    // A machine type that the old code page cannot hold would come back as question marks, and match no machine.
    return ScriviRigheFedeli(FileParametri(grandezza), ElaboraLista(membri));
}

// Gives one entry for each quantity whose file can be read, in the order of GrandezzeMappa, so a
// type saved for two quantities appears twice.
QStringList TipiMacchinaSalvati()
{
    QStringList tipi;
    for (const GrandezzaMappa& grandezza : GrandezzeMappa)
        if (const auto parametri = LeggiParametriMappa(grandezza))
            tipi += parametri->TipoMacchina;
    return tipi;
}

// The first quantity in GrandezzeMappa saved with exactly this type wins, and later ones with the
// same type are not looked at.
Risultato<AssociazioneMacchina> CaricaParametriMacchina(const QString& tipoMacchina)
{
    for (const GrandezzaMappa& grandezza : GrandezzeMappa)
        if (const auto parametri = LeggiParametriMappa(grandezza); parametri && parametri->TipoMacchina == tipoMacchina)
            // A step or a maximum that the window would refuse is none, which the layers refuse by name.
            return AssociazioneMacchina{grandezza.Unita,
                                        NelIntervallo(LeggiIntero(parametri->Step), 0, Limiti::PassoMappa),
                                        NelIntervallo(LeggiIntero(parametri->Max), 0, Limiti::MassimoMappa)};
    return Errore("Nessun parametro salvato per questo tipo di macchina");
}

Risultato<int> CreaLayerClassi(const AssociazioneMacchina& associazione)
{
    const auto& [unita, passo, massimo] = associazione;
    // This also keeps the division below from dividing by zero.
    if (passo <= 0 || massimo <= 0)
        return Errore("Nessun layer creato: servono uno step e un massimo maggiori di zero");
    // Rounds up, so that the last class ends at the maximum: with step 30, a maximum of 100 gives
    // 99 / 30 + 1 = 4 classes (30, 60, 90, 100) and one of 90 gives 89 / 30 + 1 = 3. Subtracting 1
    // first, rather than adding the step, cannot overflow.
    const int classi = (massimo - 1) / passo + 1;
    if (classi > MassimoClassi)
        return Errore(TraduciFormato("Nessun layer creato: le classi sarebbero più di %d", MassimoClassi));

    const int tipoLinea = Database.ListaTipiLinea.Valido(TipoLineaClassi) ? TipoLineaClassi : IndiceTipoLineaContinua;
    // The result is how much the list grows, not the number of classes, so a layer that
    // AggiungiLayer does not add is not counted, and a call that adds none does not mark the
    // drawing as changed.
    const auto prima = std::ranges::size(Database.ListaLayer);
    // Each class is named by its upper bound. The product is used only below the last class, where
    // it is less than the maximum.
    for (int classe = 1; classe <= classi; ++classe)
        AggiungiLayer({.Nome = Format("%d %s ha", classe < classi ? classe * passo : massimo, unita),
                       .IndiceTipoLinea = tipoLinea});
    const int aggiunti = int(std::ranges::size(Database.ListaLayer) - prima);
    if (aggiunti > 0)
        Database.DisegnoModificato = true;
    return aggiunti;
}

} // namespace korvine
