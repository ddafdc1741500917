#include "cad/core/Traduzioni.h"
#include "shell/FinPrincipale.h"

#include <QApplication>

int main(int argc, char** argv)
{
    using namespace korvine;

    const QApplication applicazione(argc, argv);
    CaricaTraduzioni(QApplication::applicationDirPath());

    FinPrincipale finestra;
    finestra.showMaximized();
    return QApplication::exec();
}
