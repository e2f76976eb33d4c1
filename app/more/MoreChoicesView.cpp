/*
 * Fills a fixed list with one ChoiceCell per displayed choice and turns taps into choice
 * notifications. The cells are built once, in the constructor, in displayedChoices order. A tap
 * reads the choice back from the cell's data, logs its event type, and only then calls the
 * delegate if one is set. makeVersionLabel is a factory the screens use for the label under the
 * list.
 */
#include "MoreChoicesView.h"

#include "app/more/ChoiceCell.h"
#include "app/more/ChoiceHelper.h"
#include "app/style/DesignElements.h"
#include "app/style/FontFactory.h"
#include "client/config/Constants.h"
#include "client/config/Is.h"
#include "client/logging/SharedClientLogger.h"
#include "platform/foundation/Format.h"

namespace {

// In display order; contacts are updated from the more-choices menu on phones only.
QList<int> displayedChoices() {
    QList<int> choices{ChoiceHelper::MarketingContact, ChoiceHelper::ChangeYourInfo, ChoiceHelper::Help,
                       ChoiceHelper::AboutService,     ChoiceHelper::About5775,      ChoiceHelper::Share};
    // UpdateContacts is appended last, and only when Is::iPhone() holds, so other devices show six
    // rows and phones seven.
    if (Is::iPhone())
        choices.append(ChoiceHelper::UpdateContacts);
    return choices;
}

} // namespace

MoreChoicesView::MoreChoicesView(const QRectF& frame)
    : FixedCellListView(frame) {
    std::vector<std::unique_ptr<BaseCell>> cells;
    for (const int choice : displayedChoices())
        cells.emplace_back(ChoiceCell::cellWithChoice(choice, ChoiceHelper::iconNameForValue(choice)));
    setCells(std::move(cells));
}

void MoreChoicesView::baseCellScrollViewDidTapCell(BaseCellScrollView* /*list*/, BaseCell* cell) {
    const int choice = cell->data().toInt();
    // The event is logged before the delegate is called, so it is recorded even with no delegate.
    // A value outside the table logs an empty type.
    SharedClientLogger::logWithType(ChoiceHelper::eventTypeForValue(choice), QStringLiteral(""));
    if (m_delegate)
        m_delegate->onChoiceSelected(choice);
}

ui::Label* MoreChoicesView::makeVersionLabel(const QRectF& frame) {
    auto* label = new ui::Label(frame);
    label->setTextColor(DesignElements::textBlackColor());
    label->setText(foundation::Format::fill(QStringLiteral("Versjon: %@"), {Constants::buildInfo()}));
    label->setTextAlignment(Qt::AlignCenter);
    label->setFont(FontFactory::font_OpenSansRegularWithSize(13));
    label->setBackgroundColor(Qt::transparent);
    return label;
}
