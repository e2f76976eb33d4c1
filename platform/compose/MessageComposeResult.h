#pragma once

// How a text-message composer ended, with the platform's values.

namespace compose {

enum class MessageComposeResult { Cancelled = 0, Sent = 1, Failed = 2 };

} // namespace compose
