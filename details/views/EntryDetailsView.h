#pragma once

// The fact rows or the authorisation marks of a details page: an optional header row, then one
// EntryDetailCell per row, stacked at whole-point offsets in a bordered box. GUI thread only; it
// owns its rows.

#include <optional>

#include "details/rows/DetailsDataSource.h"
#include "platform/ui/View.h"

class EntryDetailsView : public ui::View {
    Q_OBJECT

public:
    explicit EntryDetailsView(const QRectF& frame = {});

    const std::optional<DetailsDataSource>& dataSource() const { return m_dataSource; }
    void setDataSource(std::optional<DetailsDataSource> dataSource) { m_dataSource = std::move(dataSource); }
    void reloadData();

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void addHeaderRow(const QString& header);

    std::optional<DetailsDataSource> m_dataSource;
};
