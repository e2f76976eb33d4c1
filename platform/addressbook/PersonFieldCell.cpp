#include "PersonFieldCell.h"

#include <QLineEdit>

#include "platform/ui/Label.h"

namespace addressbook {

PersonFieldCell::PersonFieldCell()
    : ui::TableViewCell(ui::TableViewCellStyle::Value2, kReuseIdentifier)
    , m_textField(new ui::TextField) {
    setSelectable(false);
    detailTextLabel()->setHidden(true);
    m_textField->setClearButtonMode(ui::TextField::ClearButtonMode::WhileEditing);
    m_textField->setDelegate(this);
    contentView()->addSubview(m_textField);
    connect(m_textField->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { emit fieldEdited(m_fieldIndex, text); });
}

void PersonFieldCell::showField(qsizetype index, const PersonForm::Field& field) {
    m_fieldIndex = index;
    textLabel()->setText(field.caption);
    m_textField->setPlaceholder(field.caption);
    m_textField->setText(field.text);
}

void PersonFieldCell::layoutSubviews() {
    ui::TableViewCell::layoutSubviews();
    m_textField->setFrame(detailTextLabel()->frame());
}

bool PersonFieldCell::textFieldShouldClear(ui::TextField* /*field*/) {
    emit fieldEdited(m_fieldIndex, QString());
    return true;
}

} // namespace addressbook
