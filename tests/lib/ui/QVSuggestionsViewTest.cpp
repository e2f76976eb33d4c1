/*
 * Checks how the suggestions view sizes, scrolls, wraps, hides and reports picks. Owner acts as
 * the delegate: it supplies a fixed target frame of (10, 50, 300, 200) and records every item it
 * is told was picked. items builds a given number of string suggestions. The view must get its
 * delegate before items are set, since showing items without one throws and leaves the view
 * hidden.
 */
#include <gtest/gtest.h>

#include "lib/QVStringSuggestionItem.h"
#include "lib/QVSuggestionsView.h"
#include "platform/foundation/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TouchRouter.h"

namespace {

class Owner : public QObject, public QVSuggestionsViewDelegate {
public:
    void suggestionsViewPickedSuggestion(QVSuggestionsView*,
                                         const std::shared_ptr<QVSuggestionsItem>& item) override {
        picked.append(item);
    }
    // The view takes its origin and width from this rectangle, and its height never goes past 200.
    QRectF targetFrameForSuggestionsView(QVSuggestionsView*) override { return QRectF(10, 50, 300, 200); }

    QList<std::shared_ptr<QVSuggestionsItem>> picked;
};

QVSuggestionsView::Items items(int count) {
    QVSuggestionsView::Items result;
    for (int index = 0; index < count; ++index)
        result.append(QVStringSuggestionItem::itemWithValue(QStringLiteral("Forslag %1").arg(index)));
    return result;
}

struct SizeCase {
    int count;
    QRectF expected;
};

class SuggestionsSizeTest : public testing::TestWithParam<SizeCase> {};

// The height expectations imply 40 points per row: 3 rows give 120, while 10 rows would need 400
// and are cut to the target height of 200.
TEST_P(SuggestionsSizeTest, TheListTakesItsRowsUpToTheTargetHeight) {
    Owner owner;
    QVSuggestionsView view(&owner);
    view.setSuggestionItems(items(GetParam().count));
    EXPECT_EQ(view.frame(), GetParam().expected);
    EXPECT_EQ(view.table()->frame(), QRectF(QPointF(0, 0), GetParam().expected.size()));
    EXPECT_EQ(view.table()->numberOfRowsInSection(0), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Counts, SuggestionsSizeTest,
                         testing::Values(SizeCase{3, {10, 50, 300, 120}}, SizeCase{10, {10, 50, 300, 200}},
                                         SizeCase{0, {}}));

TEST(SuggestionsViewTest, TenItemsScrollInsideTheTarget) {
    Owner owner;
    QVSuggestionsView view(&owner);
    view.setSuggestionItems(items(10));
    view.layoutIfNeeded();
    // Ten rows of 40 make content 400 high inside a 200-high table, so the table can scroll by 400
    // - 200 = 200.
    EXPECT_EQ(view.table()->contentSize().height(), 400);
    EXPECT_EQ(view.table()->maximumContentOffset().y(), 200);
}

// A text too long for one line gets the lines it needs; the list grows by what its rows take.
TEST(SuggestionsViewTest, ARowTakesTheLinesItsTextNeeds) {
    Owner owner;
    QVSuggestionsView view(&owner);
    view.setSuggestionItems(
        {QVStringSuggestionItem::itemWithValue(QStringLiteral("Storgata 1, 0155 Oslo")),
         QVStringSuggestionItem::itemWithValue(
             QStringLiteral("Kunne ikke koble til tjenesten. Sjekk nettverksforbindelsen og prøv igjen."))});
    view.layoutIfNeeded();
    const QRectF shortRow = view.table()->rectForRowAtIndexPath(ui::IndexPath{0, 0});
    const QRectF longRow = view.table()->rectForRowAtIndexPath(ui::IndexPath{0, 1});
    // The short address fits one line and keeps the fixed row height, while the long message grows
    // its row.
    EXPECT_EQ(shortRow.height(), QVSuggestionsView::kRowHeight);
    EXPECT_GT(longRow.height(), QVSuggestionsView::kRowHeight);
    EXPECT_EQ(view.frame().height(), shortRow.height() + longRow.height());

    const ui::Label* text = view.table()->cellForRowAtIndexPath(ui::IndexPath{0, 1})->textLabel();
    EXPECT_GT(text->drawnLines().size(), 1);
    // U+2026 is the horizontal ellipsis, so no drawn line of the long text was cut short.
    EXPECT_FALSE(text->drawnLines().join(QString()).contains(QChar(0x2026)));
}

TEST(SuggestionsViewTest, AnEmptyListHidesTheViewEvenWithADelegate) {
    Owner owner;
    QVSuggestionsView view(&owner);
    view.setSuggestionItems(items(3));
    // Clearing the list hides the view even though a delegate is still set.
    view.setSuggestionItems({});
    EXPECT_EQ(view.frame(), QRectF());
}

TEST(SuggestionsViewTest, ShowingItemsWithoutADelegateThrows) {
    QVSuggestionsView view;
    try {
        view.setSuggestionItems(items(2));
        FAIL() << "no exception";
    } catch (const foundation::Exception& exception) {
        EXPECT_EQ(exception.name(), QStringLiteral("QVSuggestionsViewNoDelegate"));
        EXPECT_EQ(exception.reason(), QStringLiteral("Delegate needs to be set before being displayed."));
    }
    // The failed call leaves the frame empty, so nothing is shown half-configured.
    EXPECT_EQ(view.frame(), QRectF());
}

TEST(SuggestionsViewTest, TappingARowReportsTheItemItself) {
    Owner owner;
    ui::View root(QRectF(0, 0, 320, 480));
    auto* view = new QVSuggestionsView(&owner);
    root.addSubview(view);
    const QVSuggestionsView::Items shown = items(3);
    view->setSuggestionItems(shown);
    root.layoutIfNeeded();

    // The view's top is at y 50 and each row is 40 high, so 50 + 40 + 20 lands in the middle of
    // the second row, index 1.
    ui::TouchRouter::shared().tap(&root, QPointF(100, 50 + 40 + 20));
    ASSERT_EQ(owner.picked.size(), 1);
    // The delegate receives the very shared_ptr that was passed in, not a copy of the item.
    EXPECT_EQ(owner.picked.first(), shown.at(1));
    // The row's selection is cleared once the pick has been reported.
    EXPECT_EQ(view->table()->indexPathForSelectedRow(), std::nullopt);
}

} // namespace
