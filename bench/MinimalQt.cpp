// The reference for the start-up figures: the least a Qt Widgets program
// does to put windows of the game's first two sizes on the screen: one as
// wide as the screen and 25 pixels less high, maximized, as the start window
// is, and one of 568 x 210 pixels centred in front of it. Without a window
// manager a maximized window keeps the size it was given, so it is given the
// screen's.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget back;
    back.setWindowTitle("back");
    back.setGeometry(0, 0, screen.width(), screen.height() - 25);
    back.showMaximized();
    QWidget front;
    front.setWindowTitle("front");
    front.setFixedSize(568, 210);
    front.move(screen.center() - front.rect().center());
    front.show();
    front.activateWindow();
    return QApplication::exec();
}
