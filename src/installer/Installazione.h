// The install run: folders, files, shortcuts, and the settings that the program finds at its first start.
#pragma once

#include "installer/ListaCopia.h"

#include <functional>

namespace korvine::kitbara {

/// How the run speaks to the user.
struct DialogoInstallazione {
    std::function<void(const QString&)> Avvisa;
    /// A question that "Sì" answers true.
    std::function<bool(const QString&)> Conferma;
    /// For each file, whether to replace the one that is there. Asked at most once, and only in an update.
    std::function<std::vector<bool>(const std::vector<FileDaCopiare>&)> Chiedi;
    std::function<void(const FileDaCopiare&, int percentuale)> AggiornaProgresso;
};

/// Gives what failed, a line each: nothing when the installation is whole. One file that fails does not stop the rest.
QStringList Installa(const Supporto& supporto, const Destinazione& destinazione, const DialogoInstallazione& dialogo);

} // namespace korvine::kitbara
