// The drawing view: shows the picture, and hands the mouse to the running command, the pans and the wheel zoom.
#pragma once

#include "cad/core/Interfacce.h"
#include "cad/core/Passi.h"
#include "cad/core/Vista.h"
#include "cad/entities/Rigeneratore.h"
#include "shell/view/Fotogramma.h"
#include "shell/view/Mirino.h"

#include <QWidget>

class QSinglePointEvent;

namespace korvine {

/// All drawing happens in `Sincronizza`. Painting only copies the finished frame, so it is safe in the middle of any
/// work on the database.
class VistaDisegno : public QWidget, public IVista {
public:
    VistaDisegno();

    /// Brings the picture, the figures over it and the cursor up to date.
    void Sincronizza();

    /// Looks for what a click would snap to. It may write a message, so it comes before the list is brought up to date.
    void AggiornaMirino();

    /// The world point for the status bar; nothing until the pointer has been over the view.
    std::optional<Punto2D> PuntoMostrato() const;

    /// Ctrl drags the view as the middle button does.
    void PanConCtrl(bool premuto);

    /// The whole notches that a wheel event completes, positive away from the user. Touchpads send fractions.
    int ScattiRotella(const QWheelEvent& evento);

    void Invalida() override;
    Tela& TelaDisegno() override;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    /// What the figures over the picture depend on.
    struct Scena {
        std::optional<Pixel> Puntatore;
        bool Dentro = false;
        InfoStatoComando Stato;
        bool Orto = false;
        bool Croce = false;
        Bersaglio Marcatori;

        friend bool operator==(const Scena&, const Scena&) = default;
    };

    void SeguiPuntatore(const QSinglePointEvent& evento);
    void IniziaPan();
    void SeguiPan();
    void ConcludiPan();
    void AggiornaImmagine();
    void AggiornaFotogramma();
    void AggiornaCursore();

    Rigeneratore m_rigeneratore;
    TelaImmagine m_immagine;
    bool m_immagineCambiata = true;
    Fotogramma m_fotogramma;
    Scena m_scena;
    Mirino m_mirino;

    std::optional<Pixel> m_puntatore;
    bool m_dentro = false;
    std::optional<Pixel> m_inizioPan;
    bool m_panAvviato = false; ///< The view has moved, and the one before is in the zoom history.
    int m_restoRotella = 0;
    std::optional<QString> m_fileCursore;
    int m_revisioneCursori = 0;
};

} // namespace korvine
