// List.lst: which files of the medium go where, and what happens to those that are there already.
#pragma once

#include "installer/Destinazione.h"
#include "installer/Supporto.h"

namespace korvine::kitbara {

/// From 10 on, a file that the medium lacks is no fault. Any other number copies nothing.
enum class ModoCopia {
    Elimina = -1,
    Sostituisci = 0,
    SeAssente = 1,
    Chiedi = 2,
    SostituisciConCopia = 3,
    FacoltativoSeAssente = 10,
    FacoltativoSostituisci = 11,
    FacoltativoChiedi = 12,
};

struct FileDaCopiare {
    QString Origine;
    QString Arrivo;
    QString Tipo; ///< Shown while it is copied.
    ModoCopia Modo = ModoCopia::Sostituisci;
    QString Domanda;       ///< Translated.
    bool Proposto = false; ///< The default answer.

    bool Facoltativo() const { return Modo >= ModoCopia::FacoltativoSeAssente; }
    bool ConDomanda() const { return Modo == ModoCopia::Chiedi || Modo == ModoCopia::FacoltativoChiedi; }
};

/// What the list holds for this product, with full paths.
struct ListaCopia {
    QString Built;
    QString ModelloBarre; ///< The toolbars of a first installation.
    QStringList Cartelle;
    std::vector<FileDaCopiare> File;
};

ListaCopia LeggiListaCopia(const Supporto& supporto, const Destinazione& destinazione);

} // namespace korvine::kitbara
