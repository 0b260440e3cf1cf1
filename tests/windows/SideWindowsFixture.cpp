#include "SideWindowsFixture.h"

#include "platform/Application.h"
#include "windows/Unit4.h"

#include <QApplication>
#include <QTest>

void SideWindowsTest::StartRunning(int screenWidth, int screenHeight) {
    StartProgram(screenWidth, screenHeight);
    Application->MainForm()->Show();
    Settle();
}

void SideWindowsTest::ConfirmNames() {
    PressEnter(Form4->Edit1);
    PressEnter(Form4->Edit2);
    Settle();
}

QWidget* FocusedWidget() {
    return QApplication::focusWidget();
}

void TypeCharacters(QWidget* widget, const QString& text) {
    for (const QChar character : text)
        QTest::sendKeyEvent(
            QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void ClearField(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
}
