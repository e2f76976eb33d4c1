#pragma once

// A named group of person or company entries, as a result list shows them under one title.

#include <memory>

#include <QList>
#include <QString>

#include "client/model/Entry.h"

struct EntryGroup {
    QString name;
    QList<std::shared_ptr<Entry>> entries;
};
