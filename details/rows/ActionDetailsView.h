#pragma once

// The bordered group of action rows of a details page (and of the sharing view): one row view
// per row of its data source, stacked without gaps at the view's width. GUI thread only; it owns
// its row views.

#include <optional>

#include "details/rows/DetailsDataSource.h"
#include "platform/ui/View.h"

class ActionDetailsView : public ui::View {
    Q_OBJECT

public:
    explicit ActionDetailsView(const QRectF& frame = {});

    const std::optional<DetailsDataSource>& dataSource() const { return m_dataSource; }
    void setDataSource(std::optional<DetailsDataSource> dataSource) { m_dataSource = std::move(dataSource); }
    // One row view per row, in order; none without a data source.
    void reloadData();

    // Rows at whole-point offsets; the view as tall as its rows.
    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    std::optional<DetailsDataSource> m_dataSource;
};
