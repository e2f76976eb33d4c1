#pragma once

// Something that fetches and shows the details of a directory entry by its result id. GUI thread.

#include <QString>

class DetailLoader {
public:
    virtual ~DetailLoader() = default;
    virtual void retrieveDetailsWithResultId(const QString& resultId) = 0;
};
