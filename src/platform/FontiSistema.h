// The host's TrueType fonts, under the names that drawings give them.
#pragma once

#include <QFont>
#include <QString>

#include <optional>
#include <vector>

namespace korvine {

struct FonteSistema {
    QString Nome; ///< The family, in upper case.
    QString File; ///< The path of its regular face; a bare "arial.ttf" when Arial is not installed.
};

/// The scalable families that have an outline font file (.ttf, .otf, or a .ttc collection), sorted by name. "ARIAL" is
/// always among them, so that drawings keep the name on a host that lacks it.
std::vector<FonteSistema> ElencaFamiglieTrueType();

/// The font that draws a family, named in any case. One that is not installed gives a look-alike.
QFont FonteDaNome(const QString& nome);

/// The upper-case family that a font file stands for: an installed file or a usual Windows one, such as ARIAL.TTF.
/// Folder and case are ignored. The family need not be installed. A collection stands for its first face's family.
std::optional<QString> FamigliaDaFileFonte(const QString& file);

/// The upper-case name under which `ElencaFamiglieTrueType` lists an installed family, named by any of its names
/// (those in other languages too), in any case; nothing when no TrueType font of the host bears it.
std::optional<QString> FamigliaInstallata(const QString& nome);

} // namespace korvine
