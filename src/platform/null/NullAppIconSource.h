#pragma once

#include "platform/AppIconSource.h"

// Knows no applications.
class NullAppIconSource final : public AppIconSource
{
public:
    std::optional<QImage> icon(const QString& appBundle) const override;
};
