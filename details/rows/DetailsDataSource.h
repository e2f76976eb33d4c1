#pragma once

// One section of rows on a details page or in the sharing view: the rows in display order and an
// optional title shown above them. A value type.

#include <QList>
#include <QString>

#include "DetailData.h"

class DetailsDataSource {
public:
    explicit DetailsDataSource(QList<DetailData> detailsData, QString header = QString())
        : m_detailsData(std::move(detailsData))
        , m_header(std::move(header)) {}

    const QList<DetailData>& detailsData() const { return m_detailsData; }
    // Empty when the section has no title.
    const QString& header() const { return m_header; }

    qsizetype numberOfDetailsData() const { return m_detailsData.size(); }
    // The index is below numberOfDetailsData().
    const DetailData& detailDataAtIndex(qsizetype index) const { return m_detailsData.at(index); }

private:
    QList<DetailData> m_detailsData;
    QString m_header;
};
