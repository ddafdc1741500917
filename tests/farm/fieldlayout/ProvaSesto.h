// The fixture of the planting tools: a job whose outline is a square, or any ring, near (500000, 5000000).
#pragma once

#include "cad/core/Database.h"
#include "geometry/Poligono.h"
#include "support/ProvaLavoro.h"

#include <QCryptographicHash>

namespace korvine {

inline Punto2D Utm(double est, double nord)
{
    return {500000 + est, 5000000 + nord};
}

/// The ring through these corners.
inline CPolig Anello(const std::vector<Punto2D>& vertici)
{
    CPolig anello;
    for (const Punto2D v : vertici)
        anello.AggiungiVertice(ConQuota(v, 0));
    anello.Normalizza();
    return anello;
}

/// The start of the SHA-256 of a file, where a test holds its bytes; `senzaData` leaves out a table's date.
inline std::string ImprontaFile(const QString& file, bool senzaData = false)
{
    QFile letto(file);
    EXPECT_TRUE(letto.open(QIODevice::ReadOnly)) << file.toStdString();
    QByteArray byte = letto.readAll();
    if (senzaData)
        byte.replace(1, 3, QByteArray(3, 0));
    return QCryptographicHash::hash(byte, QCryptographicHash::Sha256).toHex().left(16).toStdString();
}

inline Punto2D Ruota(Punto2D v, double angolo)
{
    return {v.X * std::cos(angolo) - v.Y * std::sin(angolo), v.X * std::sin(angolo) + v.Y * std::cos(angolo)};
}

class ProvaSesto : public ProvaLavoro {
protected:
    /// `lato` metres, its south-west corner at `angolo`, turned by `gradi` about it; it runs counter-clockwise.
    static std::vector<Punto2D> Quadrato(double lato, Punto2D angolo = Utm(0, 0), double gradi = 0)
    {
        std::vector<Punto2D> anello;
        for (const Punto2D spigolo : {Punto2D{0, 0}, {lato, 0}, {lato, lato}, {0, lato}})
            anello.push_back(angolo + Ruota(spigolo, gradi * PiGreco / 180));
        return anello;
    }

    /// Surveyed points "C1"... and the outline through them.
    static void Contorno(const std::vector<Punto2D>& anello)
    {
        std::vector<PuntoLavoro> punti;
        std::vector<SegmentoLavoro> lati;
        for (std::size_t i = 0; i < anello.size(); ++i) {
            const QString nome = "C" + QString::number(i + 1);
            punti.push_back({.Nome = nome, .Posizione = ConQuota(anello[i], 0)});
            const VerticeLavoro da{nome, ConQuota(anello[i], 0)};
            const std::size_t j = (i + 1) % anello.size();
            lati.push_back({.A = da, .B = {"C" + QString::number(j + 1), ConQuota(anello[j], 0)}});
        }
        AggiungiPunti(punti);
        Esigi(ContorniDelLavoro().Aggiungi(lati));
    }

    static std::vector<PuntoLavoro> PuntiDelGruppo(GruppoPunto gruppo)
    {
        std::vector<PuntoLavoro> scelti;
        for (const PuntoLavoro& punto : PuntiDelLavoro().LeggiOAvvisa())
            if (punto.Gruppo == gruppo)
                scelti.push_back(punto);
        return scelti;
    }

    static int ContaSu(const QString& layer, Genere genere)
    {
        int numero = 0;
        for (const Entita entita : EntitaDi(Database.ListaEntita))
            numero += entita->TipoEntita == genere && Database.ListaLayer[entita->IndiceLayer].Nome == layer;
        return numero;
    }
};

} // namespace korvine
