#include "platform/ui/WindowPlacement.h"

#include "platform/core/ScreenFit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace talvo {
namespace {

const char* const FrameSeenProperty = "talvoFrameSeen";

// How much the window manager adds around a top-level window, told by a window already shown (nothing by one that
// is not).
QMargins decorationOf(const QWidget& shown)
{
    const QRect frame = shown.frameGeometry();
    const QRect client = shown.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// The frame a window placed over owner will get: the largest seen around owner, since a maximised owner may have
// lost its side and bottom borders.
QMargins frameOver(QWidget& owner)
{
    NoteFrame(owner);
    return owner.property(FrameSeenProperty).value<QMargins>();
}

} // namespace

QWidget* MainWindow()
{
    QWidget* hidden = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String("frmMain"))
            continue;
        if (widget->isVisible())
            return widget;
        hidden = widget;
    }
    return hidden;
}

void PlaceOverMainWindow(QWidget& window)
{
    if (QWidget* owner = MainWindow(); owner && owner != &window)
        PlaceOver(window, *owner);
}

void NoteFrame(QWidget& window)
{
    const QMargins seen = window.property(FrameSeenProperty).value<QMargins>();
    const QMargins now = decorationOf(window);
    window.setProperty(
        FrameSeenProperty,
        QVariant::fromValue(QMargins(std::max(seen.left(), now.left()), std::max(seen.top(), now.top()),
                                     std::max(seen.right(), now.right()), std::max(seen.bottom(), now.bottom()))));
}

QSize RoomOver(QWidget* owner)
{
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    return screen->availableGeometry().marginsRemoved(owner ? frameOver(*owner) : QMargins()).size();
}

void PlaceOver(QWidget& window, QWidget& owner)
{
    if (window.parentWidget() != &owner) {
        // A dialog or tool window keeps its type. A plain window becomes a dialog: only those the window manager
        // is told to keep in front of their owner, a plain one falls behind it at the owner's first click.
        Qt::WindowFlags flags = window.windowFlags();
        if ((flags & Qt::WindowType_Mask) == Qt::Widget || (flags & Qt::WindowType_Mask) == Qt::Window)
            flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
        window.setParent(&owner, flags);
    }
    if (window.isVisible())
        return;
    // The size the window will open with: a laid-out window first takes the room its contents need.
    if (QLayout* layout = window.layout())
        layout->activate();
    const QMargins frame = frameOver(owner);
    const bool resizable = window.minimumSize() != window.maximumSize();
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        outer = FittedInside(outer, screen->availableGeometry(), resizable);
        // One that may be resized never asks to be larger than the screen either.
        const QSize room = outer.marginsRemoved(frame).size();
        if (resizable && (window.minimumWidth() > room.width() || window.minimumHeight() > room.height()))
            window.setMinimumSize(window.minimumSize().boundedTo(room));
    }
    // Placed by its inner rectangle: the frame of a window not yet on screen is not known, so a frame position
    // could leave its title bar above the screen.
    window.setGeometry(outer.marginsRemoved(frame));
}

void ShowNoMaximiseButton(QWidget& window)
{
    // Customised, or the window system puts every button back.
    const Qt::WindowFlags kept =
        window.windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    window.setWindowFlags(kept | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
}

} // namespace talvo
