/*
 * Provides what the speed cases share: their list, script playing, timing and generated input
 * files. A case builds a script, wraps the steps that count in Misurato and plays it with Recita,
 * or times a function directly with Cronometra. Both ways report times under the same label.
 * Inputs are made once in the shared folder and then reused.
 */
#include "bench-src/Banco.h"

#include "cad/core/Comandi.h"
#include "drive-src/Guida.h"

#include <QElapsedTimer>

#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>

namespace korvine::banco {
namespace {

constexpr int EntitaDisegnoGrande = 200'000;
constexpr int LayerDisegnoGrande = 12;

/// Of each twenty entities: ten lines, six points, a circle, an arc, a text and a polyline.
void ScriviEntita(std::ostream& dxf, int numero, std::mt19937& caso)
{
    // Scales a 32-bit random number to 0..massimo, both ends included.
    const auto fino = [&](double massimo) { return static_cast<double>(caso()) / std::mt19937::max() * massimo; };
    double x = 500'000 + fino(3000);
    double y = 5'000'000 + fino(2000);
    const auto layer = caso() % LayerDisegnoGrande;
    const auto inizia = [&](const char* tipo) -> std::ostream& {
        return dxf << "0\n" << tipo << "\n8\nL" << layer << "\n10\n" << x << "\n20\n" << y << "\n30\n0\n";
    };
    const auto avanza = [&] {
        x += fino(28) - 14;
        y += fino(28) - 14;
    };

    // The remainder picks the type, so the mix does not depend on chance: entity 37 gives 17, an
    // arc.
    const int turno = numero % 20;
    if (turno < 10) {
        inizia("LINE");
        avanza();
        dxf << "11\n" << x << "\n21\n" << y << "\n31\n0\n";
    } else if (turno < 16) {
        inizia("POINT");
    } else if (turno == 16) {
        inizia("CIRCLE") << "40\n" << 1 + fino(9) << '\n';
    } else if (turno == 17) {
        inizia("ARC") << "40\n" << 1 + fino(9) << "\n50\n" << fino(360) << "\n51\n" << fino(360) << '\n';
    } else if (turno == 18) {
        inizia("TEXT") << "40\n2\n1\nP" << numero << '\n';
    } else {
        dxf << "0\nPOLYLINE\n8\nL" << layer << "\n66\n1\n70\n0\n";
        // avanza runs after each vertex, so the six vertices form a random walk with steps of up
        // to 14 m along each axis.
        for (int vertice = 0; vertice < 6; ++vertice, avanza())
            inizia("VERTEX");
        dxf << "0\nSEQEND\n";
    }
}

} // namespace

std::vector<Caso>& ElencoCasi()
{
    // Created at the first call, so the Casi objects of other files can add to it during static
    // initialisation, in whatever order that runs.
    static std::vector<Caso> casi;
    return casi;
}

void Recita(const QString& copione)
{
    std::istringstream passi(copione.toStdString());
    // A failed script ends the process with its own status, so the code after Recita runs only on
    // success.
    if (const int stato = guida::Guida(passi, {}); stato != 0)
        std::exit(stato);
}

QString Misurato(const QString& passi)
{
    // Supplies the newline after passi itself, which is why callers trim a step that already ends
    // with one.
    return "time start\n" + passi + "\ntime " + EtichettaMisura + "\n";
}

void Cronometra(const std::function<void()>& lavoro)
{
    QElapsedTimer orologio;
    orologio.start();
    lavoro();
    // Nanoseconds to milliseconds: 2,500,000 is printed as 2.5.
    std::cout << EtichettaMisura << ' ' << static_cast<double>(orologio.nsecsElapsed()) / 1e6 << std::endl;
}

QString Passo(int id, std::function<void()> lavoro)
{
    // The command is registered while the script is still being put together, so it exists by the
    // time Recita plays the line.
    RegistraComando({.Id = static_cast<Comando>(id), .Avvia = std::move(lavoro)});
    return "command " + QString::number(id) + "\n";
}

QString FileDiLavoro(const QString& nome)
{
    return QDir(qEnvironmentVariable(VariabileCartella)).filePath(nome);
}

QString Ingresso(const QString& nome, const std::function<void(std::ostream&)>& scrivi)
{
    const QString percorso = FileDiLavoro(nome);
    if (!QFile::exists(percorso)) {
        std::ofstream file(percorso.toStdString(), std::ios::binary);
        // Setting the mask throws at once if the file did not open, and later if a write fails.
        file.exceptions(std::ios::failbit | std::ios::badbit);
        scrivi(file);
    }
    return percorso;
}

QString DisegnoGrande(int volte)
{
    return Ingresso(QString("grande%1.dxf").arg(volte), [volte](std::ostream& dxf) {
        // Fixed notation matters: the default six significant digits would round coordinates of
        // seven figures.
        dxf << std::fixed << std::setprecision(3) << "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n";
        for (int layer = 0; layer < LayerDisegnoGrande; ++layer)
            dxf << "0\nLAYER\n2\nL" << layer << "\n70\n0\n62\n" << layer + 1 << "\n6\nCONTINUOUS\n";
        dxf << "0\nENDTAB\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
        // The default seed makes the same drawing in every run, so times can be compared.
        std::mt19937 caso;
        for (int numero = 0; numero < volte * EntitaDisegnoGrande; ++numero)
            ScriviEntita(dxf, numero, caso);
        dxf << "0\nENDSEC\n0\nEOF\n";
    });
}

} // namespace korvine::banco
