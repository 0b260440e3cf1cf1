#include "frame/start/Settings.h"
#include "platform/Application.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <gtest/gtest.h>

// Window tests run headless: the offscreen platform unless the caller chose
// one, a private runtime folder, and beeps counted instead of sounded.
int main(int argc, char* argv[]) {
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        static const QByteArray runtimeDir
            = QDir::temp().filePath("tarvek-tests-runtime").toLocal8Bit();
        QDir().mkpath(QString::fromLocal8Bit(runtimeDir));
        QFile::setPermissions(QString::fromLocal8Bit(runtimeDir),
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtimeDir.constData(), 1);
    }
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // Dutch, the game's own language, with Qt's texts in Dutch too.
    UseLanguage("nl");
    Application->Initialize();
    SetBeepPlayer([] {});
    return RUN_ALL_TESTS();
}
