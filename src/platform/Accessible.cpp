#include "platform/Accessible.h"

#include "platform/Form.h"
#include "platform/qt/QtAccessible.h"
#include "platform/qt/Widgets.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>
#include <vector>

namespace {

constexpr const char* DialogProperty = "tarvekDialog";
constexpr const char* ReportedUnavailableProperty = "tarvekReportedUnavailable";

// An invisible child of a window that holds one sentence. It is never
// drawn; to a screen reader it is a notification that appears with its
// sentence. Each sentence gets one of its own: a screen reader keeps what it
// has read of an object, so a notification whose text changed would be
// read with its first text again.
class TAnnouncer final : public QWidget {
public:
    TAnnouncer(QWidget& window, const QString& text) : QWidget(&window), Text(text) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
    const QString Text;
};

// The last few sentences stay readable for a screen reader that takes them
// up late; older ones go.
constexpr int SentencesKept = 4;

class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(TAnnouncer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) { }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<TAnnouncer*>(widget())->Text : QString();
    }
    // Showing to a screen reader, though nothing is drawn.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

bool WindowTakesInput(const QWidget& widget) {
    const TForm* form = FormOf(widget.window());
    return !form || form->AcceptsInput();
}

// A window is read by its title, without the space the titles start with.
class WindowAccessible final : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window,
            window->property(DialogProperty).toBool() ? QAccessible::Dialog : QAccessible::Window) {
    }
    QString text(QAccessible::Text t) const override {
        return QAccessibleWidget::text(t).trimmed();
    }
};

// Qt's own button, plus: unavailable while its window takes no input, as
// clicks and keys then do not reach it.
class ButtonAccessible final : public QAccessibleWidget {
public:
    explicit ButtonAccessible(QPushButton* button)
        : QAccessibleWidget(button, QAccessible::Button) { }
    QPushButton* Button() const { return static_cast<QPushButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? QString(Button()->text()).remove(QLatin1Char('&')) : name;
        }
        case QAccessible::Accelerator: {
            const QKeySequence key = QKeySequence::mnemonic(Button()->text());
            return key.isEmpty() ? QString() : key.toString(QKeySequence::NativeText);
        }
        default:
            return QAccessibleWidget::text(t);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.disabled = s.disabled || !WindowTakesInput(*widget());
        s.defaultButton = Button()->isDefault();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (widget()->isEnabled() && WindowTakesInput(*widget()))
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString& action) override {
        if (action == pressAction() && widget()->isEnabled() && WindowTakesInput(*widget()))
            Button()->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* GameFactory(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* announcer = dynamic_cast<TAnnouncer*>(object))
        return new AnnouncerAccessible(announcer);
    auto* widget = static_cast<QWidget*>(object);
    if (FormOf(widget))
        return new WindowAccessible(widget);
    // The peers are asked, not their controls: a widget may be asked for
    // while its control is still being made.
    const auto* peer = dynamic_cast<const TControl::Peer*>(widget);
    if (!peer)
        return nullptr;
    if (auto* button = qobject_cast<QPushButton*>(widget))
        return new ButtonAccessible(button);
    // Drawn pictures; each carries its own name.
    if (peer->Picture())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(GameFactory);
}

void MarkAsDialog(TForm& window) {
    WidgetOf(window).setProperty(DialogProperty, true);
}

void Announce(TForm& window, const std::string& text) {
    // Nobody to tell: Qt's accessibility is off until a screen reader asks.
    if (!QAccessible::isActive())
        return;
    std::vector<TAnnouncer*> earlier;
    QWidget& widget = WidgetOf(window);
    for (QObject* child : widget.children())
        if (auto* announcer = dynamic_cast<TAnnouncer*>(child))
            earlier.push_back(announcer);
    for (std::size_t i = 0; i + SentencesKept <= earlier.size(); ++i)
        delete earlier[i];
    auto* announcer = new TAnnouncer(widget, QString::fromStdString(text));
    QAccessibleEvent created(announcer, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
    QAccessibleEvent shown(announcer, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ReportInputAcceptance() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!FormOf(window))
            continue;
        const bool takesInput = WindowTakesInput(*window);
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const bool unavailable = !takesInput;
            if (button->property(ReportedUnavailableProperty).toBool() == unavailable)
                continue;
            button->setProperty(ReportedUnavailableProperty, unavailable);
            QAccessible::State changed;
            changed.disabled = true;
            QAccessibleStateChangeEvent event(button, changed);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void RenewBeforeShowing(QWidget& control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* old = QAccessible::queryAccessibleInterface(&control);
    if (!old)
        return;
    QAccessibleEvent gone(&control, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
}

void ReportShown(QWidget& control) {
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent created(&control, QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
}

namespace {
// The window's controls that show with it, the notifications left out.
std::vector<QWidget*> ShownControls(QWidget& window) {
    std::vector<QWidget*> shown;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isHidden() && !dynamic_cast<TAnnouncer*>(child))
            shown.push_back(child);
    return shown;
}
} // namespace

void RenewControlsBeforeShowing(QWidget& window) {
    if (!QAccessible::isActive())
        return;
    for (QWidget* control : ShownControls(window))
        RenewBeforeShowing(*control);
}

void ReportControlsShown(QWidget& window) {
    if (!QAccessible::isActive())
        return;
    for (QWidget* control : ShownControls(window))
        ReportShown(*control);
}
