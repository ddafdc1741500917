// What the image manager shows of the current image. It outlives the window, which closes while points are picked.
#pragma once

#include "cad/core/LimitiImpostazioni.h"
#include "cad/raster/Immagini.h"

#include <QStringList>

namespace korvine {

struct PannelloImmagine {
    int Corrente = -1;
    int SchedaMemorizzata = 0;

    QString Est;
    QString Nord;
    QString MoltX;
    QString MoltY;
    QString Angolo;
    QString Trasparenza;
    int Sovrap = 0;
    int Bordo = 1;
    int ColSfondo = 1;
    int Pagina = 1;
    bool Congela = false;

    QString Titolo; ///< Empty until a file is opened or saved.
    QString FileAperto;
    QString FileSalvato;
};

inline PannelloImmagine Gestione;

/// Null when there is none.
InfoImmagini* ImmagineCorrente();

/// Makes that image, or else the last, the current one and fills the fields from it.
void AggiornaPannelloImmagine(int indice = -1);
/// The number of a field when it lies in `limiti`, else `attuale`.
double MisuraPannello(const QString& testo, double attuale, const Intervallo& limiti);
/// Stores the fields in the current image; one that holds no good number leaves its value alone.
void ApplicaPannelloImmagine();
/// Puts the result of a calibration in the fields. `alto` is the direction of the picture's upward side.
void ProponiPosa(Punto2D origine, Punto2D scala, double alto);

/// An internal angle in the user's convention.
double AngoloUtente(double angolo);

QStringList NomiTrasparenze();
/// The number that a level's name stands for; any other text as it is.
QString NumeroTrasparenza(const QString& testo);
/// A level's name or a number from 0 to 255; nothing for any other text.
std::optional<int> LeggiTrasparenza(const QString& testo);
QString TestoTrasparenza(int valore);

} // namespace korvine
