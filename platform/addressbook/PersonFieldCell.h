#pragma once

// One row of the contact editor: the field's caption on the left and its value on the right. The
// captions of a form share one column, as wide as the widest of them where a third of the row
// allows; a longer caption wraps. The value wraps at the width left, its line breaks kept (one that
// ends a note leaves room for the empty line after it), and the row is as high as the two need.
// The input edits the value and shows it while it edits: a text field of one line, or for a field
// of several lines (the note) a text view that shows them all; otherwise the value's label shows
// it, under the input, whose text is then clear and which still takes the clicks and the keyboard.
// Reports what the user types or clears with the index of the field it shows, so a reused cell
// never writes into the field it showed before. GUI thread only.

#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextInput.h"

#include "PersonForm.h"

namespace addressbook {

class PersonFieldCell : public ui::TableViewCell {
    Q_OBJECT

public:
    // A cell shows fields of one line, or of several.
    static const QString& reuseIdentifier(bool multiline);

    explicit PersonFieldCell(bool multiline = false);

    void showField(qsizetype index, const PersonForm::Field& field);
    qsizetype fieldIndex() const { return m_fieldIndex; }
    ui::TextInput* input() const { return m_input; }
    // The width of the widest of the fields' captions on one line, in this cell's caption font.
    qreal widestCaptionWidth(const QList<PersonForm::Field>& fields) const;
    // The caption column takes this width where the row allows.
    void setCaptionColumnWidth(qreal width);

    // The row's height at the width, for the field it shows.
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;

protected:
    // A row that hides while it edits (the table's rows made anew, or the editor closed) ends its
    // editing, rather than the keyboard moving on to another field that would then begin editing
    // unasked.
    void hideEvent(QHideEvent* event) override;

signals:
    void fieldEdited(qsizetype index, const QString& text);
    // The row may need another height: the value shows in its label again, or the lines of a value
    // of several lines changed while it edits.
    void heightMayHaveChanged();

private:
    struct Columns {
        qreal captionX = 0;
        qreal captionWidth = 0;
        qreal valueX = 0;
        qreal valueWidth = 0;
    };
    Columns columnsForWidth(qreal width) const;
    // The height the value needs at the width: its lines, and for a value of several lines that
    // ends in a line break the empty line after it, where the text view puts the cursor after the
    // text.
    qreal valueHeight(qreal width) const;
    void valueEdited();
    // The input shows the value while it edits, the value's label otherwise.
    void showValueWhereItReads();

    bool m_multiline = false;
    ui::TextInput* m_input = nullptr;
    qsizetype m_fieldIndex = -1;
    // Whether the field shown keeps line breaks; a cell that measures rows shows fields of both kinds.
    bool m_fieldMultiline = false;
    qreal m_captionColumnWidth = 0;
};

} // namespace addressbook
