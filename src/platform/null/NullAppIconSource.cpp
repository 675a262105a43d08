#include "platform/null/NullAppIconSource.h"

std::optional<QImage> NullAppIconSource::icon(const QString&) const
{
    return std::nullopt;
}
