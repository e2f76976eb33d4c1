#pragma once

// Posting work to the GUI thread, from any thread.

#include <functional>

#include <QObject>

namespace foundation {

class MainQueue {
public:
    // Runs fn on the GUI thread after the current event; dropped when the context is gone by then.
    static void async(QObject* context, std::function<void()> fn);
    // Runs fn on the GUI thread after the current event, with the application as context.
    static void async(std::function<void()> fn);
    static bool isMainThread();
};

} // namespace foundation
