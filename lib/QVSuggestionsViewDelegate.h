#pragma once

// What a suggestion drop-down asks of its owner and tells it. The owner must be a QObject too.

#include <memory>

#include <QRectF>

#include "platform/ui/TableViewCell.h"

class QVSuggestionsItem;
class QVSuggestionsView;

class QVSuggestionsViewDelegate {
public:
    virtual ~QVSuggestionsViewDelegate() = default;
    virtual void suggestionsViewPickedSuggestion(QVSuggestionsView* view,
                                                 const std::shared_ptr<QVSuggestionsItem>& item) = 0;
    // The rectangle the drop-down may fill, in its superview's coordinates.
    virtual QRectF targetFrameForSuggestionsView(QVSuggestionsView* view) = 0;
    virtual void suggestionsViewWillBeginDragging(QVSuggestionsView* /*view*/) {}
    // The accessory of every row.
    virtual ui::TableViewCellAccessory suggestionAccessoryType(QVSuggestionsView* /*view*/) {
        return ui::TableViewCellAccessory::None;
    }
    virtual void
    suggestionsViewPickedSuggestionAccessory(QVSuggestionsView* /*view*/,
                                             const std::shared_ptr<QVSuggestionsItem>& /*item*/) {}
};
