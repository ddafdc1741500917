// The timer of the automatic save.
#pragma once

#include <QTimer>

#include <functional>

namespace korvine {

class SalvataggioAutomatico : public QTimer {
public:
    SalvataggioAutomatico(QObject* padre, std::function<void()> salva);

    /// Arms or stops the timer as the settings now say.
    void Sincronizza();
};

} // namespace korvine
