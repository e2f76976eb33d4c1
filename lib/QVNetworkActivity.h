#pragma once

// The process-wide count of running asynchronous exchanges, which shows the status bar's
// network-activity indicator while it is above 0. Callable from any thread.

// Counts one exchange; the first shows the indicator.
void QVNetworkActivityBegin();
// Ends one exchange; the count never drops below 0, and reaching 0 hides the indicator.
void QVNetworkActivityEnd();
