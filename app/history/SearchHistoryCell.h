#pragma once

// One row of the search-history list: the search text in the app's semibold font.
// GUI thread only; the cell owns its label.

#include <QPointer>

#include "app/lists/BaseCell.h"
#include "platform/ui/Label.h"

class SearchHistoryCell : public BaseCell {
    Q_OBJECT

public:
    static SearchHistoryCell* cellWithText(const QString& text);
    explicit SearchHistoryCell(const QString& text);

    QString text() const { return data().toString(); }
    ui::Label* textLabel() const { return m_textLabel; }

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configure();

    QPointer<ui::Label> m_textLabel;
};
