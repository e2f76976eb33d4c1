/*
 * Snapshots the most recent history texts when built, appends a localised delete row on tablets,
 * and makes one cell per text. A tap reaches the delegate either as the delete request, for the
 * tagged last row, or as the row's text. removeHistoryInvoked is static and shared by both history
 * screens: it asks for confirmation, then clears the shared history.
 */
#include "SearchHistoryView.h"

#include <QPointer>

#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include "app/alerts/AlertView.h"
#include "app/history/SearchHistoryCell.h"
#include "client/config/Is.h"
#include "client/history/SearchHistoryFacade.h"

using foundation::Strings;

SearchHistoryView::SearchHistoryView(const QRectF& frame)
    : FixedCellListView(frame)
    , m_allItems(SearchHistoryFacade::sharedHistory().mostRecentItems()) {
    // Must run before makeCells, which tags the last cell as the delete row only when the flag is
    // set.
    if (Is::iPad())
        addDeleteItem();
    setCells(makeCells());
}

void SearchHistoryView::addDeleteItem() {
    // The label also becomes that cell's data; the tag, not the text, marks the row.
    m_allItems.append(Strings::localized("iPadDeleteHistory"));
    m_hasDeleteRow = true;
}

// One cell per row, made once: the list asks for the same cell every time.
std::vector<std::unique_ptr<BaseCell>> SearchHistoryView::makeCells() const {
    std::vector<std::unique_ptr<BaseCell>> cells;
    for (const QString& text : m_allItems)
        cells.emplace_back(SearchHistoryCell::cellWithText(text));
    // The empty check guards back(). The flag is only set together with an appended item, so with
    // the flag set there is always a cell.
    if (m_hasDeleteRow && !cells.empty()) {
        BaseCell* deleteRow = cells.back().get();
        deleteRow->disclosureButton()->setImage(
            ui::Image::named(QStringLiteral("icon_close_blue_circle.png")));
        deleteRow->setTag(kDeleteRowTag);
    }
    return cells;
}

void SearchHistoryView::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    SearchHistoryViewDelegate* delegate = m_delegate.get();
    if (!delegate)
        return;
    // A history text equal to the delete label still counts as a text, because the tag decides.
    if (cell->tag() == kDeleteRowTag)
        delegate->removeSearchHistory();
    else
        delegate->onHistoryTextSelected(cell->data().toString());
}

void SearchHistoryView::removeHistoryInvoked(QObject* context, std::function<void()> popScreen) {
    // Cancel only closes the alert; the clear runs only for the confirm button.
    AlertView::alertViewWithTitle(QString(), Strings::localized("ClearHistoryMessage"),
                                  Strings::localized("Cancel"), Strings::localized("ClearHistoryBtnTitle"),
                                  {},
                                  [guard = QPointer<QObject>(context), popScreen = std::move(popScreen)] {
                                      // The clear happens even when the context is gone. Only the
                                      // pop is skipped, so popScreen never runs on a destroyed
                                      // screen.
                                      SearchHistoryFacade::sharedHistory().clear();
                                      if (guard)
                                          popScreen();
                                  })
        ->show();
}
