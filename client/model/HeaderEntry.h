#pragma once

// A group title placed between the entries of a result list.

#include <memory>

#include <QString>

#include "client/model/Entry.h"

class HeaderEntry : public Entry {
public:
    static std::shared_ptr<HeaderEntry> headerEntryWithTitle(const QString& title);

    QString headerTitle;
};
