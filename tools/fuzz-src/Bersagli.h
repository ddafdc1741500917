// What a fuzz target is written with. Each file of bersagli/ holds a `const Bersagli` and is listed nowhere.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

namespace korvine::fuzz {

struct Bersaglio {
    QString Nome;
    /// Reads one input as the program would. Anything but a crash, a hang or a leak of memory is a pass, `Errore`
    /// included.
    std::function<void(QByteArrayView)> Prova;
    /// Valid inputs, made by the program's own writers or written out here, to start the corpus from.
    std::function<std::vector<QByteArray>()> Semi;
};

std::vector<Bersaglio>& ElencoBersagli();

struct Bersagli {
    Bersagli(std::initializer_list<Bersaglio> bersagli) { ElencoBersagli().insert(ElencoBersagli().end(), bersagli); }
};

/// A folder of the run's own, with a final slash, which the program folder's copy and the inputs share.
QString CartellaFuzz();
/// Writes the input to one file of that folder, under that name, and gives its path.
QString FileIngresso(const QString& nome, QByteArrayView byte);
/// A file that the program ships, read from its folder.
QByteArray FileDistribuito(const QString& nome);

/// The parts of an input that stands for several files, split where `Divisore` stands.
inline constexpr char Divisore[] = "\n@@@@\n";
std::vector<QByteArray> Parti(QByteArrayView byte, int quante);
QByteArray Unisci(const std::vector<QByteArray>& parti);

} // namespace korvine::fuzz
