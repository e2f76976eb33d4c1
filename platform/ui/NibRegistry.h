#pragma once

// Stands in for interface files: views built in code, registered under the file's name and
// made again on every load. GUI thread only.

#include <functional>

#include <QHash>
#include <QString>

namespace ui {

class View;

class NibRegistry {
public:
    using Builder = std::function<View*()>;

    static void registerBuilder(const QString& name, Builder builder);
    // A new view from the builder of that name (the caller owns it), or nullptr when none is registered.
    static View* loadFromNibNamed(const QString& name);
};

} // namespace ui
