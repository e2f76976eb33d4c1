#pragma once

// One row of the contact editor: the field's caption on the left and a text field on the right.
// Reports what the user types or clears with the index of the field it shows, so a reused cell
// never writes into the field it showed before. GUI thread only.

#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextField.h"

#include "PersonForm.h"

namespace addressbook {

class PersonFieldCell : public ui::TableViewCell, public ui::TextFieldDelegate {
    Q_OBJECT

public:
    static inline const QString kReuseIdentifier = QStringLiteral("PersonField");

    PersonFieldCell();

    void showField(qsizetype index, const PersonForm::Field& field);
    qsizetype fieldIndex() const { return m_fieldIndex; }
    ui::TextField* textField() const { return m_textField; }

    void layoutSubviews() override;
    // The clear button empties the field without an edit of the text, so it is reported here.
    bool textFieldShouldClear(ui::TextField* field) override;

signals:
    void fieldEdited(qsizetype index, const QString& text);

private:
    ui::TextField* m_textField = nullptr;
    qsizetype m_fieldIndex = -1;
};

} // namespace addressbook
