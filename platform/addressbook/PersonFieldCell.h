#pragma once

// One row of the contact editor: the field's caption on the left and its value on the right. The
// captions of a form share one column, as wide as the widest of them where a third of the row
// allows; a longer caption wraps. The value wraps at the width left, its line breaks kept, and the
// row is as high as the two need. The text field edits the value and shows it while it edits;
// otherwise the value's label shows it, under the text field, whose text is then clear and which
// still takes the clicks and the keyboard. Reports what the user types or clears with the index of
// the field it shows, so a reused cell never writes into the field it showed before. GUI thread
// only.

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
    // The width of the widest of the fields' captions on one line, in this cell's caption font.
    qreal widestCaptionWidth(const QList<PersonForm::Field>& fields) const;
    // The caption column takes this width where the row allows.
    void setCaptionColumnWidth(qreal width);

    // The row's height at the width, for the field it shows.
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;
    // The clear button empties the field without an edit of the text, so it is reported here.
    bool textFieldShouldClear(ui::TextField* field) override;
    void textFieldDidBeginEditing(ui::TextField* field) override;
    void textFieldDidEndEditing(ui::TextField* field) override;

protected:
    // A row scrolled out of sight (or closed with the editor) ends its editing, rather than the
    // keyboard moving on to another field that would then begin editing unasked.
    void hideEvent(QHideEvent* event) override;

signals:
    void fieldEdited(qsizetype index, const QString& text);
    // The value shows in its label again, perhaps needing another height.
    void editingEnded();

private:
    struct Columns {
        qreal captionX = 0;
        qreal captionWidth = 0;
        qreal valueX = 0;
        qreal valueWidth = 0;
    };
    Columns columnsForWidth(qreal width) const;
    // The text field shows the value while it edits, the value's label otherwise.
    void showValueWhereItReads();

    ui::TextField* m_textField = nullptr;
    qsizetype m_fieldIndex = -1;
    qreal m_captionColumnWidth = 0;
};

} // namespace addressbook
