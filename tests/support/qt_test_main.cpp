// Test entry for Qt-based test executables: a Qt application object exists
// for the whole run (a widget application where the test links Qt Widgets).
#include "TestSupport.h"

#include <gtest/gtest.h>

#ifdef MBNQ_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    testsupport::awaitOtherThreadsAtExit();
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
