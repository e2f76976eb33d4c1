#pragma once

// The outcome of a details fetch, on the GUI thread. A fetch served from the details cache gets
// only the result, at once.

#include <memory>

#include "platform/foundation/Error.h"

#include "client/details/DetailsResult.h"

class DetailsFacadeDelegate {
public:
    virtual ~DetailsFacadeDelegate() = default;

    virtual void startedRetrievingDetails() = 0;
    virtual void successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) = 0;
    virtual void failedWithError(const foundation::Error& error) = 0;
};
