#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "window/qt/application_setup.h"

// Starts a GUI test the way the program starts, headless unless a platform is chosen, with a
// runtime folder of its own so runs never share state.
#define TAMVELO_GUI_TEST_MAIN(TestClass)                         \
  int main(int argc, char* argv[]) {                             \
    tamvelo::PreventSessionBusAutolaunch();                      \
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {         \
      qputenv("QT_QPA_PLATFORM", "offscreen");                   \
    }                                                            \
    QTemporaryDir runtimeDir;                                    \
    qputenv("XDG_RUNTIME_DIR", runtimeDir.path().toLocal8Bit()); \
    QApplication application(argc, argv);                        \
    tamvelo::SetUpApplication(application);                      \
    TestClass test;                                              \
    return QTest::qExec(&test, argc, argv);                      \
  }
