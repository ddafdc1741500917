// Redrawing over a very large turned picture, and rectifying a photograph.
#include "cad/raster/Immagini.h"

#include "bench-src/Banco.h"
#include "cad/core/Vista.h"
#include "cad/raster/DisegnoImmagini.h"
#include "platform/TelaImmagine.h"

namespace korvine::banco {
namespace {

QImage Fotografia(QSize lati)
{
    QImage figura(lati, QImage::Format_RGB32);
    figura.fill(Qt::darkGreen);
    return figura;
}

void Ridisegna(double scala)
{
    // Four bytes a pixel make this picture 400 MB. It must be in place before the next line, which
    // centres the view on the pictures' extents.
    ImmaginiDisegno = {{.Bitmap = Fotografia({10000, 10000}), .Origine = {500000, 5000000}, .Rotation = 21000}};
    // The view's origin is the centre less half a screen: at scala 13 that is 12,480 by 7,020
    // drawing units.
    Vista = {{scala, IngombroImmagini(true).Centro() - Punto2D{960, 540} * scala}, 1920, 1080};
    TelaImmagine tela({1920, 1080});
    for (int volta = 0; volta < 5; ++volta)
        Cronometra([&] { DisegnaImmagini(tela); });
}

void Rettifica()
{
    const QString file = FileDiLavoro("foto.bmp");
    Fotografia({4000, 3000}).save(file);
    // Everything up to CBRitaglia is set-up; only the press on BtCreaImg is timed.
    Recita("command 98\nfile " + file +
           "\npress CalibraProiettiva\nset GP 1,2=4000\nset GP 2,1=2900\nset GP 2,2=3800\nset GP 3,1=3000\n"
           "press BtLxH\nset Edit1 400\nset Edit2 300\npress Ok\nset CBRitaglia 1\n" +
           Misurato("press BtCreaImg") + "press Ok\n");
}

// The scales make the 1920-pixel screen span 24,960, 9,600 and 19.2 units, from the picture seen
// whole to a tiny part of it.
const Casi casi{
    {.Nome = "image-whole", .Esegui = [] { Ridisegna(13); }, .Tempo = {1.0 / 25, G}},
    {.Nome = "image-filling", .Esegui = [] { Ridisegna(5); }, .Tempo = {1.0 / 25, G}},
    {.Nome = "image-close", .Esegui = [] { Ridisegna(0.01); }, .Tempo = {1.0 / 25, G}},
    {.Nome = "image-rectify", .Esegui = Rettifica, .Tempo = {0.5, G}},
};

} // namespace
} // namespace korvine::banco
