// The sections GPS and ALIGN of Korvine.ini, the receiver models and the choice of the port.
#pragma once

#include "platform/Esito.h"
#include "platform/PortaSeriale.h"

#include <QStringList>

namespace korvine {

inline const QStringList ModelliRicevitore{"GA1", "GA2", "GA3", "GA4", "GA5", "GB1", "GB2"};
inline constexpr const char* PortaAutomatica = "AUTO";
/// The speed at which a receiver wakes up, in bit/s.
inline constexpr int VelocitaIniziale = 9600;

enum class UnitaArea { MetriQuadri = 0, Ettari = 1 };

/// Each member's initial value is the default of its key.
struct ImpostazioniGPS {
    QString Modello = "GA1";
    QString Porta = PortaAutomatica;
    double Offset = 0; ///< Metres from the antenna to the recorded point, positive to the right.
    UnitaArea Unita = UnitaArea::MetriQuadri;

    // No window changes these.
    int Baud = 115200;
    QString TipoRicevitore;
    int TipoFiltroAvanzato = 2;
    QString VelocitaRadio = "9600";
    bool ConfiguraBase = false;
    bool UsaGSM = false;           ///< The corrections do not come by radio.
    double OffsetDirezione = -100; ///< Gon added to the heading of a dual antenna.
    double OffsetBeccheggio = 0;

    bool ModelloPrimaFamiglia() const { return ModelliRicevitore.contains(Modello) && Modello.startsWith(u"GA"); }
    bool ModelloSecondaFamiglia() const { return Modello == u"GB1" || Modello == u"GB2"; }
    /// Whether the heading comes from a dual antenna.
    bool ModelloConAllineamento() const { return Modello == u"GA3" || ModelloSecondaFamiglia(); }
    bool ParlaPUBX() const { return TipoRicevitore == u"PUBX"; }
    int BaudRicevitore() const { return ParlaPUBX() ? VelocitaIniziale : Baud; }
};

ImpostazioniGPS LeggiImpostazioniGPS();
Esito SalvaImpostazioniGPS(const ImpostazioniGPS& impostazioni);

/// "AUTO", then entries such as "ttyS0: - Serial port".
QStringList ElencaPorteSeriali(const std::vector<InfoPortaSeriale>& porte = PorteSerialiDelSistema());
/// An entry of that list without its description.
QString NomePorta(const QString& voce);
/// The first port that says it leads to a satellite receiver; empty when there is none.
QString TrovaPortaGPS(const std::vector<InfoPortaSeriale>& porte = PorteSerialiDelSistema());

} // namespace korvine
