/*
 * Builds the command lists for each family of receiver and spaces them out in time. The builders
 * only return text; a list takes effect once it is given to the queue, from which Preleva hands
 * out at most one command a call. Changes of spacing travel in the same lists as SLEEP_PORT
 * entries, so their place among the commands matters.
 */
#include "farm/gps/receiver/ComandiRicevitore.h"

#include "platform/Conversioni.h"
#include "platform/Testo.h"

#include <algorithm>

namespace korvine {
namespace {

/// Positions a second.
constexpr double FrequenzaRichiesta = 1;

const QStringList LogPeriodici{"LOG GPGSA ONTIME 1", "LOG GPGST ONTIME 2", "LOG GPRMC ONTIME 1"};
const QStringList LogImpostazioni{"LOG PSRDOP", "LOG SETIONOTYPE", "LOG PDPFILTER", "LOG PDPMODE"};

/// Has the receiver pass a command on through one of its own ports.
QString Inoltra(const char* porta, const QString& comando)
{
    return Format("SEND %s \"%s\"", porta, comando);
}

QStringList ComandiAllineamento()
{
    return {Inoltra("COM1", "ALIGNAUTOMATION ENABLE COM1 230400"), "LOG HEADINGA ONNEW"};
}

QStringList ComandiFiltro(const ImpostazioniGPS& impostazioni)
{
    // This model has a set of its own, and TipoFiltroAvanzato is not looked at.
    if (impostazioni.Modello == u"GA5")
        return {"PDPFILTER ENABLE", "PDPMODE RELATIVE AUTO", "ECUTOFF 10", "GLOECUTOFF 10"};
    const QString senzaPassate = "PASSTOPASSMODE DISABLE OFF OFF";
    switch (impostazioni.TipoFiltroAvanzato) {
    case 0: return {senzaPassate, "PDPFILTER DISABLE", "SETIONOTYPE AUTO"};
    case 1: return {senzaPassate, "PDPFILTER ENABLE", "PDPMODE NORMAL DYNAMIC", "SETIONOTYPE AUTO"};
    case 2: return {senzaPassate, "PDPFILTER ENABLE", "PDPMODE RELATIVE DYNAMIC", "SETIONOTYPE GRID"};
    case 3: return {"PDPFILTER ENABLE", "PDPMODE NORMAL DYNAMIC", "SETIONOTYPE AUTO", "PASSTOPASSMODE ENABLE ON ON"};
    // An unknown filter number adds no command, so the receiver keeps the filter it has.
    default: return {};
    }
}

QStringList ConfiguraRicevitore(const ImpostazioniGPS& impostazioni)
{
    QStringList comandi;
    if (impostazioni.ParlaPUBX()) {
        for (const char* frase : {"GGA", "GSA", "GSV", "GLL", "GST", "RMC", "VTG"})
            comandi << Format("$PUBX,40,%s,1,1,1,1", frase);
        return comandi;
    }
    comandi = {"LOG VERSION", "NMEATALKER AUTO", "SBASCONTROL DISABLE AUTO 0 NONE"};
    comandi += ComandiFiltro(impostazioni) + LogPeriodici + LogImpostazioni;
    if (impostazioni.ModelloConAllineamento())
        comandi += ComandiAllineamento();
    // The same command also opens the list. Both copies are queued, because Accoda removes repeats
    // only from what was waiting before the call.
    return comandi << "LOG VERSION";
}

/// For the base receiver, at the other end of the radio link.
QStringList ComandiBase(const QString& portaRadio)
{
    // The two SLEEP_PORT entries use up a turn each. After POSAVE the queue waits over 300 ms,
    // then over 1000, then over 300 again, so SBASCONTROL follows at least 1.6 seconds later.
    return {Inoltra("COM2", "INTERFACEMODE COM2 NOVATEL RTCA OFF"),
            Inoltra("COM2", "POSAVE"),
            "SLEEP_PORT#1000",
            "SLEEP_PORT#300",
            Inoltra("COM2", "SBASCONTROL ENABLE AUTO"),
            Inoltra("COM2", "LOG COM2 RTCAOBS2 ONTIME 1"),
            Inoltra("COM2", "LOG COM2 RTCAREF ONTIME 10"),
            Inoltra("COM2", "UNASSIGNALL"),
            Inoltra("COM2", portaRadio)};
}

QStringList ConfiguraBaseRTK(const ImpostazioniGPS& impostazioni)
{
    // One text serves this receiver's COM2 and, forwarded, the base's, so that both ends of the
    // radio link get the same speed.
    const QString portaRadio = Format("COM COM2 %s N 8 1 N OFF", impostazioni.VelocitaRadio);
    QStringList comandi{"LOG VERSION"};
    if (!impostazioni.UsaGSM)
        comandi += {portaRadio, "INTERFACEMODE COM2 RTCA NOVATEL OFF"};
    if (impostazioni.ConfiguraBase)
        comandi += ComandiBase(portaRadio);
    // The UNLOGALL commands must stay ahead of the LOG commands added below, or they would stop
    // logs just started on those ports.
    comandi +=
        {"RTKTIMEOUT 60",           "RTKDYNAMICS AUTO", "UNLOGALL USB1",    "UNLOGALL USB2",     "UNLOGALL USB3",
         "SBASCONTROL ENABLE AUTO", "UNASSIGNALL",      "SETIONOTYPE AUTO", "PDPFILTER DISABLE", "NMEATALKER AUTO"};
    comandi += LogPeriodici + LogImpostazioni + ComandiAllineamento();
    return comandi + QStringList{"LOG BSLNXYZA ONCHANGED", "LOG VERSION"};
}

} // namespace

void CodaComandi::Accoda(const QStringList& comandi)
{
    // A command that was waiting moves to the back, where this request puts it: a reply that repeats itself asks
    // once, and a log started again after it was stopped (the satellite page opened, closed and opened) still comes
    // after the stop.
    QStringList attesi = std::exchange(m_comandi, {});
    // Spacing entries are left where they wait, since they belong to the commands around them.
    for (const QString& comando : comandi)
        if (!comando.startsWith(u"SLEEP_PORT#"))
            attesi.removeAll(comando);
    // What does not fit is cut from the end of the new list: with 195 waiting, a list of 8 gets
    // its first 5 in.
    m_comandi = attesi + comandi.first(std::clamp(MassimoInAttesa - attesi.size(), qsizetype{0}, comandi.size()));
}

QString CodaComandi::Preleva(Tick ora)
{
    // The last sending starts at Mai, so the first item never waits.
    if (m_comandi.isEmpty() || ora - m_ultimoInvio <= m_ritardoInvio)
        return {};
    // Set for a spacing entry too, so the new delay is counted from the moment the entry is taken.
    m_ultimoInvio = ora;
    const QString voce = m_comandi.takeFirst();
    if (!voce.startsWith(u"SLEEP_PORT#"))
        return voce;
    // The list is the program's own; an entry that spells no delay leaves the one in force.
    if (const std::optional<int> ritardo = LeggiIntero(CampoStringa(voce, 2, "#")); ritardo && *ritardo >= 0)
        m_ritardoInvio = Tick(*ritardo);
    // Empty here does not mean that the queue is empty: commands may still wait behind the spacing
    // entry.
    return {};
}

QStringList ComandiConfigurazione(const ImpostazioniGPS& impostazioni)
{
    if (impostazioni.ModelloPrimaFamiglia())
        return ConfiguraRicevitore(impostazioni);
    // A model of neither family gets an empty list.
    return impostazioni.ModelloSecondaFamiglia() ? ConfiguraBaseRTK(impostazioni) : QStringList();
}

QString ComandoPosizioni()
{
    // ONTIME takes a period, not a frequency: 1 a second is written 1.00, and 5 would be 0.20.
    return Format("LOG GPGGALONG ONTIME %.2f", 1 / FrequenzaRichiesta);
}

QString ComandoVelocita(int baud)
{
    return Format("COM %d N 8 1 N OFF", baud);
}

void RichiediLogInfoGPS(CodaComandi& coda)
{
    // A longer spacing left by an earlier SLEEP_PORT entry would otherwise slow these requests
    // too.
    coda.RipristinaRitardo();
    coda.Accoda(QStringList{"LOG VERSION", "LOG GPGSV ONTIME 5"} + LogImpostazioni + QStringList{"LOG CNOUPDATE"});
}

void SospendiLogSatelliti(CodaComandi& coda)
{
    // The text differs from the LOG request, so a request still waiting is not removed but goes
    // out first, and the stop follows it.
    coda.Accoda({"UNLOG GPGSV"});
}

} // namespace korvine
