// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/ReadAheadPasteboard.h"
#include "platform/wayland/DataControl.h"

// The Wayland clipboard through data-control: other applications' content is
// read ahead on the DataControl thread; what this program writes is served
// from there, marked as ours so that reading it back is no new copy.
class WaylandPasteboard final : public ReadAheadPasteboard
{
    Q_OBJECT

public:
    explicit WaylandPasteboard(QObject* parent = nullptr);

    void notifyRecordingProblems(std::function<void(const QString& problem)> callback) override
    {
        m_onProblem = std::move(callback);
    }

protected:
    bool watching() const override { return m_watching; }
    bool publishWritten(const Written& written) const override;

private:
    void recordingChanged(bool recording);

    std::function<void(const QString&)> m_onProblem;
    mutable DataControl m_control; // publishing is no change of what this object holds
    bool m_watching = false;
};
