// The picture of a block definition.
#pragma once

#include <QWidget>

namespace korvine {

class AnteprimaBlocco : public QWidget {
public:
    AnteprimaBlocco();

    /// At zoom 1 the block fills the picture; at 2 it is half as large. An unknown name shows nothing.
    void Mostra(const QString& nome, double zoom);

    /// The count and the box of the members, for a caption.
    QString Misure() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString m_nome;
    double m_zoom = 1;
};

} // namespace korvine
