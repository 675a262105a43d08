// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A second X client for the X11 tests.
//   x11_helper offer TYPE=TEXT|TYPE=@FILE ...  owns the clipboard with all those
//                                              targets at once until killed
//   x11_helper window [X Y W H]                shows a focused text field, prints
//                                              its text on every change and "pressed"
//                                              on every click
//   x11_helper droptarget X Y W H              accepts drops, prints "text: ...",
//                                              "url: ...", "gnome: <first line>" and
//                                              "png: <bytes>" for each
//   x11_helper dragsource X Y W H KIND VALUE...  a window that starts a drag when pressed
//                                              and moved: KIND file (VALUE one path or
//                                              more), image (a PNG file, its bytes only)
//                                              or text
//   x11_helper watch                           prints "changed" whenever another
//                                              client takes the clipboard
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int offer(const QStringList& targets)
{
    auto* mime = new QMimeData;
    for (const QString& target : targets) {
        const qsizetype equals = target.indexOf(u'=');
        const QString type = target.left(equals);
        const QString value = target.mid(equals + 1);
        QByteArray bytes = value.toUtf8();
        if (value.startsWith(u'@')) {
            QFile file(value.mid(1));
            if (!file.open(QIODevice::ReadOnly))
                return 2;
            bytes = file.readAll();
        }
        mime->setData(type, bytes);
    }
    QApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
    say("ready");
    return QApplication::exec();
}

// A text field that also reports clicks, to see where clicks land.
class Field final : public QLineEdit
{
protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        say("pressed");
        QLineEdit::mousePressEvent(event);
    }
};

int window(const QStringList& geometry)
{
    Field field;
    field.setWindowTitle(QStringLiteral("Kestrova test window"));
    QObject::connect(&field, &QLineEdit::textChanged,
                     [](const QString& text) { say(text.toUtf8()); });
    field.resize(400, 60);
    if (geometry.size() == 4) { // x y width height, undecorated, for a window under the panel
        field.setWindowFlag(Qt::FramelessWindowHint);
        field.setGeometry(geometry[0].toInt(), geometry[1].toInt(), geometry[2].toInt(),
                          geometry[3].toInt());
    }
    field.show();
    field.activateWindow();
    field.setFocus();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (field.isActiveWindow() && field.hasFocus()) {
            say("ready");
            poll.stop();
        }
    });
    poll.start(50);
    // Whether another window, the panel, took the keyboard.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged,
                     [](QWindow* focused) { say(focused ? "focus back" : "focus lost"); });
    return QApplication::exec();
}

// A window that takes whatever is dropped on it and says what it got.
class DropTarget final : public QWidget
{
protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dragMoveEvent(QDragMoveEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        const QMimeData* dropped = event->mimeData();
        if (dropped->hasText() && !dropped->hasUrls())
            say("text: " + dropped->text().toUtf8());
        for (const QUrl& url : dropped->urls())
            say("url: " + url.toString().toUtf8());
        if (dropped->hasFormat(QStringLiteral("x-special/gnome-copied-files")))
            say("gnome: " +
                dropped->data(QStringLiteral("x-special/gnome-copied-files")).split('\n').first());
        if (dropped->hasFormat(QStringLiteral("image/png")))
            say("png: " + QByteArray::number(dropped->data(QStringLiteral("image/png")).size()));
        event->acceptProposedAction();
    }
};

int dropTarget(const QStringList& geometry)
{
    DropTarget target;
    target.setWindowTitle(QStringLiteral("Kestrova drop target"));
    target.setWindowFlag(Qt::FramelessWindowHint);
    target.setAcceptDrops(true);
    target.setGeometry(geometry.value(0).toInt(), geometry.value(1).toInt(),
                       geometry.value(2).toInt(), geometry.value(3).toInt());
    target.show();
    QTimer::singleShot(300, [] { say("ready"); });
    return QApplication::exec();
}

// A window that drags one thing (or several files) out as soon as the pressed pointer moves.
class DragSource final : public QWidget
{
public:
    DragSource(QString kind, QStringList values)
        : m_kind(std::move(kind)), m_values(std::move(values))
    {
    }

protected:
    void mousePressEvent(QMouseEvent*) override { m_pressed = true; }
    void mouseReleaseEvent(QMouseEvent*) override { m_pressed = false; }
    void mouseMoveEvent(QMouseEvent*) override
    {
        if (!m_pressed)
            return;
        m_pressed = false;
        auto* mime = new QMimeData;
        if (m_kind == u"file") {
            QList<QUrl> urls;
            for (const QString& path : std::as_const(m_values))
                urls.append(QUrl::fromLocalFile(path));
            mime->setUrls(urls);
        } else if (m_kind == u"image") {
            QFile file(m_values.value(0));
            if (file.open(QIODevice::ReadOnly))
                mime->setData(QStringLiteral("image/png"), file.readAll());
        } else {
            mime->setText(m_values.value(0));
        }
        auto* drag = new QDrag(this);
        drag->setMimeData(mime);
        say("dragging");
        const Qt::DropAction action = drag->exec(Qt::CopyAction);
        say(action == Qt::IgnoreAction ? "refused" : "dropped");
    }

private:
    QString m_kind;
    QStringList m_values;
    bool m_pressed = false;
};

int dragSource(const QStringList& args)
{
    DragSource source(args.value(4), args.mid(5));
    source.setWindowTitle(QStringLiteral("Kestrova drag source"));
    source.setWindowFlag(Qt::FramelessWindowHint);
    source.setGeometry(args.value(0).toInt(), args.value(1).toInt(), args.value(2).toInt(),
                       args.value(3).toInt());
    source.show();
    QTimer::singleShot(300, [] { say("ready"); });
    return QApplication::exec();
}

int watch()
{
    QObject::connect(QApplication::clipboard(), &QClipboard::changed, [](QClipboard::Mode mode) {
        if (mode == QClipboard::Clipboard)
            say("changed");
    });
    say("ready");
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestrova-test-window"));
    const QStringList args = QApplication::arguments().mid(1);
    if (args.value(0) == u"offer")
        return offer(args.mid(1));
    if (args.value(0) == u"window")
        return window(args.mid(1));
    if (args.value(0) == u"watch")
        return watch();
    if (args.value(0) == u"droptarget")
        return dropTarget(args.mid(1));
    if (args.value(0) == u"dragsource")
        return dragSource(args.mid(1));
    return 2;
}
