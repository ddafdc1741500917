/*
 * Builds a mouse cursor from the start of an icon-format file, taking the picture through Qt and
 * the hot spot from the raw bytes.
 */
#include "platform/Cursori.h"

#include "platform/File.h"

#include <QPixmap>
#include <QtEndian>

namespace korvine {

QCursor CaricaCursore(const QString& percorso)
{
    constexpr int posizionePuntoAttivo = 10;
    constexpr int byteMassimi = 1 << 20;

    const Risultato<InizioFile> letto = LeggiInizioFile(percorso, byteMassimi);
    const QByteArray dati = letto ? letto->Byte : QByteArray();
    const QImage figura = QImage::fromData(dati, "ico");
    // A failed read leaves the data empty and so ends here too.
    if (figura.isNull() || dati.size() < posizionePuntoAttivo + 4)
        return Qt::ArrowCursor;
    const char* puntoAttivo = dati.constData() + posizionePuntoAttivo;
    // A hot spot beyond the picture is moved to its last column or row.
    return QCursor(QPixmap::fromImage(figura),
                   std::min<int>(qFromLittleEndian<quint16>(puntoAttivo), figura.width() - 1),
                   std::min<int>(qFromLittleEndian<quint16>(puntoAttivo + 2), figura.height() - 1));
}

} // namespace korvine
