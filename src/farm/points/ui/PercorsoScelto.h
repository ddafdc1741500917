// Pieces that the panels of the imports and of the export share.
#pragma once

#include "cad/widgets/Modulo.h"

#include <QBoxLayout>

namespace korvine {

/// Shows a folder or a file name that only a dialog changes; a long one does not widen the window.
inline Elemento RigaPercorso(Modulo& modulo, const QString& nome, const Didascalia& etichetta, QString& valore)
{
    return modulo.CampoTesto(nome, etichetta, valore).SolaLettura();
}

/// A button at the foot of a column of its own.
inline Elemento ColonnaInBasso(Modulo& modulo, Elemento pulsante)
{
    auto* colonna = new QVBoxLayout(new QWidget);
    colonna->setContentsMargins({});
    colonna->addWidget(pulsante.Nodo().Corpo, 0, Qt::AlignBottom);
    const Elemento elemento = modulo.Controllo({}, {}, colonna->parentWidget());
    elemento.Nodo().Compatto = true;
    return elemento;
}

} // namespace korvine
