#include "cad/raster/PannelloImmagine.h"

#include "cad/core/Impostazioni.h"
#include "cad/core/TestoAngoli.h"
#include "cad/core/Vista.h"
#include "platform/Conversioni.h"
#include "platform/Traduttore.h"

namespace korvine {
namespace {

constexpr std::array LivelliTrasparenza = {0, 42, 84, 127, 171, 213, 255};

QString TestoRotazione(const InfoImmagini& immagine)
{
    return TestoReale(ArrotondaDecimali(AngoloUtente(immagine.Rotation / FattoreRotazione), 6));
}

double ScalaDa(const QString& testo, double attuale)
{
    return ConvertiReale(testo) > 0 ? ConvertiReale(testo) : attuale;
}

} // namespace

InfoImmagini* ImmagineCorrente()
{
    return std::size_t(Gestione.Corrente) < ImmaginiDisegno.size() ? &ImmaginiDisegno[Gestione.Corrente] : nullptr;
}

void AggiornaPannelloImmagine(int indice)
{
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
    Gestione.Pagina = immagine->Pagina + 1;
    Gestione.Congela = immagine->InVisible;
}

void ApplicaPannelloImmagine()
{
    InfoImmagini* immagine = ImmagineCorrente();
    if (!immagine)
        return;
    immagine->Origine = {ConvertiRealePredefinito(Gestione.Est, immagine->Origine.X),
                         ConvertiRealePredefinito(Gestione.Nord, immagine->Origine.Y)};
    immagine->Scala = {ScalaDa(Gestione.MoltX, immagine->Scala.X), ScalaDa(Gestione.MoltY, immagine->Scala.Y)};
    if (const auto angolo = LeggiAngolo(Gestione.Angolo); angolo && Gestione.Angolo != TestoRotazione(*immagine))
        immagine->Rotation = *angolo * FattoreRotazione;
    immagine->Transparence = LeggiTrasparenza(Gestione.Trasparenza);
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

int LeggiTrasparenza(const QString& testo)
{
    for (int i = 0; const QString& nome : NomiTrasparenze()) {
        if (nome.compare(testo.trimmed(), Qt::CaseInsensitive) == 0)
            return LivelliTrasparenza[i];
        ++i;
    }
    return std::clamp(ConvertiIntero(testo), 0, 255);
}

QString TestoTrasparenza(int valore)
{
    const auto livello = std::ranges::find(LivelliTrasparenza, valore) - LivelliTrasparenza.begin();
    return NomiTrasparenze().value(livello, QString::number(valore));
}

} // namespace korvine
