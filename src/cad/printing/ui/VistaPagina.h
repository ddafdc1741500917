// One recorded page on a grey ground, zoomed and scrolled, with a reference grid and rulers on request.
#pragma once

#include "platform/Pagine.h"

#include <QAbstractScrollArea>

namespace korvine {

class VistaPagina : public QAbstractScrollArea {
public:
    /// The pages must outlive the view.
    explicit VistaPagina(const Pagine& pagine);

    /// From 0.
    int PaginaMostrata() const { return m_pagina; }
    /// Stops at the first and the last page.
    void Sfoglia(int pagine);

    /// Changes the zoom by so many per cent of the true size, about the middle of the view.
    void Ingrandisci(double percento);
    /// Fits the whole page, and keeps it fitted until the next zoom.
    void MostraPaginaIntera();

    void InvertiGriglia();
    void InvertiRighelli();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    /// The viewport without the rulers.
    QRect Campo() const;
    /// Pixels for each tenth of a millimetre.
    double Scala() const;
    /// Where the sheet lies in the viewport.
    QRectF Carta() const;
    void Disponi();
    void DisegnaGriglia(QPainter& pittore) const;
    void DisegnaRighello(QPainter& pittore, Qt::Orientation verso) const;

    const Pagine& m_pagine;
    int m_pagina = 0;
    std::optional<double> m_scala; ///< None while the whole page is fitted.
    bool m_griglia = false;
    bool m_righelli = false;
};

} // namespace korvine
