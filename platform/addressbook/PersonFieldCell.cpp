#include "PersonFieldCell.h"

#include <QFontMetricsF>
#include <QHideEvent>
#include <QLineEdit>

#include "platform/ui/Fonts.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

namespace addressbook {
namespace {

constexpr qreal kFieldRowSideMargin = 15;
constexpr qreal kCaptionValueGap = 6;
constexpr qreal kFieldRowPadding = 10;
// The most of the row's width that the caption column takes.
constexpr qreal kCaptionColumnShare = 1.0 / 3;
constexpr qreal kFieldValueFontSize = 17;
const QColor kFieldValueColor = Qt::black;

} // namespace

PersonFieldCell::PersonFieldCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Value2, kReuseIdentifier)
    , m_textField(new ui::TextField) {
    setSelectable(false);
    for (ui::Label* label : {textLabel(), detailTextLabel()}) {
        label->setNumberOfLines(0);
        label->setLineBreakMode(ui::LineBreakMode::WordWrap);
    }
    const QFont valueFont = ui::Fonts::font(ui::Fonts::Weight::Regular, kFieldValueFontSize);
    detailTextLabel()->setFont(valueFont);
    detailTextLabel()->setTextColor(kFieldValueColor);
    m_textField->setFont(valueFont);
    m_textField->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    m_textField->setDelegate(this);
    m_textField->addTarget(ui::Control::Event::EditingChanged, this,
                           [this] { detailTextLabel()->setText(m_textField->text()); });
    contentView()->addSubview(m_textField);
    connect(m_textField->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { emit fieldEdited(m_fieldIndex, text); });
    showValueWhereItReads();
}

void PersonFieldCell::showField(qsizetype index, const PersonForm::Field& field) {
    m_fieldIndex = index;
    textLabel()->setText(field.caption);
    detailTextLabel()->setText(field.text);
    m_textField->setPlaceholder(field.caption);
    m_textField->setText(field.text);
    setNeedsLayout();
}

qreal PersonFieldCell::widestCaptionWidth(const QList<PersonForm::Field>& fields) const {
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
    columns.captionWidth = qMin(m_captionColumnWidth, width * kCaptionColumnShare);
    columns.valueX = columns.captionX + columns.captionWidth + kCaptionValueGap;
    columns.valueWidth = qMax(0.0, width - columns.valueX - kFieldRowSideMargin);
    return columns;
}

QSizeF PersonFieldCell::sizeThatFits(const QSizeF& size) const {
    const Columns columns = columnsForWidth(size.width());
    const qreal caption = textLabel()->sizeThatFits(QSizeF(columns.captionWidth, 0)).height();
    const qreal value = detailTextLabel()->sizeThatFits(QSizeF(columns.valueWidth, 0)).height();
    return QSizeF(size.width(),
                  qMax(ui::TableView::kDefaultRowHeight, qMax(caption, value) + 2 * kFieldRowPadding));
}

void PersonFieldCell::hideEvent(QHideEvent* event) {
    // A minimised window hides its rows too; editing outlasts that.
    if (!event->spontaneous())
        m_textField->resignFirstResponder();
    ui::TableViewCell::hideEvent(event);
}

void PersonFieldCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    const QRectF content = contentView()->bounds().adjusted(0, kFieldRowPadding, 0, -kFieldRowPadding);
    const Columns columns = columnsForWidth(content.width());
    const qreal firstLine = QFontMetricsF(detailTextLabel()->font()).height();
    // The caption stands beside the value's first line.
    const qreal captionHeight =
        qMax(textLabel()->sizeThatFits(QSizeF(columns.captionWidth, 0)).height(), firstLine);
    textLabel()->setFrame(QRectF(columns.captionX, content.top(), columns.captionWidth, captionHeight));
    const QRectF value(columns.valueX, content.top(), columns.valueWidth, content.height());
    detailTextLabel()->setFrame(value);
    // The text field lies over the whole value, to take a click on any of its lines; while it
    // edits, its one line stands where the value's first line stood.
    m_textField->setFrame(m_textField->isEditing() ? QRectF(value.topLeft(), QSizeF(value.width(), firstLine))
                                                   : value);
}

bool PersonFieldCell::textFieldShouldClear(ui::TextField* /*field*/) {
    emit fieldEdited(m_fieldIndex, QString());
    return true;
}

void PersonFieldCell::textFieldDidBeginEditing(ui::TextField* /*field*/) {
    showValueWhereItReads();
}

void PersonFieldCell::textFieldDidEndEditing(ui::TextField* /*field*/) {
    showValueWhereItReads();
    emit editingEnded();
}

void PersonFieldCell::showValueWhereItReads() {
    const bool editing = m_textField->isEditing();
    detailTextLabel()->setHidden(editing);
    m_textField->setTextColor(editing ? kFieldValueColor : QColor(Qt::transparent));
    setNeedsLayout();
}

} // namespace addressbook
