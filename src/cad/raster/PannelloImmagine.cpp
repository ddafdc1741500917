/*
 * Carries the placing and look of the current image between its record and the text fields of the
 * shared `Gestione`. `AggiornaPannelloImmagine` chooses the current image and fills the fields,
 * and `ApplicaPannelloImmagine` reads them back into the record and redraws. In between,
 * `ProponiPosa` may overwrite the placing fields, which leaves the record alone until the fields
 * are applied. Angles and transparency pass through text conversions both ways, so each reader
 * here has to understand what its writer produces.
 */
#include "cad/raster/PannelloImmagine.h"

#include "cad/core/Coordinate.h"
#include "cad/core/Impostazioni.h"
#include "cad/core/TestoAngoli.h"
#include "cad/core/Vista.h"
#include "platform/Conversioni.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

// Paired by position with `NomiTrasparenze`, so both lists must change together: 127 is fourth
// here and "Media" fourth there.
constexpr std::array LivelliTrasparenza = {0, 42, 84, 127, 171, 213, 255};

QString TestoRotazione(const InfoImmagini& immagine)
{
    return TestoReale(ArrotondaDecimali(AngoloUtente(immagine.Rotation / FattoreRotazione), 6));
}

} // namespace

double MisuraPannello(const QString& testo, double attuale, const Intervallo& limiti)
{
    return NelIntervallo(LeggiMisura(testo), attuale, limiti);
}

InfoImmagini* ImmagineCorrente()
{
    // A negative `Corrente` turns into a huge unsigned number, so this one comparison refuses both
    // -1 and an index past the end.
    return std::size_t(Gestione.Corrente) < ImmaginiDisegno.size() ? &ImmaginiDisegno[Gestione.Corrente] : nullptr;
}

void AggiornaPannelloImmagine(int indice)
{
    // The default -1 fails the test and picks the last image. With no images the result is -1
    // again, and the fields keep their earlier text.
    Gestione.Corrente = std::size_t(indice) < ImmaginiDisegno.size() ? indice : int(ImmaginiDisegno.size()) - 1;
    const InfoImmagini* immagine = ImmagineCorrente();
    if (!immagine)
        return;
    Gestione.Est = TestoReale(immagine->Origine.X);
    Gestione.Nord = TestoReale(immagine->Origine.Y);
    Gestione.MoltX = TestoReale(immagine->Scala.X);
    Gestione.MoltY = TestoReale(immagine->Scala.Y);
    Gestione.Angolo = TestoRotazione(*immagine);
    Gestione.Trasparenza = TestoTrasparenza(immagine->Transparence);
    Gestione.Sovrap = immagine->InsType;
    Gestione.Bordo = immagine->Border;
    Gestione.ColSfondo = immagine->BackGroundColor;
    // The record counts pages from 0, the panel from 1.
    Gestione.Pagina = immagine->Pagina + 1;
    Gestione.Congela = immagine->InVisible;
}

void ApplicaPannelloImmagine()
{
    InfoImmagini* immagine = ImmagineCorrente();
    if (!immagine)
        return;
    immagine->Origine = {MisuraPannello(Gestione.Est, immagine->Origine.X, Limiti::MisuraDisegno),
                         MisuraPannello(Gestione.Nord, immagine->Origine.Y, Limiti::MisuraDisegno)};
    immagine->Scala = {MisuraPannello(Gestione.MoltX, immagine->Scala.X, Limiti::ScalaImmagine),
                       MisuraPannello(Gestione.MoltY, immagine->Scala.Y, Limiti::ScalaImmagine)};
    // The field shows the angle rounded to 6 decimals. Storing it when nobody has edited it would
    // shift the rotation slightly, so it is stored only if the text differs from what the record
    // would show now.
    if (const auto angolo = LeggiAngolo(Gestione.Angolo); angolo && Gestione.Angolo != TestoRotazione(*immagine))
        immagine->Rotation = *angolo * FattoreRotazione;
    immagine->Transparence = LeggiTrasparenza(Gestione.Trasparenza).value_or(immagine->Transparence);
    immagine->InsType = Gestione.Sovrap;
    immagine->Border = Gestione.Bordo;
    immagine->BackGroundColor = Gestione.ColSfondo;
    immagine->InVisible = Gestione.Congela;
    RigeneraDisegno();
}

void ProponiPosa(Punto2D origine, Punto2D scala, double alto)
{
    Gestione.Est = TestoDecimali(origine.X, 3);
    Gestione.Nord = TestoDecimali(origine.Y, 3);
    Gestione.MoltX = TestoDecimali(scala.X, 6);
    Gestione.MoltY = TestoDecimali(scala.Y, 6);
    Gestione.Angolo = TestoDecimali(AngoloUtente(alto), 6);
}

double AngoloUtente(double angolo)
{
    return ConvertiAngolo(ConversioneAngolo::AUtente, NormalizzaAngolo(angolo), Impostazioni.Angoli);
}

QStringList NomiTrasparenze()
{
    return {TraduciPerModulo("Opaca"),      TraduciPerModulo("Bassa"),      TraduciPerModulo("Medio-bassa"),
            TraduciPerModulo("Media"),      TraduciPerModulo("Medio-alta"), TraduciPerModulo("Alta"),
            TraduciPerModulo("Trasparente")};
}

QString NumeroTrasparenza(const QString& testo)
{
    // Names are compared as translated, without regard to case or outer spaces: " media " gives
    // "127", while "200" comes back as it is.
    for (int i = 0; const QString& nome : NomiTrasparenze()) {
        if (nome.compare(testo.trimmed(), Qt::CaseInsensitive) == 0)
            return QString::number(LivelliTrasparenza[i]);
        ++i;
    }
    return testo;
}

std::optional<int> LeggiTrasparenza(const QString& testo)
{
    const std::optional<int> livello = LeggiIntero(NumeroTrasparenza(testo));
    return livello && Limiti::TrasparenzaImmagine.Ammette(*livello) ? livello : std::nullopt;
}

QString TestoTrasparenza(int valore)
{
    // A value that is no level gives position 7, one past the last name, so the number itself is
    // shown: 127 gives "Media", 100 gives "100".
    const auto livello = std::ranges::find(LivelliTrasparenza, valore) - LivelliTrasparenza.begin();
    return NomiTrasparenze().value(livello, QString::number(valore));
}

} // namespace korvine
