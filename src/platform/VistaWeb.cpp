#include "platform/VistaWeb.h"

#include <QLibrary>
#include <QWidget>

namespace korvine {

QString ModuloVistaWeb(const QString& cartella)
{
    return cartella + "KorvineMappa.so";
}

QWidget* CreaVistaWeb(const QString& modulo, QWidget* genitore)
{
    using Fabbrica = QWidget* (*)(QWidget*);
    // The library stays loaded to the end: its views may live as long as the program.
    static QLibrary libreria;
    if (!libreria.isLoaded()) {
        libreria.setFileName(modulo);
        if (!libreria.load())
            return nullptr;
    }
    const auto crea = reinterpret_cast<Fabbrica>(libreria.resolve("CreaVistaWeb"));
    return crea ? crea(genitore) : nullptr;
}

void ApriPaginaWeb(QWidget& vista, const QUrl& indirizzo)
{
    vista.setProperty("url", indirizzo);
}

} // namespace korvine
