#include "platform/NumeroComputer.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QtEndian>

namespace korvine {

QString IdentificativoPC()
{
    const QByteArray macchina = QSysInfo::machineUniqueId();
    const QByteArray impronta = QCryptographicHash::hash(
        macchina.isEmpty() ? QSysInfo::machineHostName().toUtf8() : macchina, QCryptographicHash::Sha256);
    return QString::number(qFromBigEndian<quint32>(impronta.constData()));
}

} // namespace korvine
