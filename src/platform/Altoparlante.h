// Short sounds, played without waiting for them.
#pragma once

#include <QString>

#include <map>
#include <memory>

class QSoundEffect;

namespace korvine {

/// Belongs to the user-interface thread. Its sounds stop with it.
class Altoparlante {
public:
    Altoparlante();
    ~Altoparlante();

    /// Plays a .wav file; does nothing when there is no such file or no sound device.
    void Suona(const QString& file);

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> m_suoni;
};

} // namespace korvine
