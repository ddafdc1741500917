// A web page inside a window, from a module that is loaded when the first one is asked for.
#pragma once

#include <QUrl>

class QWidget;

namespace korvine {

/// The path of the module beside the program: "KorvineMappa.so" in `cartella`.
QString ModuloVistaWeb(const QString& cartella);

/// A view of web pages, or nullptr when the module is missing or does not load.
QWidget* CreaVistaWeb(const QString& modulo, QWidget* genitore);

/// Sends a view made by `CreaVistaWeb` to the page; a page that fails to load is its own business.
void ApriPaginaWeb(QWidget& vista, const QUrl& indirizzo);

} // namespace korvine
