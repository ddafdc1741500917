/*
 * Plays short sounds, keeping one effect per requested name so that repeats reuse it.
 */
#include "platform/Altoparlante.h"

#include "platform/Percorsi.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>

namespace korvine {

// Defined here because the header only forward-declares QSoundEffect, which unique_ptr needs
// complete to destroy.
Altoparlante::Altoparlante() = default;
Altoparlante::~Altoparlante() = default;

void Altoparlante::Suona(const QString& file)
{
    if (!EsisteFile(file) || QMediaDevices::defaultAudioOutput().isNull())
        return;
    std::unique_ptr<QSoundEffect>& suono = m_suoni[file];
    if (!suono) {
        suono = std::make_unique<QSoundEffect>();
        suono->setSource(QUrl::fromLocalFile(RisolviPercorso(file)));
    }
    suono->play();
}

} // namespace korvine
