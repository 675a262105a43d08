// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Autotest.h"

#include "notch/NotchController.h"
#include "notch/PanelWindow.h"
#include "platform/Pasteboard.h"

#include <cstdio>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Drives the panel through a fixed timetable and prints one AUTOTEST line per step. run() queues
// the steps on the clock it was given; each fires on its own, and the label it passes to log() is
// joined there with the panel's state at that moment. No step waits for the one before it, so the
// delays alone keep them in order.
QString stateName(NotchState state)
{
    switch (state) {
    case NotchState::closed:
        return u"closed"_s;
    case NotchState::peek:
        return u"peek"_s;
    case NotchState::open:
        return u"open"_s;
    }
    return {};
}

QString boolText(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

// A status line is one line: a label holding line breaks (the paths of a
// picked file list) has each written as the two characters "\n".
QString oneLine(QString label)
{
    // The pair goes first: replaced one by one, "a\r\nb" would show two breaks instead of one.
    label.replace(u"\r\n"_s, u"\\n"_s);
    for (const char16_t brk : {u'\n', u'\r', u'\v', u'\f', u'\u0085', u'\u2028', u'\u2029'})
        label.replace(QChar(brk), u"\\n"_s);
    return label;
}

} // namespace

Autotest::Autotest(Parts parts) : m_parts(std::move(parts)) {}

void Autotest::run()
{
    // The delays all count from this call, not from the step before: the toggle at 3000 ms and the
    // pick at 4000 ms leave the panel one second to open.
    Clock& clock = m_parts.clock;
    m_steps.push_back(clock.after(2500ms, [this] { log(u"after peek"_s); }));
    m_steps.push_back(clock.after(3000ms, [this] {
        m_parts.notch.toggle();
        log(u"toggle open"_s);
    }));
    m_steps.push_back(clock.after(
        3800ms, [this] { log(u"opened, key="_s + boolText(m_parts.panel.isActive())); }));
    m_steps.push_back(clock.after(4000ms, [this] { pickSecond(); }));
    m_steps.push_back(clock.after(4600ms, [this] {
        log(u"closed, clipboard="_s + m_parts.pasteboard.string().value_or(u"-"_s));
        m_parts.quit();
    }));
}

void Autotest::pickSecond()
{
    // Items count from 0, so this is the second entry.
    const std::optional<ClipItem> second = m_parts.notch.model().visible().item(1);
    // With fewer than two entries there is nothing to pick; the line still comes.
    if (!second) {
        log(u"picked: -"_s);
        return;
    }
    const ClipItem picked = *second;
    if (m_parts.notch.onCopy)
        m_parts.notch.onCopy(picked);
    // Closed before logging, so the line shows the state that close() leaves.
    m_parts.notch.close();
    log(u"picked: "_s + picked.title());
}

void Autotest::log(const QString& label)
{
    const QString line = u"AUTOTEST "_s + oneLine(label) + u" state="_s +
                         stateName(m_parts.notch.model().state()) + u" shown="_s +
                         boolText(m_parts.notch.isShown()) + u" onActiveSpace="_s +
                         boolText(m_parts.panelOnActiveDesktop()) + u" key="_s +
                         boolText(m_parts.panel.isActive()) + u'\n';
    std::fputs(line.toUtf8().constData(), stdout);
    // Into a pipe or a file stdout is buffered in blocks; flushing lets a reader see each line as
    // its step happens.
    std::fflush(stdout);
}
