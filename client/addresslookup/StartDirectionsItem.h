#pragma once

// One address suggestion of the route form: the lookup value, the text shown and put into the
// field when picked, and the position. Shared as the drop-down's items are.

#include <QGeoCoordinate>
#include <QString>

#include "lib/QVSuggestionsItem.h"

class StartDirectionsItem : public QVSuggestionsItem {
public:
    // itemId is null for a suggestion that only carries a text.
    StartDirectionsItem(const QString& itemId, const QString& value)
        : m_itemId(itemId)
        , m_value(value) {}

    QString itemId() const { return m_itemId; }
    void setItemId(const QString& itemId) { m_itemId = itemId; }
    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }
    QGeoCoordinate coordinate() const { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate) { m_coordinate = coordinate; }

    // The suggestion list's text.
    QString suggestionText() const override { return m_value; }

private:
    QString m_itemId;
    QString m_value;
    QGeoCoordinate m_coordinate;
};
