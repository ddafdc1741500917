/*
 * Takes the executable's own folder as the medium, ends with a failure code if that is incomplete,
 * and otherwise runs the opening and the main window on one shared Supporto.
 */
#include "installer/ui/FinMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace korvine::kitbara;

    const QApplication applicazione(argc, argv);
    QApplication::setApplicationName(Prodotto::DirInst);
    QApplication::setStyle("Fusion");

    Supporto supporto(QApplication::applicationDirPath());
    if (!supporto.Completo())
        return EXIT_FAILURE;
    supporto.CreaCollegamenti = !QApplication::arguments().contains("/NoCreateShortcut");
    MostraApertura(supporto);
    TFinMain(supporto).exec();
    return EXIT_SUCCESS;
}
