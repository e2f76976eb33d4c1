#pragma once

// One row of a details list: an optional icon, a title, a value text and what a tap on it does.
// A value type.

#include <functional>

#include <QString>

#include "platform/ui/Image.h"

namespace ui {
class View;
}

struct DetailData {
    // Gets the row view that was tapped; rows that need no view ignore it.
    using Action = std::function<void(ui::View*)>;

    ui::Image icon;
    QString name;
    QString value;
    // Empty for an inert row.
    Action action;
    Qt::Alignment valueAlignment = Qt::AlignRight;
    // The value may wrap onto lines of its own below the title.
    bool canUseNewLine = false;
    // An image shown at the row's left (authorisation marks).
    QString imageUrl;

    static DetailData dataWithIcon(const ui::Image& icon, const QString& name, const QString& value,
                                   Action action) {
        DetailData data;
        data.icon = icon;
        data.name = name;
        data.value = value;
        data.action = std::move(action);
        return data;
    }
};
