#pragma once

// How the result-list tests read a row back.

#include <QString>

#include "app/ads/AdWrapperCell.h"
#include "app/results/AddressEntryCell.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/HeaderEntryCell.h"
#include "app/results/PersonEntryCell.h"
#include "client/model/HeaderEntry.h"

// What a row shows: "[title]" for a header, "ad", the name or place of an entry.
inline QString describeRow(ui::View* row) {
    if (qobject_cast<AdWrapperCell*>(row))
        return QStringLiteral("ad");
    if (auto* header = qobject_cast<HeaderEntryCell*>(row))
        return QStringLiteral("[%1]").arg(header->headerEntry()->headerTitle);
    if (auto* companyCell = qobject_cast<CompanyEntryCell*>(row))
        return companyCell->companyEntry()->name;
    if (auto* personCell = qobject_cast<PersonEntryCell*>(row))
        return personCell->personEntry()->name;
    if (auto* placeCell = qobject_cast<AddressEntryCell*>(row))
        return placeCell->addressEntry()->displayValue;
    return QStringLiteral("?");
}
