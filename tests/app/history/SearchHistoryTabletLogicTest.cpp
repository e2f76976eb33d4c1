/*
 * Pushes a tablet search screen that owns a SearchHistoryTabletLogic, picks a result type through
 * that logic before any reply has given pins, and reads the map's entry-group pins. Persons and
 * the out-of-range type 7 must show none, while nearby shows only the own-position dot. In every
 * case the logic itself reports no annotations and the screen stays in front.
 */
#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/history/SearchHistoryTabletLogic.h"
#include "app/search/ResultTypeSelectionView.h"
#include "app/search/SearchTabletController.h"
#include "client/history/SearchHistoryFacade.h"
#include "maps/MapEntryAnnotation.h"
#include "maps/MapManager.h"
#include "maps/MapUtils.h"
#include "platform/mapkit/MapView.h"

namespace {

struct SelectionCase {
    const char* name;
    int selectionType;
    bool ownPosition;
};

class SearchHistoryTabletLogicTest : public testing::TestWithParam<SelectionCase> {
protected:
    // Each case runs in a tablet-idiom app.
    RunningApp app{ui::Idiom::Pad};
};

} // namespace

// A list chosen before any reply (or one the reply has no pins for) finds no pins, never a crash.
TEST_P(SearchHistoryTabletLogicTest, AListWithoutPinsShowsNoEntryPins) {
    // A single history text is stored so the screen has history to show.
    SearchHistoryFacade::sharedHistory().add(QStringLiteral("pizza"));
    auto logic = std::make_unique<SearchHistoryTabletLogic>();
    // A raw pointer is kept before the unique_ptr moves into the screen. From then on the screen
    // owns the logic, and the pointer is used only while the screen exists.
    SearchHistoryTabletLogic* history = logic.get();
    auto* screen = new SearchTabletController(std::move(logic));
    app.delegate.pushNewController(screen);
    app.settle();

    history->onResultTypeSelected(GetParam().selectionType);
    app.settle();

    // The nearby list adds the own position's dot to its (here empty) pins.
    QStringList pins;
    // The loop collects the identity of each annotation in the entry group.
    for (const mapkit::AnnotationPtr& pin :
         screen->tabletView()->mapManager()->map()->annotationsInGroup(MapEntryAnnotation::kGroup))
        pins.append(pin->identity());
    const QStringList expected =
        GetParam().ownPosition ? QStringList{MapUtils::ownPositionEntry()->mapId()} : QStringList();
    EXPECT_EQ(pins, expected);
    EXPECT_TRUE(history->mapAnnotations().isEmpty());
    EXPECT_EQ(app.front(), screen);
}

// The value 7 lies past the named list types and must still show no pins.
const SelectionCase kSelections[] = {
    {"persons", ResultTypeSelectionView::kPersons, false},
    {"nearby", ResultTypeSelectionView::kNearby, true},
    {"pastTheLists", 7, false},
};

INSTANTIATE_TEST_SUITE_P(Lists, SearchHistoryTabletLogicTest, testing::ValuesIn(kSelections),
                         [](const auto& info) { return std::string(info.param.name); });
