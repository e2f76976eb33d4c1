/*
 * Keeps one process-wide table from names to view builders, so loading a name runs its builder for
 * a fresh view each time.
 */
#include "NibRegistry.h"

namespace ui {
namespace {

QHash<QString, NibRegistry::Builder>& builders() {
    // A function-local static is made on first use, so registration from other static initialisers
    // finds it ready.
    static QHash<QString, NibRegistry::Builder> registered;
    return registered;
}

} // namespace

void NibRegistry::registerBuilder(const QString& name, Builder builder) {
    // Registering a name again replaces its builder.
    builders().insert(name, std::move(builder));
}

View* NibRegistry::loadFromNibNamed(const QString& name) {
    const Builder builder = builders().value(name);
    return builder ? builder() : nullptr;
}

} // namespace ui
