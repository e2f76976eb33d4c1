/*
 * Loads a library and resolves one symbol in it, returning either the function or the library's
 * error text.
 */
#include "ModuleLoader.h"

#include <QLibrary>

namespace foundation {

std::pair<QFunctionPointer, QString> ModuleLoader::loadFunction(const QString& modulePath, const char* name) {
    QLibrary library(modulePath);
    const QFunctionPointer function = library.load() ? library.resolve(name) : nullptr;
    if (function)
        return {function, QString()};
    qWarning("Module not loaded: %s", qUtf8Printable(library.errorString()));
    return {nullptr, library.errorString()};
}

} // namespace foundation
