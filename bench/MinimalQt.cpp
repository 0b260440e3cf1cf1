// The reference for the start-up figures: the least a Qt Widgets program
// does to put the game's first two windows on the screen, one maximized and
// one of 568 x 210 pixels centred in front of it.

#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget back;
    back.setWindowTitle("back");
    back.showMaximized();
    QWidget front;
    front.setWindowTitle("front");
    front.setFixedSize(568, 210);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    front.move(screen.center() - front.rect().center());
    front.show();
    front.activateWindow();
    return QApplication::exec();
}
