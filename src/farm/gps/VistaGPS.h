// The state of the guidance screen: its areas, its page, what the map frames, and what flashes over it.
#pragma once

#include "farm/gps/Tempo.h"
#include "geometry/Rettangolo.h"

#include <QRect>
#include <QString>

#include <optional>

namespace korvine {

/// When something that flashes can be seen.
struct Lampeggio {
    Tick Inizio = Mai;
    int Secondi = 0;
    int Periodo = 0; ///< Seconds off, and as many on; 0 for steady.

    bool InCorso(Tick ora) const { return ora - Inizio < std::chrono::seconds(Secondi); }
    bool Acceso(Tick ora) const;
};

enum class PaginaGPS { Mappa = 0, Satelliti = 1 };
enum class InquadraturaGPS { Segui = 1, TuttoIlLavoro = 2 };

/// Lengths on the screen are logical pixels.
struct TViewPort {
    static constexpr int ColonnePulsanti = 9;
    static constexpr int AltezzaPulsante = 80;
    static constexpr int SpazioPulsanti = 5;
    static constexpr int LarghezzaInfo = 180;
    static constexpr int RigheInfo = 8;

    QSize Dimensioni{1024, 768};
    double Densita = 1; ///< Device pixels in a logical one.
    bool Scuro = true;
    PaginaGPS Modo = PaginaGPS::Mappa;
    InquadraturaGPS ModoInquadratura = InquadraturaGPS::TuttoIlLavoro;
    double SemiLatoSegui = 10; ///< Metres around the receiver.
    bool ChiedeUscita = false;
    bool MostraStatoThread = false;

    QString Messaggio;
    Lampeggio TempiMessaggio;
    bool PrimoMessaggio = true; ///< No earlier one has run its time.
    Lampeggio IconaAllarme;

    QRect AreaBarra() const;
    QRect AreaInfo() const;
    QRect AreaMappa() const;
    /// A row of the information column, from 0. The last shows the area.
    QRect RigaInfo(int riga) const;

    void ImpostaMessaggioVista(const QString& testo, int periodo, int secondi);
    /// Multiplies the side of the window that follows the receiver.
    void Zoom(double fattore);
};

/// The world window of the map.
struct TParamGraf {
    QRect Area;
    Punto2D Centro;
    double Scala = 1; ///< Metres in a pixel.

    QPointF APixel(Punto2D punto) const;
    Rettangolo Mondo() const;
    /// Metres between grid lines.
    double PassoGriglia() const;
};

/// The window around the job's points or around the receiver, as the view asks. Nothing when it is beyond all scales.
std::optional<TParamGraf> AggiornaFinestraVista(const TViewPort& vista, const Rettangolo& lavoro, Punto2D ricevitore);

/// "Griglia 80 cm".
QString EtichettaGriglia(double passo);

} // namespace korvine
