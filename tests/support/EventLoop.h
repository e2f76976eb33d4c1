#pragma once

// Runs the event loop until a condition holds or a generous limit passes, for asynchronous
// tests. The limit only guards against a hang; tests never depend on how long a wait takes.

#include <functional>

bool processEventsUntil(const std::function<bool()>& condition, int limitMs = 10000);
// Runs the event loop for a short while, to show that something does not happen.
void processEventsFor(int ms);
