/*
 * Keeps a map view's pins in one list in the order they were added, refusing null and any pin
 * already held, so each pin appears once. The group and identity lookups scan the whole list, and
 * removeGroup returns the pins it took out so the caller can undo its per-pin wiring.
 */
#include "AnnotationCollection.h"

#include <algorithm>

namespace mapkit {

bool AnnotationCollection::add(const AnnotationPtr& annotation) {
    // contains compares the pointers, so two distinct pins with equal content are both kept.
    if (!annotation || m_annotations.contains(annotation)) {
        return false;
    }
    m_annotations.append(annotation);
    return true;
}

bool AnnotationCollection::remove(const AnnotationPtr& annotation) {
    return m_annotations.removeOne(annotation);
}

QList<AnnotationPtr> AnnotationCollection::removeGroup(const QString& group) {
    // Collected before removal, because nothing is left to collect once removeIf has run.
    const QList<AnnotationPtr> removed = inGroup(group);
    m_annotations.removeIf(
        [&group](const AnnotationPtr& annotation) { return annotation->group() == group; });
    return removed;
}

QList<AnnotationPtr> AnnotationCollection::inGroup(const QString& group) const {
    QList<AnnotationPtr> members;
    std::copy_if(m_annotations.cbegin(), m_annotations.cend(), std::back_inserter(members),
                 [&group](const AnnotationPtr& annotation) { return annotation->group() == group; });
    return members;
}

AnnotationPtr AnnotationCollection::find(const QString& identity) const {
    const auto found = std::find_if(
        m_annotations.cbegin(), m_annotations.cend(),
        [&identity](const AnnotationPtr& annotation) { return annotation->identity() == identity; });
    return found == m_annotations.cend() ? nullptr : *found;
}

} // namespace mapkit
