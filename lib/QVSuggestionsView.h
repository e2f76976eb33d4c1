#pragma once

// The list of suggestions that drops down under a text field: 40-point rows in a table (taller
// where a text takes more than one line, so every text shows whole), sized to the frame its
// delegate gives (no taller than its rows), hidden (a zero frame) while it has no items; it
// reports the item the user picks. Showing items needs a delegate. While it shows, it takes the
// keys of the text field that edits: Down and Up move the highlight over the rows, Return picks
// the highlighted row (with none, the field gets the key), Escape closes the list, and Tab closes
// it and moves on. GUI thread only; the delegate is not owned.

#include <memory>

#include <QList>

#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

#include "QVSuggestionsItem.h"
#include "QVSuggestionsViewDelegate.h"

class QVSuggestionsView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
    Q_OBJECT

public:
    using Items = QList<std::shared_ptr<QVSuggestionsItem>>;
    // The height of a row whose text takes one line, and the least of any row.
    static constexpr qreal kRowHeight = 40;

    // As made from an interface file: the delegate is connected afterwards.
    QVSuggestionsView();
    explicit QVSuggestionsView(QVSuggestionsViewDelegate* delegate);

    // Shows the items; an empty list hides the view. Throws foundation::Exception
    // "QVSuggestionsViewNoDelegate" when no delegate is set.
    void setSuggestionItems(const Items& items);
    const Items& items() const { return m_items; }
    ui::TableView* table() const { return m_table; }
    QVSuggestionsViewDelegate* delegate() const { return m_delegate.get(); }
    // Throws as above for a delegate that is not a QObject.
    void setDelegate(QVSuggestionsViewDelegate* delegate);

    void setFrame(const QRectF& frame) override;

    int tableViewNumberOfRowsInSection(ui::TableView* tableView, int section) override;
    ui::TableViewCell* tableViewCellForRowAtIndexPath(ui::TableView* tableView,
                                                      const ui::IndexPath& indexPath) override;
    qreal tableViewHeightForRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;
    void tableViewDidSelectRowAtIndexPath(ui::TableView* tableView, const ui::IndexPath& indexPath) override;
    void tableViewAccessoryButtonTappedForRowWithIndexPath(ui::TableView* tableView,
                                                           const ui::IndexPath& indexPath) override;
    void scrollViewWillBeginDragging(ui::ScrollView* scrollView) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configureTable();
    void adjustSize();
    // The rows' heights for a list of that width.
    void measureRows(qreal width);
    void assertDelegate() const;
    void takeKeysOf(ui::TextField* field);
    // Whether the key was the list's.
    bool handleKey(int key);
    // -1 highlights none.
    void highlightRow(int row);
    void scrollRowIntoView(int row);
    static ui::TableViewCell* createCellWithReuseIdentifier(const QString& identifier);
    void showItemInCell(int row, ui::TableViewCell* cell);

    Items m_items;
    QList<qreal> m_rowHeights;
    // Laid out with each item in turn to measure its row; never shown.
    std::unique_ptr<ui::TableViewCell> m_measuringCell;
    ui::TableView* m_table = nullptr;
    ui::WeakDelegate<QVSuggestionsViewDelegate> m_delegate;
    QPointer<ui::TextField> m_keySource;
};
