// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/GlobalHotKeys.h"
#include "platform/KeySynthesizer.h"
#include "platform/Pasteboard.h"
#include "platform/ScreenEnvironment.h"
#include "platform/WindowInput.h"
#include "platform/Workspace.h"

// Stand-ins where no display server is reachable: nothing is ever on the
// clipboard, nothing is in front, nothing can be pasted.
class NullPasteboard final : public Pasteboard
{
public:
    // A constant count means that comparing two readings shows no change, so polling it finds
    // nothing new to read.
    qint64 changeCount() const override { return 0; }
    QStringList types() const override { return {}; }
    QList<QUrl> fileURLs() const override { return {}; }
    // Empty optionals here and in data() say that the content is absent, which an empty string or
    // byte array would not.
    std::optional<QString> string() const override { return std::nullopt; }
    std::optional<QByteArray> data(ImageType) const override { return std::nullopt; }
    bool holdsOwnContent() const override { return false; }
    // The writers drop their arguments, so nothing written can be read back through the getters
    // above.
    void clearContents() override {}
    void setString(const QString&) override {}
    void setData(const QByteArray&, ImageType) override {}
    void writeFileURLs(const QList<QUrl>&) override {}
    void writeURL(const QUrl&) override {}
    // False whatever was set before, because the setters kept nothing to hand over.
    bool publish() override { return false; }
};

class NullWorkspace final : public Workspace
{
public:
    std::optional<RunningApplication> frontmostApplication() const override { return std::nullopt; }
    // The one real value in this class: the program's identity does not depend on a display
    // server.
    QString ownId() const override { return QStringLiteral("kestrova"); }
    // With no window number given out here, activate() has none to be called back with.
    std::optional<quint64> activeWindow() const override { return std::nullopt; }
    void activate(quint64) override {}
};

class NullKeySynthesizer final : public KeySynthesizer
{
public:
    void pressPaste() override {}
    void typeKeys(const QList<KeyStroke>&) override {}
    // Agrees with pressPaste(), which sends no keys; the two must change together.
    bool canPaste() const override { return false; }
    void askForAccessibility() override {}
};

class NullScreenEnvironment final : public ScreenEnvironment
{
public:
    QList<ScreenInfo> screens() const override { return {}; }
    std::optional<ScreenInfo> mainScreen() const override { return std::nullopt; }
    Pointer pointer() const override { return {}; }
    qint64 dragChangeCount() const override { return 0; }
    // The pointer never moves here: there is nothing to poll for.
    bool waitForPointerMotion(std::function<void()>) override { return true; }
    // The callback is dropped and never runs: screens() is empty on every call, so there is no
    // change to report.
    void setOnScreensChanged(std::function<void()>) override {}
};

class NullGlobalHotKeys final : public GlobalHotKeys
{
public:
    std::optional<quint64> grab(Qt::Key, Qt::KeyboardModifiers, quint32) override
    {
        // No registration is handed out, so ungrab() has nothing to release.
        return std::nullopt;
    }
    void ungrab(quint64) override {}
};

class NullWindowInput final : public WindowInput
{
public:
    void setPassesPointerThrough(QWindow*, bool) override {}
    void keepOnAllDesktops(QWindow*) override {}
    void useScreenColormap(QWindow*) override {}
    bool compositorRunning() const override { return false; }
    // True for any window, null included, as the pointer is not looked at.
    bool onCurrentDesktop(QWindow*) const override { return true; }
};
