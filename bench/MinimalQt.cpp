// The reference for the start-up figures: the least a Qt Widgets program
// does to put windows of the game's first two sizes on the screen: one as
// wide as the screen and 25 pixels less high, maximized, as the start window
// is, and one of 568 x 210 pixels centred in front of it. Without a window
// manager a maximized window keeps the size it was given, so it is given the
// screen's.
//
// Built a second time with TEXT_IN_WINDOWS, it also puts a line of text in
// each window: the floor for any program that shows text, since the first
// text makes Qt read the system's font configuration and fill its font
// database.

#include <QApplication>
#include <QLabel>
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
#ifdef TEXT_IN_WINDOWS
    QLabel backText("Tarvek", &back);
    backText.move(40, 40);
    backText.show();
    QLabel frontText("Speler 1, vul je naam in:", &front);
    frontText.move(56, 40);
    frontText.show();
#endif
    return QApplication::exec();
}
