#pragma once

// The pins of one map view in the order they were added (later pins lie on top), with lookups
// by group and identity. Shares the pins with their makers. GUI thread only.

#include <QList>
#include <QString>

#include "platform/mapkit/Annotation.h"

namespace mapkit {

class AnnotationCollection {
public:
    // A pin already held stays where it is.
    bool add(const AnnotationPtr& annotation);
    bool remove(const AnnotationPtr& annotation);
    // The pins of the group that were removed.
    QList<AnnotationPtr> removeGroup(const QString& group);

    const QList<AnnotationPtr>& all() const { return m_annotations; }
    QList<AnnotationPtr> inGroup(const QString& group) const;
    // The first pin added with that identity, or nullptr.
    AnnotationPtr find(const QString& identity) const;

private:
    QList<AnnotationPtr> m_annotations;
};

} // namespace mapkit
