// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/KeySynthesizer.h"
#include "platform/Pasteboard.h"
#include "platform/Workspace.h"

// An in-memory clipboard. Tests put content on it as another application
// would with `offer`; writes by the program under test land in the same place.
class FakePasteboard final : public Pasteboard
{
public:
    struct Content
    {
        QStringList types = {};
        QList<QUrl> fileURLs = {};
        std::optional<QString> string = {};
        std::optional<QByteArray> png = {};
        std::optional<QByteArray> tiff = {};
        QList<QUrl> urls = {}; // a written web link
    };

    // Another application copies, or with `own` a window of the program itself.
    void offer(Content content, bool own = false)
    {
        m_content = std::move(content);
        m_own = own;
        ++m_count;
    }
    const Content& content() const { return m_content; }
    int reads = 0; // content reads, to check that an unchanged poll reads nothing

    qint64 changeCount() const override { return m_count; }
    QStringList types() const override { return ++mutableReads(), m_content.types; }
    QList<QUrl> fileURLs() const override { return ++mutableReads(), m_content.fileURLs; }
    std::optional<QString> string() const override { return ++mutableReads(), m_content.string; }
    std::optional<QByteArray> data(ImageType type) const override
    {
        ++mutableReads();
        return type == ImageType::png ? m_content.png : m_content.tiff;
    }
    bool holdsOwnContent() const override { return m_own; }
    void clearContents() override
    {
        m_content = {};
        m_own = true;
        ++m_count;
    }
    void setString(const QString& text) override
    {
        m_content.string = text;
        ++m_count;
    }
    void setData(const QByteArray& bytes, ImageType type) override
    {
        (type == ImageType::png ? m_content.png : m_content.tiff) = bytes;
        ++m_count;
    }
    void writeFileURLs(const QList<QUrl>& urls) override
    {
        m_content.fileURLs = urls;
        ++m_count;
    }
    void writeURL(const QUrl& url) override
    {
        m_content.urls = {url};
        ++m_count;
    }
    void markConcealed() override
    {
        m_content.types.append(QStringLiteral("x-kde-passwordManagerHint"));
    }
    bool publish() override { return !refuses; }
    bool refuses = false; // a clipboard another program holds on to

private:
    int& mutableReads() const { return const_cast<FakePasteboard*>(this)->reads; }
    Content m_content;
    bool m_own = false;
    qint64 m_count = 0;
};

class FakeWorkspace final : public Workspace
{
public:
    std::optional<RunningApplication> front;
    std::optional<RunningApplication> frontmostApplication() const override { return front; }
    QString ownId() const override { return QStringLiteral("kestrova"); }
    std::optional<quint64> activeWindow() const override { return active; }
    void activate(quint64 window) override { active = window; }
    std::optional<quint64> active;
};

class FakeKeySynthesizer final : public KeySynthesizer
{
public:
    bool permitted = true;
    int pastes = 0;
    int asked = 0;
    // What reached the window in front, in order: "paste" or a keycode.
    QList<QString> sent;
    void pressPaste() override
    {
        ++pastes;
        sent.append(QStringLiteral("paste"));
    }
    void typeKeys(const QList<KeyStroke>& keys) override
    {
        for (const KeyStroke& key : keys)
            sent.append(QString::number(key.keycode));
    }
    bool canPaste() const override { return permitted; }
    void askForAccessibility() override { ++asked; }
};

#include "platform/ScreenEnvironment.h"

// Screens and a pointer that tests move by hand.
class FakeScreens final : public ScreenEnvironment
{
public:
    QList<ScreenInfo> list;
    QPointF mouse;
    int buttons = 0;
    qint64 dragCount = 0;
    std::optional<ScreenInfo> inUse;
    std::optional<ScreenInfo> screenInUse() const override { return inUse; }

    QList<ScreenInfo> screens() const override { return list; }
    std::optional<ScreenInfo> mainScreen() const override
    {
        return list.isEmpty() ? std::nullopt : std::optional(list.first());
    }
    // Off: the pointer must be polled, as on a server without raw input events.
    bool reportsMotion = false;
    mutable int polls = 0;

    Pointer pointer() const override
    {
        ++polls;
        return {mouse, buttons};
    }
    qint64 dragChangeCount() const override { return dragCount; }
    bool waitForPointerMotion(std::function<void()> callback) override
    {
        if (!reportsMotion)
            return false;
        onMotion = std::move(callback);
        return true;
    }
    void setOnScreensChanged(std::function<void()> callback) override { changed = callback; }
    // Moves the pointer, waking whoever waits for that.
    void move(QPointF to, int held = 0)
    {
        mouse = to;
        buttons = held;
        if (onMotion)
            std::exchange(onMotion, {})();
    }
    std::function<void()> changed;
    std::function<void()> onMotion;
};

// A 1512 x 982 laptop screen with a 32 high top panel: the notch's screen.
inline ScreenInfo notchedScreen()
{
    ScreenInfo screen;
    screen.frame = QRectF(0, 0, 1512, 982);
    screen.visibleFrame = QRectF(0, 32, 1512, 950);
    screen.topInset = 32;
    return screen;
}

// A 1920 x 1080 screen without notch at `x`, with a top panel `menuBar` high.
inline ScreenInfo plainScreen(double x, double menuBar = 25)
{
    ScreenInfo screen;
    screen.frame = QRectF(x, 0, 1920, 1080);
    screen.visibleFrame = QRectF(x, menuBar, 1920, 1080 - menuBar);
    return screen;
}
