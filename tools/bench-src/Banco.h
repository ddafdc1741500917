// What a speed case is written with. Each file of casi/ holds a `const Casi` and is listed nowhere.
#pragma once

#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace korvine::banco {

/// The yardstick: the time that GDAL takes to read the large drawing.
inline constexpr const char* G = "G";

/// At most `Fattore` times the time of the case `Di`; none when that is empty.
struct Obiettivo {
    double Fattore = 1;
    QString Di = {};
};

struct Caso {
    QString Nome;
    /// Runs in a process of its own, and reports one time or more through `Recita` or `Cronometra`.
    std::function<void()> Esegui;
    Obiettivo Tempo = {};
    int MemoriaMB = 0; ///< The most that the process may take; 0 for no target.
    int Processi = 1;  ///< How many times it is run. The result is the median of all the times reported.
};

std::vector<Caso>& ElencoCasi();

struct Casi {
    Casi(std::initializer_list<Caso> casi) { ElencoCasi().insert(ElencoCasi().end(), casi); }
};

/// The start of a line of a case's output that reports a time.
inline constexpr const char* EtichettaMisura = "measure";

/// Plays a tools/drive script in the real window, once in a process. Only steps wrapped in `Misurato` count.
void Recita(const QString& copione);
QString Misurato(const QString& passi);

/// Reports the time of a piece of work that needs no window.
void Cronometra(const std::function<void()>& lavoro);
/// The step that runs `lavoro` inside the window, as a command `id` that the program does not have.
QString Passo(int id, std::function<void()> lavoro);

/// The variable that holds the folder which the cases of one run share.
inline constexpr const char* VariabileCartella = "KORVINE_BENCH";

QString FileDiLavoro(const QString& nome);
/// The path of an input, which `scrivi` makes the first time that a case of the run asks for it.
QString Ingresso(const QString& nome, const std::function<void(std::ostream&)>& scrivi);

/// The DXF of 200,000 entities, or `volte` as many, over 3 by 2 km from (500000, 5000000).
QString DisegnoGrande(int volte = 1);

} // namespace korvine::banco
