/*
 * Runs the tests under a QApplication without a display; the platform variable must be set before
 * that object is built.
 */
#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication applicazione(argc, argv);
    return RUN_ALL_TESTS();
}
