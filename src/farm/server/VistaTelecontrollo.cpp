#include "farm/server/VistaTelecontrollo.h"

#include "platform/Conversioni.h"
#include "platform/File.h"
#include "platform/Format.h"
#include "platform/JsonRighe.h"
#include "platform/Percorsi.h"
#include "platform/Traduttore.h"

#include <QUrlQuery>

#include <numbers>

namespace korvine {
namespace {

QStringList Righe(const QString& file)
{
    const Risultato<QStringList> righe = LeggiRighe(file);
    if (!righe)
        throw Errore(righe.Motivo());
    return *righe;
}

double Numero(const QString& testo)
{
    const std::optional<double> numero = LeggiReale(testo);
    if (!numero)
        throw Errore(TraduciFormato("'%s' non è un numero valido", testo));
    return *numero;
}

/// A line of the information panel: its label, which a form translates, and the value as the file has it.
void AggiungiRiga(DatiVista& dati, const char* etichetta, const QString& valore)
{
    if (!valore.isEmpty())
        dati.Righe << TraduciDizionario(etichetta) + " " + valore;
}

void LeggiPosizione(const QString& file, DatiVista& dati)
{
    const QStringList righe = Righe(file);
    dati.Latitudine = Numero(TrovaValore("lat", righe)) * 180 / std::numbers::pi;
    dati.Longitudine = Numero(TrovaValore("lon", righe)) * 180 / std::numbers::pi;
}

void LeggiInfo(const QString& info, const QString& funzioneC, DatiVista& dati)
{
    const QStringList macchina = Righe(info);
    for (const auto& [etichetta, chiave] :
         {std::pair{Frase("IP Monitor:"), "ipLoc"}, {Frase("IP Box:"), "ipBox"}, {Frase("IP Box2:"), "ipBox2"}})
        AggiungiRiga(dati, etichetta, TrovaValore(chiave, macchina));
    const QStringList lavoro = Righe(funzioneC);
    for (const auto& [etichetta, chiave] : {std::pair{Frase("Area totale:"), "areaTot"},
                                            {Frase("Attrezzo:"), "attrezzo"},
                                            {Frase("Lavoro:"), "lavoro"},
                                            {Frase("Quota media:"), "quotaMedia"},
                                            {Frase("Pend E rif N:"), "pendenzaEstRifNord"},
                                            {Frase("Pend N rif N:"), "pendenzaNordRifNord"},
                                            {Frase("Volume di scavo:"), "volScavo"},
                                            {Frase("Volume di riporto:"), "volRiporto"}})
        AggiungiRiga(dati, etichetta, TrovaValore(chiave, lavoro));
}

void LeggiOre(const QString& file, DatiVista& dati)
{
    const QStringList ore = Righe(file);
    for (const auto& [etichetta, chiave] : {std::pair{Frase("Ore acceso:"), "oreOn"},
                                            {Frase("Ore mese:"), "oreMese"},
                                            {Frase("Ore giornaliere:"), "oreGiorno"},
                                            {Frase("Ore generale:"), "oreGenerale"}})
        AggiungiRiga(dati, etichetta, TestoReale(Numero(TrovaValore(chiave, ore))));
}

void LeggiSensori(const QString& file, DatiVista& dati)
{
    const QStringList sensori = Righe(file);
    // The label's %1 is the sensor's number.
    const auto elenca = [&](const char* chiave, const char* etichetta, const QString& dopo = {}) {
        const QStringList valori = TrovaArray(chiave, sensori);
        for (int i = 0; i < valori.size(); ++i)
            if (!valori[i].isEmpty())
                dati.Righe << TraduciDizionario(etichetta).arg(i + 1) + " " + valori[i] + dopo;
    };
    elenca("temps", Frase("Temp %1:"), "°C");
    elenca("volt", Frase("Volt %1:"));
    elenca("inclin", Frase("Inclinometro %1:"));
    elenca("press", Frase("Pressostato %1:"));
    elenca("pross", Frase("Pross %1:"));
    elenca("litri", Frase("Litri %1:"));
    elenca("kili", Frase("Kili %1:"));
    for (const QString& balle : TrovaArray("balle", sensori))
        AggiungiRiga(dati, Frase("Balle :"), balle);
    elenca("cont", Frase("Contatore %1:"));
    elenca("inclMtr", Frase("Inclinometro %1:"));
    elenca("livello", Frase("Livello %1:"));
    const QStringList temperature = TrovaArray("temps", sensori);
    for (int k = 0; k < std::min<int>(temperature.size(), 8); ++k)
        if (!temperature[k].isEmpty())
            dati.Sonde[k] = ColoreScala(10, 100, Numero(temperature[k]));
}

} // namespace

QColor ColoreScala(int minimo, int massimo, double valore)
{
    const double t = (valore - minimo) * 3 / (massimo - minimo);
    const auto c = [&](int k) { return std::clamp(t - k, 0.0, 1.0); };
    const auto canale = [](double frazione) { return static_cast<int>(std::lround(255 * frazione)); };
    return QColor(canale(c(1)), canale(1 - c(2)), canale(1 - c(0)));
}

QUrl IndirizzoPaginaMappa(const QString& base, QSize dimensione, double latitudine, double longitudine)
{
    QUrl indirizzo(base);
    indirizzo.setPath(indirizzo.path().chopped(indirizzo.path().endsWith(u'/') ? 1 : 0) + "/maps/embed");
    indirizzo.setQuery(Format("h=%d&w=%d&cp=%s~%s&lvl=18&typ=s&sty=a&src=SHELL&FORM=MBEDV8", dimensione.height() - 8,
                              dimensione.width() - 8, TestoReale(latitudine), TestoReale(longitudine)));
    return indirizzo;
}

InfoMacchina LeggiInfoMacchina(const QString& file)
{
    const QStringList righe = Righe(file);
    // The server sets it: left unbounded, a period of 1 ms would have every cycle follow the last at once.
    const int periodo = LeggiIntero(TrovaValore("timeout", righe)).value_or(0);
    return {.NomeMacchina = TrovaValore("nomeMacchina", righe),
            .Periodo = periodo > 0 ? std::max(periodo, PeriodoMinimo) : 0,
            .Utente = TrovaValore("utente", righe)};
}

void LeggiDatiVista(VistaTelecontrollo vista, const QString& cartella, const TScreenShotServer& layout,
                    const StatoScarico& stato, DatiVista& dati)
{
    const auto locale = [&](FileMacchina file) { return cartella + layout.Nome(file); };
    if (!stato.Occupato(FileMacchina::Posizione))
        LeggiPosizione(locale(FileMacchina::Posizione), dati);
    const auto pronto = [&](FileMacchina file) { return !stato.Occupato(file) && EsisteFile(locale(file)); };
    if (vista == VistaTelecontrollo::VistaPosizione) {
        if (dati.Latitudine && dati.Longitudine) {
            AggiungiRiga(dati, Frase("Latitudine:"), QString::number(*dati.Latitudine, 'f', 6));
            AggiungiRiga(dati, Frase("Longitudine:"), QString::number(*dati.Longitudine, 'f', 6));
        }
    } else if (vista == VistaTelecontrollo::VistaInfo) {
        if (pronto(FileMacchina::Info) && pronto(FileMacchina::FunzioneC))
            LeggiInfo(locale(FileMacchina::Info), locale(FileMacchina::FunzioneC), dati);
    } else if (vista == VistaTelecontrollo::VistaOre) {
        if (pronto(FileMacchina::FunzioneD))
            LeggiOre(locale(FileMacchina::FunzioneD), dati);
    } else if (vista == VistaTelecontrollo::VistaSensori) {
        if (pronto(FileMacchina::Extra))
            LeggiSensori(locale(FileMacchina::Extra), dati);
    }
}

} // namespace korvine
