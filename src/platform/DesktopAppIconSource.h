#pragma once

#include "platform/AppIconSource.h"

// Application icons from the icon theme, named by the application's desktop entry.
class DesktopAppIconSource final : public AppIconSource
{
public:
    std::optional<QImage> icon(const QString& appBundle) const override;
};
