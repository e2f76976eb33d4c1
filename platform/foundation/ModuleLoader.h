#pragma once

// Loads a module of the app's own (a shared library that the build puts beside the program) and looks
// up its entry point, an extern "C" function. The app loads a module on first use, so that a start
// does not pay for loading the large libraries behind it. A loaded module stays loaded until the
// process ends; one that cannot be loaded is logged as a warning. Any thread; keep the result in a
// function-local static, so that the module is loaded once even when threads race for it.

#include <utility>

#include <QString>

namespace foundation {

class ModuleLoader {
public:
    template <typename Function> struct EntryPoint {
        // nullptr when the module or its entry point could not be loaded.
        Function* function = nullptr;
        // Why it could not be loaded; "" when it was.
        QString error;
    };

    template <typename Function>
    static EntryPoint<Function> load(const QString& modulePath, const char* entryPointName) {
        auto [function, error] = loadFunction(modulePath, entryPointName);
        return {reinterpret_cast<Function*>(function), std::move(error)};
    }

private:
    static std::pair<QFunctionPointer, QString> loadFunction(const QString& modulePath, const char* name);
};

} // namespace foundation
