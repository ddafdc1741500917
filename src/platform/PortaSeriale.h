// The host's serial ports.
#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace korvine {

struct InfoPortaSeriale {
    QString Nome; ///< "ttyUSB0"
    QString Descrizione;
    QString Produttore;
};

std::vector<InfoPortaSeriale> PorteSerialiDelSistema();

/// A port with 8 data bits, no parity, one stop bit and no flow control. Its calls block, and it belongs to the thread
/// that makes it.
class PortaSeriale {
public:
    PortaSeriale();
    /// Lets what was written leave the port first.
    ~PortaSeriale();

    /// `nome` is a listed name or the path of any device.
    bool Apri(const QString& nome, int velocita);
    /// The bytes that have arrived, or the first that do within `attesa`. Nothing on a failure, as when unplugged.
    std::optional<QByteArray> Leggi(std::chrono::milliseconds attesa);
    void Scrivi(const QByteArray& byte);

private:
    struct Dispositivo;
    std::unique_ptr<Dispositivo> m_dispositivo;
};

} // namespace korvine
