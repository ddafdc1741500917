/*
 * Wraps QSerialPort in blocking calls for a thread that runs no event loop. Apri must succeed
 * before Leggi and Scrivi can move bytes, and the destructor drains a port that is still open.
 */
#include "platform/PortaSeriale.h"

#include <QEventLoop>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <termios.h>

namespace korvine {

std::vector<InfoPortaSeriale> PorteSerialiDelSistema()
{
    std::vector<InfoPortaSeriale> porte;
    for (const QSerialPortInfo& porta : QSerialPortInfo::availablePorts())
        porte.push_back({porta.portName(), porta.description(), porta.manufacturer()});
    return porte;
}

// The loop is declared first so that it exists before the port and outlives it.
struct PortaSeriale::Dispositivo {
    QEventLoop Ciclo; ///< Never run: it gives a plain thread the dispatcher that the port's notifiers ask for.
    QSerialPort Porta;
};

PortaSeriale::PortaSeriale() : m_dispositivo(std::make_unique<Dispositivo>()) {}

PortaSeriale::~PortaSeriale()
{
    // tcdrain waits until the system has sent what it holds; a closed port has no handle to wait
    // on.
    if (m_dispositivo->Porta.isOpen())
        tcdrain(m_dispositivo->Porta.handle());
}

bool PortaSeriale::Apri(const QString& nome, int velocita)
{
    QSerialPort& porta = m_dispositivo->Porta;
    porta.setPortName(nome);
    porta.setBaudRate(velocita);
    if (!porta.open(QIODevice::ReadWrite))
        return false;
    // Not every device has these two lines.
    porta.setDataTerminalReady(false);
    porta.setRequestToSend(false);
    // Bytes received before this point are dropped.
    porta.clear(QSerialPort::Input);
    return true;
}

std::optional<QByteArray> PortaSeriale::Leggi(std::chrono::milliseconds attesa)
{
    QSerialPort& porta = m_dispositivo->Porta;
    // An earlier error must not pass for the outcome of this wait: a timeout gives an empty array,
    // any other error nothing.
    porta.clearError();
    if (porta.bytesAvailable() > 0 || porta.waitForReadyRead(int(attesa.count())))
        return porta.readAll();
    if (porta.error() == QSerialPort::TimeoutError)
        return QByteArray();
    return std::nullopt;
}

void PortaSeriale::Scrivi(const QByteArray& byte)
{
    constexpr int AttesaMassimaMs = 200;
    m_dispositivo->Porta.write(byte);
    // With no event loop running, this wait is what pushes the bytes out.
    m_dispositivo->Porta.waitForBytesWritten(AttesaMassimaMs);
}

} // namespace korvine
