// The texts of a window: a literal is a design text and is translated, a QString is data and is shown as it stands.
#pragma once

#include "platform/Traduttore.h"

#include <QStringList>

namespace korvine {

struct Didascalia : QString {
    Didascalia() = default;
    Didascalia(const char* letterale) : QString(TraduciDizionario(letterale)) {}
    Didascalia(const QString& testo) : QString(testo) {}
};

/// The items of a list, or the headings of a table.
struct Didascalie : QStringList {
    Didascalie() = default;
    Didascalie(std::initializer_list<Didascalia> elenco) : QStringList(elenco.begin(), elenco.end()) {}
    Didascalie(const QStringList& testi) : QStringList(testi) {}
};

} // namespace korvine
