#pragma once

// Receives every event that a ClientEventLogger makes. GUI thread only.

#include "client/logging/ClientEvent.h"

class ClientEventWriter {
public:
    virtual ~ClientEventWriter() = default;

    virtual void writeEvent(const ClientEvent& event) = 0;
    virtual void setEnabled(bool enabled) = 0;
};
