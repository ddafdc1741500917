// The one entry of the map module: a web view, which the caller steers through its "url" property.

#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

extern "C" Q_DECL_EXPORT QWidget* CreaVistaWeb(QWidget* genitore)
{
    // Late, after the application was made: Qt warns twice, harmlessly. Without it Qt 6.4 crashes.
    static const bool pronto = [] {
        QtWebEngineQuick::initialize();
        return true;
    }();
    (void)pronto;
    return new QWebEngineView(genitore);
}
