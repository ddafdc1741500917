// The message list. It paints only the lines in sight, so its length costs nothing.
#pragma once

#include <QAbstractScrollArea>
#include <QStringList>

namespace korvine {

class ElencoMessaggi : public QAbstractScrollArea {
public:
    ElencoMessaggi();

    const QStringList& Righe() const { return m_righe; }
    /// Write access, for one change; it shows at the next `Sincronizza`.
    QStringList& Modifica();
    /// After a change, scrolls to the last line.
    void Sincronizza();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    int AltezzaRiga() const;
    int RigheInVista() const;
    QSize DimensioniPer(int righe) const;
    void VaiInFondo();

    QStringList m_righe;
    bool m_cambiato = false;
};

} // namespace korvine
