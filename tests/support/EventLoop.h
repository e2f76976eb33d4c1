#pragma once

// Runs the event loop until a condition holds or a generous limit passes, for asynchronous
// tests. The limit only guards against a hang; tests never depend on how long a wait takes.

#include <functional>

#include <QObject>

bool processEventsUntil(const std::function<bool()>& condition, int limitMs = 10000);
// Runs the event loop for a short while, to show that something does not happen.
void processEventsFor(int ms);
// Runs the event loop until no HTTP exchange is in flight (the network-activity indicator is off),
// the replies' parsing on the global background queue is done and what that queued for the GUI
// thread has run: by then a reply that was to be dropped, or a request that was not to be sent, would
// have shown.
bool processEventsUntilExchangesEnd();
// Waits until every picture decode under way has ended (see ui::ImageDecoder::decodeInBackground) and
// runs what each handed to the GUI thread.
void finishPictureDecodes();
// Whether every HTTP transfer among the object's children has finished.
bool transfersFinished(const QObject& owner);
