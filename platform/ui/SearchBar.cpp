/*
 * Builds the bar from a text field, a cancel button and a segmented scope bar, and passes their
 * events on to the bar's delegate. The field's questions arrive through the TextFieldDelegate
 * overrides; text changes, cancel taps and scope changes arrive through control targets. Layout
 * puts the field and cancel button in the first row and the scope bar in a second row, which
 * sizeThatFits counts only while it is shown.
 */
#include "SearchBar.h"

#include "Animation.h"
#include "Button.h"
#include "SegmentedControl.h"

namespace ui {
namespace {

constexpr qreal kBarMargin = 8;
constexpr qreal kFieldHeight = 28;
constexpr qreal kCancelButtonWidth = 64;
constexpr qreal kScopeBarHeight = 29;
const QColor kDefaultBarTint(201, 201, 206);

} // namespace

SearchBar::SearchBar(const QRectF& frame)
    : View(frame)
    , m_searchField(new TextField)
    , m_cancelButton(new Button)
    , m_scopeBar(new SegmentedControl) {
    setBackgroundColor(kDefaultBarTint);
    m_searchField->setBackgroundColor(Qt::white);
    m_searchField->setCornerRadius(5);
    m_searchField->setClearButtonMode(TextField::ClearButtonMode::WhileEditing);
    m_searchField->setDelegate(this);
    // Passes the bar's current text with each EditingChanged event.
    m_searchField->addTarget(Control::Event::EditingChanged, this, [this] {
        if (m_delegate)
            m_delegate->searchBarTextDidChange(this, text());
    });
    addSubview(m_searchField);

    m_cancelButton->setTitle(kCancelTitle);
    m_cancelButton->setHidden(true);
    m_cancelButton->addTarget(Control::Event::TouchUpInside, this, [this] {
        if (m_delegate)
            m_delegate->searchBarCancelButtonClicked(this);
    });
    addSubview(m_cancelButton);

    m_scopeBar->setHidden(true);
    m_scopeBar->addTarget(Control::Event::ValueChanged, this, [this] {
        if (m_delegate)
            m_delegate->searchBarSelectedScopeButtonIndexDidChange(this, selectedScopeButtonIndex());
    });
    addSubview(m_scopeBar);
    // Gives the cancel button's title the scope bar's default tint, so the two start out matching.
    setTintColor(m_scopeBar->tintColor());
}

QStringList SearchBar::scopeButtonTitles() const {
    QStringList titles;
    for (int index = 0; index < m_scopeBar->numberOfSegments(); ++index)
        titles.append(m_scopeBar->titleForSegmentAtIndex(index));
    return titles;
}

void SearchBar::setScopeButtonTitles(const QStringList& titles) {
    m_scopeBar->removeAllSegments();
    // Appending at the current count keeps the titles in the given order.
    for (const QString& title : titles)
        m_scopeBar->insertSegmentWithTitle(title, m_scopeBar->numberOfSegments());
    m_scopeBar->setSelectedSegmentIndex(titles.isEmpty() ? SegmentedControl::kNoSegment : 0);
}

int SearchBar::selectedScopeButtonIndex() const {
    return m_scopeBar->selectedSegmentIndex();
}

void SearchBar::setSelectedScopeButtonIndex(int index) {
    m_scopeBar->setSelectedSegmentIndex(index);
}

void SearchBar::setShowsScopeBar(bool shows) {
    m_scopeBar->setHidden(!shows);
    // The hidden state is applied every time; a relayout is asked for only when the flag changes.
    if (shows == m_showsScopeBar)
        return;
    m_showsScopeBar = shows;
    setNeedsLayout();
}

void SearchBar::setShowsCancelButton(bool shows, bool animated) {
    m_showsCancelButton = shows;
    m_cancelButton->setHidden(!shows);
    // Only the search row is laid out inside the animation, so the field's width change animates
    // while the scope bar stays put.
    Animation::perform(animated, kCancelButtonSeconds, [this] { layoutSearchRow(); });
}

void SearchBar::setEnabled(bool enabled) {
    // Editing ends before input is turned off.
    if (!enabled)
        resignFirstResponder();
    QWidget::setEnabled(enabled);
    setUserInteractionEnabled(enabled);
    update();
}

void SearchBar::setTintColor(const QColor& color) {
    m_scopeBar->setTintColor(color);
    m_cancelButton->setTitleColor(color);
}

bool SearchBar::becomeFirstResponder() {
    // A disabled bar returns false without asking the field.
    return isEnabled() && m_searchField->becomeFirstResponder();
}

QSizeF SearchBar::sizeThatFits(const QSizeF& size) const {
    return {size.width(), m_showsScopeBar ? 2 * kRowHeight : kRowHeight};
}

void SearchBar::layoutSubviews() {
    layoutSearchRow();
    const qreal width = bounds().width();
    // With rows of 44 and a scope bar 29 high, its top is 44 + 7.5 = 51.5, centring it in the
    // second row.
    m_scopeBar->setFrame(QRectF(kBarMargin, kRowHeight + (kRowHeight - kScopeBarHeight) / 2,
                                width - 2 * kBarMargin, kScopeBarHeight));
}

void SearchBar::layoutSearchRow() {
    const qreal width = bounds().width();
    const qreal cancelWidth = m_showsCancelButton ? kCancelButtonWidth : 0;
    const qreal fieldTop = (kRowHeight - kFieldHeight) / 2;
    // Example: width 320 with the cancel button shown gives a field 320 - 16 - 64 = 240 wide, at
    // top (44 - 28) / 2 = 8.
    m_searchField->setFrame(QRectF(kBarMargin, fieldTop, width - 2 * kBarMargin - cancelWidth, kFieldHeight));
    // The button's frame is set even while it is hidden, so showing it needs no other layout.
    m_cancelButton->setFrame(
        QRectF(width - kBarMargin - kCancelButtonWidth, fieldTop, kCancelButtonWidth, kFieldHeight));
}

bool SearchBar::textFieldShouldBeginEditing(TextField*) {
    // With no delegate, editing may always begin.
    return !m_delegate || m_delegate->searchBarShouldBeginEditing(this);
}

void SearchBar::textFieldDidBeginEditing(TextField*) {
    if (m_delegate)
        m_delegate->searchBarTextDidBeginEditing(this);
}

void SearchBar::textFieldDidEndEditing(TextField*) {
    if (m_delegate)
        m_delegate->searchBarTextDidEndEditing(this);
}

bool SearchBar::textFieldShouldReturn(TextField*) {
    if (m_delegate)
        m_delegate->searchBarSearchButtonClicked(this);
    // Return is always accepted, delegate or not.
    return true;
}

} // namespace ui
