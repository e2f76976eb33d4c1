/*
 * Factory for a shared group-title entry holding only its title.
 */
#include "HeaderEntry.h"

std::shared_ptr<HeaderEntry> HeaderEntry::headerEntryWithTitle(const QString& title) {
    auto header = std::make_shared<HeaderEntry>();
    header->headerTitle = title;
    return header;
}
