/*
 * Shows one field of the contact editor as a caption beside a value, with a text input laid over
 * the value for editing. Both the label and the input hold the value's text. While the input is
 * not editing, its text is transparent and the label shows through; while it edits, the label is
 * hidden. The controller also uses a cell of its own, never shown on screen, to measure row
 * heights with sizeThatFits, so the layout and that measure must use the same columns.
 */
#include "PersonFieldCell.h"

#include <QFontMetricsF>
#include <QHideEvent>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace addressbook {
namespace {

constexpr qreal kFieldRowSideMargin = 15;
constexpr qreal kCaptionValueGap = 6;
constexpr qreal kFieldRowPadding = 10;
// The most of the row's width that the caption column takes.
constexpr qreal kCaptionColumnShare = 1.0 / 3;
constexpr qreal kFieldValueFontSize = 17;
const QColor kFieldValueColor = Qt::black;

ui::TextInput* makeInput(bool multiline) {
    if (multiline)
        return new ui::TextView;
    auto* field = new ui::TextField;
    field->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    return field;
}

} // namespace

// One-line and multi-line cells have separate identifiers, so the table never hands out a text
// field for a note or a text view for a one-line field.
const QString& PersonFieldCell::reuseIdentifier(bool multiline) {
    static const QString oneLine = QStringLiteral("PersonField");
    static const QString severalLines = QStringLiteral("PersonFieldLines");
    return multiline ? severalLines : oneLine;
}

PersonFieldCell::PersonFieldCell(bool multiline)
    : ui::TableViewCell(ui::TableViewCellStyle::Value2, reuseIdentifier(multiline))
    , m_multiline(multiline)
    , m_input(makeInput(multiline)) {
    setSelectable(false);
    // Zero lines with word wrap let long captions and values wrap across as many lines as they
    // need.
    for (ui::Label* label : {textLabel(), detailTextLabel()}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    }
    const QFont valueFont = ui::Fonts::font(ui::Fonts::Weight::Regular, kFieldValueFontSize);
    detailTextLabel()->setFont(valueFont);
    detailTextLabel()->setTextColor(kFieldValueColor);
    // The input uses the label's font, so the text does not shift when editing starts or ends.
    m_input->setFont(valueFont);
    m_input->addTarget(ui::Control::Event::EditingChanged, this, [this] { valueEdited(); });
    m_input->addTarget(ui::Control::Event::EditingDidBegin, this, [this] { showValueWhereItReads(); });
    m_input->addTarget(ui::Control::Event::EditingDidEnd, this, [this] {
        showValueWhereItReads();
        emit heightMayHaveChanged();
    });
    contentView()->addSubview(m_input);
    // Starts in the reading state: transparent input text over the visible label.
    showValueWhereItReads();
}

void PersonFieldCell::showField(qsizetype index, const PersonForm::Field& field) {
    m_fieldIndex = index;
    m_fieldMultiline = field.multiline;
    textLabel()->setText(field.caption);
    detailTextLabel()->setText(field.text);
    // The caption doubles as the placeholder, shown by an input with no text.
    m_input->setPlaceholder(field.caption);
    m_input->setText(field.text);
    setNeedsLayout();
}

qreal PersonFieldCell::widestCaptionWidth(const QList<PersonForm::Field>& fields) const {
    // A label with the captions' font, measured with no size limit, gives each caption's width on
    // one line.
    ui::Label measure;
    measure.setFont(textLabel()->font());
    qreal widest = 0;
    for (const PersonForm::Field& field : fields) {
        measure.setText(field.caption);
        widest = qMax(widest, measure.sizeThatFits(QSizeF()).width());
    }
    return widest;
}

void PersonFieldCell::setCaptionColumnWidth(qreal width) {
    m_captionColumnWidth = width;
    setNeedsLayout();
}

PersonFieldCell::Columns PersonFieldCell::columnsForWidth(qreal width) const {
    Columns columns;
    columns.captionX = kFieldRowSideMargin;
    // The caption column takes at most a third of the row. At width 320 with a widest caption of
    // 120, the caption gets 106.67, the value starts at 15 + 106.67 + 6 = 127.67, and it is 320 -
    // 127.67 - 15 = 177.33 wide.
    columns.captionWidth = qMin(m_captionColumnWidth, width * kCaptionColumnShare);
    columns.valueX = columns.captionX + columns.captionWidth + kCaptionValueGap;
    columns.valueWidth = qMax(0.0, width - columns.valueX - kFieldRowSideMargin);
    return columns;
}

QSizeF PersonFieldCell::sizeThatFits(const QSizeF& size) const {
    const Columns columns = columnsForWidth(size.width());
    const qreal caption = textLabel()->sizeThatFits(QSizeF(columns.captionWidth, 0)).height();
    const qreal value = valueHeight(columns.valueWidth);
    // The taller of caption and value, plus 10 above and 10 below, but never lower than the
    // table's default row height.
    return QSizeF(size.width(),
                  qMax(ui::TableView::kDefaultRowHeight, qMax(caption, value) + 2 * kFieldRowPadding));
}

qreal PersonFieldCell::valueHeight(qreal width) const {
    const qreal lines = detailTextLabel()->sizeThatFits(QSizeF(width, 0)).height();
    // A multi-line text that ends in a newline gets one more line's height, for the empty line the
    // cursor then stands on.
    if (!m_fieldMultiline || !detailTextLabel()->text().endsWith(QLatin1Char('\n')))
        return lines;
    return lines + QFontMetricsF(detailTextLabel()->font()).height();
}

void PersonFieldCell::hideEvent(QHideEvent* event) {
    // A minimised window hides its rows too; editing outlasts that.
    if (!event->spontaneous())
        m_input->resignFirstResponder();
    ui::TableViewCell::hideEvent(event);
}

void PersonFieldCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    // The content is inset by the same padding that sizeThatFits adds, so the measured height and
    // the laid-out frames match.
    const QRectF content = contentView()->bounds().adjusted(0, kFieldRowPadding, 0, -kFieldRowPadding);
    const Columns columns = columnsForWidth(content.width());
    const qreal firstLine = QFontMetricsF(detailTextLabel()->font()).height();
    // The caption stands beside the value's first line.
    const qreal captionHeight =
        qMax(textLabel()->sizeThatFits(QSizeF(columns.captionWidth, 0)).height(), firstLine);
    textLabel()->setFrame(QRectF(columns.captionX, content.top(), columns.captionWidth, captionHeight));
    const QRectF value(columns.valueX, content.top(), columns.valueWidth, content.height());
    // The value's lines stand from its top, where the input shows them while it edits.
    const qreal valueLinesHeight = detailTextLabel()->sizeThatFits(QSizeF(columns.valueWidth, 0)).height();
    detailTextLabel()->setFrame(QRectF(value.topLeft(), QSizeF(value.width(), valueLinesHeight)));
    // The input lies over the whole value, to take a click on any of its lines; while a text field
    // edits, its one line stands where the value's first line stood, and a text view its lines
    // where the value's lines stood.
    const bool oneLineEdits = m_input->isEditing() && !m_multiline;
    m_input->setFrame(oneLineEdits ? QRectF(value.topLeft(), QSizeF(value.width(), firstLine)) : value);
}

// Typing and the clear button both end here, once the input holds the new text.
void PersonFieldCell::valueEdited() {
    const QString text = m_input->text();
    detailTextLabel()->setText(text);
    // The index is the one last given by showField, so a reused cell reports edits for the field
    // it now shows.
    emit fieldEdited(m_fieldIndex, text);
    // Only a multi-line value changes its height while being typed; a one-line cell asks only when
    // editing ends.
    if (m_multiline)
        emit heightMayHaveChanged();
}

void PersonFieldCell::showValueWhereItReads() {
    const bool editing = m_input->isEditing();
    detailTextLabel()->setHidden(editing);
    // The input stays on top even while it is transparent, so it still takes clicks; only its text
    // is hidden.
    m_input->setTextColor(editing ? kFieldValueColor : QColor(Qt::transparent));
    setNeedsLayout();
}

} // namespace addressbook
