#pragma once

// A place of a free-text search (an address hit) with its own position.

#include "client/model/AddressTexts.h"
#include "client/model/Entry.h"
#include "client/model/EntryCoordinate.h"

class AddressEntry : public Entry, public AddressTexts {
public:
    QGeoCoordinate coordinate() const override { return m_coordinate; }
    void setCoordinate(const QGeoCoordinate& coordinate) { m_coordinate = coordinate; }

private:
    QGeoCoordinate m_coordinate = EntryCoordinate::missing();
};
