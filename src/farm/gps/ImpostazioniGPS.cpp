/*
 * Carries the receiver settings between the program's ini file and ImpostazioniGPS, and turns the
 * serial ports into list entries and those entries back into names. Reading starts from the
 * struct's defaults and replaces them key by key; saving writes four keys only. One test of a
 * port's texts decides both the GPS label in the list and the port found automatically.
 */
#include "farm/gps/ImpostazioniGPS.h"

#include "cad/core/LimitiImpostazioni.h"
#include "cad/core/Programma.h"
#include "platform/Conversioni.h"

namespace korvine {
namespace {

bool PortaDiRicevitore(const InfoPortaSeriale& porta)
{
    // Joined by a space, so that the end of one text and the start of the other cannot make up a
    // word.
    const QString testo = porta.Descrizione + u' ' + porta.Produttore;
    return std::ranges::any_of(std::array{u"GPS", u"GNSS", u"NovAtel", u"u-blox"},
                               [&](QStringView parola) { return testo.contains(parola, Qt::CaseInsensitive); });
}

QString GenerePorta(const InfoPortaSeriale& porta)
{
    if (PortaDiRicevitore(porta))
        return "GPS";
    return porta.Descrizione.isEmpty() ? "Serial port" : "( " + porta.Descrizione + " )";
}

} // namespace

ImpostazioniGPS LeggiImpostazioniGPS()
{
    const FileIni ini = IniProgramma();
    ImpostazioniGPS letti;
    // An empty text must not replace the default: an empty Porta would be neither AUTO nor a port.
    if (const QString modello = ini.LeggiTesto("GPS", "Model"); !modello.isEmpty())
        letti.Modello = modello;
    if (const QString porta = ini.LeggiTesto("GPS", "Port"); !porta.isEmpty())
        letti.Porta = porta;
    letti.Baud = LeggiNelIntervallo(ini, "GPS", "Baud", letti.Baud, Limiti::Baud);
    letti.Offset = LeggiNelIntervallo(ini, "GPS", "Offset", letti.Offset, Limiti::OffsetAntenna);
    letti.Unita = ini.LeggiBooleano("GPS", "AreaUnits") ? UnitaArea::Ettari : UnitaArea::MetriQuadri;
    // Any text other than PUBX, an empty one included, makes BaudRicevitore give Baud instead of
    // 9600.
    letti.TipoRicevitore = ini.LeggiTesto("GPS", "Receiver");
    letti.TipoFiltroAvanzato =
        LeggiNelIntervallo(ini, "GPS", "AdvFilterType", letti.TipoFiltroAvanzato, Limiti::FiltroAvanzatoGPS);
    letti.VelocitaRadio = ini.LeggiTesto("GPS", "RTKRadioSpeed", letti.VelocitaRadio);
    letti.ConfiguraBase = ini.LeggiBooleano("GPS", "RTKSendBaseCfg");
    letti.UsaGSM = ini.LeggiBooleano("GPS", "UseGSM");
    letti.OffsetDirezione = LeggiNelIntervallo(ini, "ALIGN", "DirOffset", letti.OffsetDirezione, Limiti::Giro);
    letti.OffsetBeccheggio = LeggiNelIntervallo(ini, "ALIGN", "PitchOffset", letti.OffsetBeccheggio, Limiti::Giro);
    return letti;
}

Esito SalvaImpostazioniGPS(const ImpostazioniGPS& impostazioni)
{
    FileIni ini = IniProgramma();
    return ini.Raggruppa([&] {
        ini.ScriviTesto("GPS", "Model", impostazioni.Modello);
        ini.ScriviTesto("GPS", "Port", impostazioni.Porta);
        ini.ScriviTesto("GPS", "Offset", TestoDecimali(impostazioni.Offset, 2));
        ini.ScriviIntero("GPS", "AreaUnits", int(impostazioni.Unita));
    });
}

QStringList ElencaPorteSeriali(const std::vector<InfoPortaSeriale>& porte)
{
    QStringList voci{PortaAutomatica};
    for (const InfoPortaSeriale& porta : porte)
        voci.append(porta.Nome + ": - " + GenerePorta(porta));
    return voci;
}

// "ttyS0: - Serial port" gives "ttyS0", and "/dev/a:1: - GPS" gives "/dev/a:1". A text without the
// separator, such as "AUTO" or a name already cut, comes back whole.
QString NomePorta(const QString& voce)
{
    // A device path may have colons of its own, as those of /dev/serial/by-path do.
    return voce.section(voce.startsWith(u'/') ? ": " : ":", 0, 0).trimmed();
}

QString TrovaPortaGPS(const std::vector<InfoPortaSeriale>& porte)
{
    const auto trovata = std::ranges::find_if(porte, PortaDiRicevitore);
    return trovata != porte.end() ? trovata->Nome : QString();
}

} // namespace korvine
