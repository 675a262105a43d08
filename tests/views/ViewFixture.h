// SPDX-FileCopyrightText: 2026 Kestrova developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NotchFixture.h"
#include "notch/SmartCache.h"
#include "views/Thumbnails.h"
#include "views/ViewContext.h"

// The fixture's stores and model as the views see them.
class ViewFixture : public NotchFixture
{
protected:
    // Uses the fixture's own m_model; the actions are taken by value and moved along.
    ViewContext context(NotchActions actions = NotchActions::inert(), bool staticRender = false)
    {
        return context(m_model, std::move(actions), staticRender);
    }
    // For tests that make their own model. It comes in by reference, so declare it before the
    // views that use the context; history, shelf and settings are still the fixture's.
    ViewContext context(NotchModel& model, NotchActions actions, bool staticRender = false)
    {
        return {.model = model,
                .history = m_store,
                .shelf = m_shelf,
                .actions = std::move(actions),
                .settings = m_settings,
                .smart = SmartCache::shared(),
                .thumbnails = Thumbnails::shared(),
                .staticRender = staticRender};
    }
};
