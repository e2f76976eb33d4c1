#pragma once

// One suggestion of a drop-down: anything that gives the text shown in its row. Items are shared
// (std::shared_ptr), so the one picked is reported as the very object that was shown.

#include <QString>

class QVSuggestionsItem {
public:
    virtual ~QVSuggestionsItem() = default;
    virtual QString suggestionText() const = 0;
};
