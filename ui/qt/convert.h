/*
 * Copies the core's colours and UTF-8 text into Qt's own types; every colour comes out opaque.
 */
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "ui/element.h"

namespace ui::qt {

inline QColor ToQColor(ui::Color c) {
    return QColor(c.r, c.g, c.b);
}

inline QString Utf8(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace ui::qt
