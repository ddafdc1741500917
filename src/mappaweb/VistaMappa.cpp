// The one entry of the map module: a web view, which the caller steers through its "url" property.

#include <QWebEngineView>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

extern "C" Q_DECL_EXPORT QWidget* CreaVistaWeb(QWidget* genitore)
{
    // Late, after the application was made: Qt warns twice, harmlessly. Without it Qt 6.4 crashes.
    static const bool pronto = [] {
        // The engine refuses to run as root inside its sandbox, and would take the program down.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        QtWebEngineQuick::initialize();
        return true;
    }();
    (void)pronto;
    return new QWebEngineView(genitore);
}
