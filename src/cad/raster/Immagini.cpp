/*
 * Loads pictures into `ImmaginiDisegno` and computes where they lie in the world. Loading reads
 * the header, asks about very large sizes, decodes, and only then changes the image, so a refusal
 * or failure leaves both image and list untouched. Functions here that change the list also call
 * `RigeneraDisegno`. The corners computed here serve the painting as well as the extents.
 */
#include "cad/raster/Immagini.h"

#include "cad/core/Messaggi.h"
#include "cad/core/Vista.h"
#include "platform/FileImmagine.h"
#include "platform/Percorsi.h"

namespace korvine {
namespace {

constexpr qint64 PixelSenzaDomanda = 25'000'000;

bool ConfermaDimensioni(QSize lati)
{
    // The product is taken in 64 bits: 50,000 by 50,000 is 2.5 billion, beyond a 32-bit int.
    // Exactly 5000 by 5000 still passes without a question.
    if (qint64(lati.width()) * lati.height() <= PixelSenzaDomanda)
        return true;
    const QString domanda =
        TraduciFormato("L'immagine ha una risoluzione altissima %s x %s", lati.width(), lati.height()) + '\n' +
        TraduciStringa("Se non è sufficiente la memoria a disposizione l'immagine non verrà caricata.") + "\n\n" +
        TraduciStringa("Si desidera continuare?");
    // Any answer other than yes counts as a refusal.
    return MostraMessaggio(domanda, Pulsanti::SiNo, IconaMessaggio::Domanda) == Risposta::Si;
}

/// A failure carries the whole message.
Risultato<QImage> Decodifica(const QString& file, int pagina)
{
    const Clessidra clessidra;
    // Running out of memory becomes an ordinary failure here, so callers have one path for both
    // cases.
    try {
        const Risultato<QImage> figura = LeggiImmagine(file, pagina);
        if (figura)
            return figura;
        return Errore(TraduciFormato(
            "Impossibile caricare l'immagine %s!\nIl formato non e' previsto oppure il file presenta problemi.\n%s",
            file, figura.Motivo()));
    } catch (const std::bad_alloc&) {
        return Errore(TraduciFormato("Impossibile caricare l'immagine %s!\nMemoria insufficente per eseguire "
                                     "l'operazione.\n\nConsigli: chiudere le altre applicazioni o aumentare la "
                                     "memoria RAM del sistema in uso.",
                                     file));
    }
}

} // namespace

bool CambiaFigura(InfoImmagini& immagine, const QString& file, int pagina)
{
    // The header gives the size before the costly decoding, so the user can decline before that
    // memory is needed.
    const IntestazioneImmagine intestazione = LeggiIntestazioneImmagine(file, pagina);
    if (!ConfermaDimensioni(intestazione.Dimensioni))
        return false;
    const Risultato<QImage> figura = Decodifica(file, pagina);
    if (!figura) {
        MostraMessaggio(figura.Motivo());
        return false;
    }
    // Reached only once nothing can be refused any more. Placement, blend settings and calibration
    // points stay as they were.
    immagine.File = RisolviPercorso(file);
    immagine.Bitmap = *figura;
    immagine.Pagina = pagina;
    immagine.Pagine = intestazione.Pagine;
    return true;
}

std::optional<int> CaricaImmagine(const QString& file)
{
    InfoImmagini immagine;
    if (!CambiaFigura(immagine, file))
        return std::nullopt;
    // The index returned is that of the last element, so with two images already listed it is 2.
    // It stops being valid once the list is emptied.
    ImmaginiDisegno.push_back(std::move(immagine));
    RigeneraDisegno();
    return int(ImmaginiDisegno.size()) - 1;
}

void SvuotaListaImmagini()
{
    ImmaginiDisegno.clear();
    RigeneraDisegno();
}

std::array<Punto2D, 4> CalcolaAngoliImmagine(const InfoImmagini& immagine, double margine)
{
    // The origin moves back by the margin along both sides, and each side grows by twice as much.
    // An upright picture of 100 by 50 pixels at scale 0.5, origin (0, 0) and margin 1, gives (-1,
    // -1), (-1, 26), (51, 26), (51, -1). Painting relies on index 1 being the upper left.
    const Punto2D origine = immagine.Origine - (immagine.VersoAlto() + immagine.VersoDestra()) * margine;
    const Punto2D alto = immagine.VersoAlto() * (immagine.Bitmap.height() * immagine.Scala.Y + 2 * margine);
    const Punto2D largo = immagine.VersoDestra() * (immagine.Bitmap.width() * immagine.Scala.X + 2 * margine);
    return {origine, origine + alto, origine + alto + largo, origine + largo};
}

Rettangolo IngombroImmagini(bool ancheNascoste)
{
    Rettangolo ingombro;
    // All four corners are included because in a rotated picture any of them may be the extreme
    // one.
    for (const InfoImmagini& immagine : ImmaginiDisegno)
        if (ancheNascoste || !immagine.InVisible)
            for (const Punto2D angolo : CalcolaAngoliImmagine(immagine))
                ingombro.Includi(angolo);
    return ingombro;
}

QString NomeBmp24Bit(const QString& file)
{
    return CambiaEstensione(file, {}) + "_24bit.BMP";
}

bool ConvertiBmp24Bit(const QString& file)
{
    if (!EsisteFile(file)) {
        MostraMessaggio(TraduciFormato("File non trovato: %s !", file));
        return false;
    }
    const Risultato<QImage> figura = Decodifica(file, 0);
    // A failed decoding is turned into an `Esito`, so its reason reaches the same message as a
    // failed write. The list of images is not touched.
    const Esito esito = figura ? ScriviBmp(NomeBmp24Bit(file), *figura) : Esito(figura);
    if (!esito)
        MostraMessaggio(TraduciStringa("Errore nella conversione") + '\n' + esito.Motivo());
    return bool(esito);
}

} // namespace korvine
