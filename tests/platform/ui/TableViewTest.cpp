/*
 * Checks how a table view lays out sections, hands out and reuses cells, and turns touches into
 * selection, accessory and index-title reports. LetterSource serves as both data source and
 * delegate: sections are given as row counts, each row is titled with its section letter and row
 * number, and it counts the cells it has to create because the reuse queue was empty. show()
 * installs a fresh source, then reloads and lays out the table, so cell lookups afterwards find
 * cells only for rows in sight. Taps go through the shared touch router in root coordinates.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TouchRouter.h"

using namespace ui;

namespace {

// Sections of letters, each row titled "<letter><row>"; the row of the accessory button is given.
class LetterSource : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    explicit LetterSource(QList<int> rows)
        : rows(std::move(rows)) {}

    int numberOfSectionsInTableView(TableView*) override { return int(rows.size()); }
    int tableViewNumberOfRowsInSection(TableView*, int section) override { return rows.at(section); }
    TableViewCell* tableViewCellForRowAtIndexPath(TableView* table, const IndexPath& path) override {
        // A cell comes from the reuse queue when one is there; only a new one raises made, which
        // the scrolling test expects to stay at six.
        TableViewCell* cell = table->dequeueReusableCell(QStringLiteral("row"));
        if (!cell) {
            cell = new TableViewCell(TableViewCellStyle::Subtitle, QStringLiteral("row"));
            ++made;
        }
        cell->textLabel()->setText(letter(path.section) + QString::number(path.row));
        // The default accessoryRow {-1, -1} matches no row, so every row shows a disclosure
        // indicator until a test sets it and reloads.
        cell->setAccessoryType(path == accessoryRow ? TableViewCellAccessory::DetailDisclosureButton
                                                    : TableViewCellAccessory::DisclosureIndicator);
        return cell;
    }
    QString tableViewTitleForHeaderInSection(TableView*, int section) override { return letter(section); }
    QStringList sectionIndexTitlesForTableView(TableView*) override {
        QStringList titles;
        for (int section = 0; section < rows.size(); ++section)
            titles.append(letter(section));
        return titles;
    }
    void tableViewDidSelectRowAtIndexPath(TableView*, const IndexPath& path) override {
        selected.append(path);
    }
    void tableViewAccessoryButtonTappedForRowWithIndexPath(TableView*, const IndexPath& path) override {
        accessoryTaps.append(path);
    }

    // Section 0 gives "A", 1 gives "B", and so on.
    static QString letter(int section) { return QString(QChar(u'A' + section)); }

    QList<int> rows;
    IndexPath accessoryRow{-1, -1};
    int made = 0;
    QList<IndexPath> selected;
    QList<IndexPath> accessoryTaps;
};

class TableViewTest : public testing::Test {
protected:
    void show(QList<int> rows) {
        source = std::make_unique<LetterSource>(std::move(rows));
        table->setDataSource(source.get());
        table->setDelegate(source.get());
        root.addSubview(table);
        table->reloadData();
        table->layoutIfNeeded();
    }
    QString textAt(const IndexPath& path) const {
        TableViewCell* cell = table->cellForRowAtIndexPath(path);
        return cell ? cell->textLabel()->text() : QString();
    }

    View root{QRectF(0, 0, 320, 480)};
    TableView* table = new TableView(QRectF(0, 0, 320, 200));
    std::unique_ptr<LetterSource> source;
};

TEST_F(TableViewTest, SectionsStackHeadersAndRowsAndOnlyRowsInSightGetCells) {
    show({3, 2});
    EXPECT_EQ(table->numberOfSections(), 2);
    // Header A takes 0–22 and rows A0–A2 take 44 each up to 154, so header B spans 154–176, B0
    // 176–220 and B1 220–264, which is the content height.
    EXPECT_EQ(table->rectForHeaderInSection(1), QRectF(0, 154, 320, 22));
    EXPECT_EQ(table->rectForRowAtIndexPath({1, 0}), QRectF(0, 176, 320, 44));
    EXPECT_EQ(table->contentSize().height(), 264);
    EXPECT_EQ(table->headerLabelForSection(1)->text(), QStringLiteral("B"));
    EXPECT_EQ(table->visibleCells().size(), 4); // A0..A2 and B0 reach into the 200 points
    EXPECT_EQ(textAt({1, 0}), QStringLiteral("B0"));
    EXPECT_EQ(table->cellForRowAtIndexPath({1, 1}), nullptr);
    // y 230 falls in B1, while y 160 lies in header B and so in no row.
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, 230)), (IndexPath{1, 1}));
    EXPECT_EQ(table->indexPathForRowAtPoint(QPointF(10, 160)), std::nullopt);
}

TEST_F(TableViewTest, ScrollingReusesCellsForTheRowsComingIntoSight) {
    show({100});
    // Row 45 starts at 22 + 45 × 44 = 2002, inside the 2000–2200 view; after the move to 4000, row
    // 91 starts at 4026 and row 45 has left sight, so it has no cell.
    table->setContentOffset(QPointF(0, 2000));
    EXPECT_EQ(textAt({0, 45}), QStringLiteral("A45"));
    table->setContentOffset(QPointF(0, 4000));
    EXPECT_EQ(textAt({0, 91}), QStringLiteral("A91"));
    // Never more cells than rows in sight at once: six rows of 44 points can show in 200.
    EXPECT_EQ(source->made, 6);
    EXPECT_EQ(table->cellForRowAtIndexPath({0, 45}), nullptr);
}

TEST_F(TableViewTest, TappingARowSelectsItAndTheAccessoryButtonReportsItsRow) {
    show({3});
    source->accessoryRow = {0, 1};
    table->reloadData();
    table->layoutIfNeeded();

    // (100, 30) lies in A0, which spans 22–66.
    TouchRouter::shared().tap(&root, QPointF(100, 30));
    EXPECT_EQ(source->selected, (QList<IndexPath>{IndexPath{0, 0}}));
    EXPECT_TRUE(table->cellForRowAtIndexPath({0, 0})->isSelected());
    // Deselecting clears both the cell's selected state and indexPathForSelectedRow.
    table->deselectRowAtIndexPath({0, 0}, true);
    EXPECT_FALSE(table->cellForRowAtIndexPath({0, 0})->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), std::nullopt);

    TableViewCell* cell = table->cellForRowAtIndexPath({0, 1});
    Button* button = cell->detailButton();
    ASSERT_NE(button, nullptr);
    TouchRouter::shared().tap(&root, button->convertRect(button->bounds(), nullptr).center());
    EXPECT_EQ(source->accessoryTaps, (QList<IndexPath>{IndexPath{0, 1}}));
    // The accessory tap goes only to the accessory report; the selection list still holds just A0.
    EXPECT_EQ(source->selected.size(), 1);
}

TEST_F(TableViewTest, TouchingAnIndexTitleScrollsToItsSection) {
    // The frame is set before show(), so layout uses the 100-point height.
    table->setFrame(QRectF(0, 0, 320, 100));
    show({3, 2, 4});
    const qreal sectionC = table->rectForHeaderInSection(2).top();
    // The three titles stand 14 points apart around the middle of the 100-point table.
    TouchRouter::shared().tap(&root, QPointF(313, 50 - 21 + 14 * 1 + 7));
    EXPECT_EQ(table->contentOffset().y(), table->rectForHeaderInSection(1).top());
    // Touching an index title selects no row.
    EXPECT_TRUE(source->selected.isEmpty());
    TouchRouter::shared().tap(&root, QPointF(313, 50 - 21 + 14 * 2 + 7));
    // Header C starts at 154 + 22 + 2 × 44 = 264; qMin caps the expected offset at
    // maximumContentOffset for a last section too low to scroll to the top.
    EXPECT_EQ(table->contentOffset().y(), qMin(sectionC, table->maximumContentOffset().y()));
}

} // namespace
