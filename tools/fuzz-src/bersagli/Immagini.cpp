// Pictures: a PCX file decoded, and the mosaics and world files that place pictures in the drawing.
#include "cad/raster/Immagini.h"

#include "Bersagli.h"
#include "cad/raster/DisegnoImmagini.h"
#include "cad/raster/Mosaico.h"
#include "platform/DecodificaImmagini.h"
#include "platform/File.h"
#include "platform/TelaImmagine.h"

#include <QtEndian>

namespace korvine::fuzz {
namespace {

void ProvaPcx(QByteArrayView byte)
{
    if (DimensioniPcx(byte).isValid())
        (void)DecodificaPcx(byte);
}

/// A picture of `larghezza` by 2 with `bit` bits in each of `piani` planes, and a palette where one is needed.
QByteArray Pcx(int larghezza, int bit, int piani)
{
    QByteArray testata(128, 0);
    const auto parola = [&](int dove, int valore) { qToLittleEndian<quint16>(quint16(valore), testata.data() + dove); };
    testata[0] = 10;
    testata[1] = 5;
    testata[2] = 1;
    testata[3] = char(bit);
    parola(8, larghezza - 1);
    parola(10, 1);
    testata[65] = char(piani);
    const int passo = (larghezza * bit + 15) / 16 * 2;
    parola(66, passo);
    for (int i = 16; i < 64; ++i)
        testata[i] = char(i * 5);
    QByteArray dati = testata;
    for (int riga = 0; riga < 2; ++riga)
        for (int piano = 0; piano < piani; ++piano) {
            // A run, then single bytes below the marker of a run.
            dati += char(0xC0 | (passo / 2));
            dati += char(0x30 + piano);
            for (int i = passo / 2; i < passo; ++i)
                dati += char((i * 37 + riga) % 0xC0);
        }
    if (bit == 8 && piani == 1) {
        dati += char(12);
        for (int i = 0; i < 768; ++i)
            dati += char(i);
    }
    return dati;
}

std::vector<QByteArray> SemiPcx()
{
    return {Pcx(5, 1, 1), Pcx(7, 1, 4), Pcx(6, 2, 1), Pcx(9, 4, 1), Pcx(4, 8, 1), Pcx(3, 8, 3), Pcx(3, 8, 4)};
}

/// The picture that the mosaics and world files of the seeds place.
QString Figura()
{
    static const QString percorso = [] {
        const QString file = CartellaFuzz() + "figura.png";
        QImage figura(4, 3, QImage::Format_RGB32);
        figura.fill(Qt::darkGreen);
        figura.save(file);
        return file;
    }();
    return percorso;
}

/// Places the pictures, and draws them on a small canvas as the view would.
void DisegnaESvuota()
{
    TelaImmagine tela({64, 48});
    DisegnaImmagini(tela);
    SvuotaListaImmagini();
}

void ProvaMosaico(QByteArrayView byte)
{
    (void)Figura();
    CaricaMosaico(FileIngresso("ingresso.mos", byte));
    DisegnaESvuota();
}

void ProvaWorld(QByteArrayView byte)
{
    CaricaImmagineConWorldFile(FileIngresso("ingresso.pgw", byte), Figura());
    DisegnaESvuota();
}

/// The picture turned and scaled, with the points of each calibration, as this program writes both files.
std::pair<QByteArray, QByteArray> SemiPosati()
{
    ImmaginiDisegno.clear();
    if (!CaricaImmagine(Figura()))
        return {};
    InfoImmagini& immagine = ImmaginiDisegno.back();
    immagine.Origine = {500000, 5000000};
    immagine.Scala = {0.25, 0.5};
    immagine.Rotation = 1.2 * FattoreRotazione;
    immagine.Transparence = 40;
    immagine.NPunti = {{"A", {0, 0}, {500000, 5000000}, 1}, {"B", {4, 3}, {500001, 5000002}, 1}};
    immagine.QuattroPunti = {{{"1", {0, 0}, {500000, 5000000}},
                              {"2", {4, 0}, {500004, 5000000}},
                              {"3", {4, 3}, {500004, 5000003}},
                              {"4", {0, 3}, {500000, 5000003}}}};
    const QString mosaico = CartellaFuzz() + "semi.mos";
    const QString world = CartellaFuzz() + "semi.pgw";
    const bool scritti = SalvaMosaico(mosaico, Omonimi::Conserva) && SalvaWorldFile(world);
    SvuotaListaImmagini();
    if (!scritti)
        return {};
    return {*LeggiFile(mosaico), *LeggiFile(world)};
}

const Bersagli bersagli{
    {.Nome = "pcx", .Prova = ProvaPcx, .Semi = SemiPcx},
    {.Nome = "mosaico", .Prova = ProvaMosaico, .Semi = [] { return std::vector{SemiPosati().first}; }},
    {.Nome = "world",
     .Prova = ProvaWorld,
     .Semi =
         [] {
             // The form of earlier versions too: the scales, the tangent of the angle and the origin.
             return std::vector{SemiPosati().second, QByteArray("0.250000000000\n0.500000000000\n0.0\n-0.500000000000\n"
                                                                "500000.000000000000\n5000000.000000000000\n")};
         }},
};

} // namespace
} // namespace korvine::fuzz
