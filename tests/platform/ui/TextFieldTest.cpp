/*
 * Checks a text field's delegate protocol: when editing begins and ends, which typed changes the
 * delegate may refuse, and when the clear button may act. DigitsOnly logs each question and
 * report, turns down any replacement holding a non-digit, and records the text the field held
 * before each asked change. Keys are sent straight to the field's line edit, so the field's own
 * handling of a key press decides what the delegate is asked. Tests compare text, log and cursor
 * position.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"

using namespace ui;

namespace {

// Takes digits only and writes down every question and report.
class DigitsOnly : public QObject, public TextFieldDelegate {
public:
    bool textFieldShouldBeginEditing(TextField*) override { return allowEditing; }
    void textFieldDidBeginEditing(TextField*) override { log.append(QStringLiteral("begin")); }
    void textFieldDidEndEditing(TextField*) override { log.append(QStringLiteral("end")); }
    // Location and length give the replaced range; an empty replacement, as from Backspace, passes
    // the loop and is allowed.
    bool textFieldShouldChangeCharactersInRange(TextField* field, int location, int length,
                                                const QString& replacement) override {
        log.append(QStringLiteral("change %1 %2 '%3'").arg(location).arg(length).arg(replacement));
        // Recording the text here shows that the delegate is asked before the text changes.
        textsBefore.append(field->text());
        for (QChar c : replacement) {
            if (!c.isDigit())
                return false;
        }
        return true;
    }
    bool textFieldShouldReturn(TextField*) override {
        log.append(QStringLiteral("return"));
        return true;
    }
    bool textFieldShouldClear(TextField*) override { return allowClear; }

    bool allowEditing = true;
    bool allowClear = true;
    QStringList log;
    QStringList textsBefore;
};

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        field->setDelegate(&delegate);
        window.addSubview(field);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    void type(int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(field->lineEdit(), &press);
    }

    DigitsOnly delegate;
    Window window;
    TextField* field = new TextField(QRectF(10, 40, 300, 30));
};

TEST_F(TextFieldTest, TheDelegateDecidesEachChangeAndHearsBeginReturnAndEnd) {
    field->becomeFirstResponder();
    ASSERT_TRUE(field->isEditing());
    type(Qt::Key_4, QStringLiteral("4"));
    type(Qt::Key_A, QStringLiteral("a"));
    type(Qt::Key_2, QStringLiteral("2"));
    type(Qt::Key_Backspace);
    type(Qt::Key_Return, QStringLiteral("\r"));
    field->resignFirstResponder();

    // The refused "a" is asked for at location 1 but never enters, so "2" is asked at location 1
    // too, and Backspace removes one character at 1, leaving "4".
    EXPECT_EQ(field->text(), QStringLiteral("4"));
    EXPECT_EQ(delegate.log, (QStringList{"begin", "change 0 0 '4'", "change 1 0 'a'", "change 1 0 '2'",
                                         "change 1 1 ''", "return", "end"}));
    // The texts before each ask: "" before "4", "4" before the refused "a" and before "2", and
    // "42" before Backspace.
    EXPECT_EQ(delegate.textsBefore, (QStringList{"", "4", "4", "42"}));
}

TEST_F(TextFieldTest, RefusedBeginningKeepsTheFieldIdleAndClearAsksFirst) {
    delegate.allowEditing = false;
    field->becomeFirstResponder();
    EXPECT_FALSE(field->isEditing());

    // With the beginning refused, setText still sets the text; clearing asks textFieldShouldClear
    // each time and empties the field only when allowed.
    field->setText(QStringLiteral("123"));
    delegate.allowClear = false;
    field->clearButtonTapped();
    EXPECT_EQ(field->text(), QStringLiteral("123"));
    delegate.allowClear = true;
    field->clearButtonTapped();
    EXPECT_EQ(field->text(), QString());
}

// Like a printed form, a field that is not being edited shows its text from the start, however long;
// while it is edited, the cursor stands at the end.
TEST_F(TextFieldTest, AnIdleFieldShowsItsTextFromTheStart) {
    const QString longText = QStringLiteral("post@advokat-hansen.example, and much more than fits");
    field->setText(longText);
    // The cursor is at 0 while idle, at the text's length while editing, and back at 0 after
    // resigning.
    EXPECT_EQ(field->lineEdit()->cursorPosition(), 0);

    field->becomeFirstResponder();
    EXPECT_EQ(field->lineEdit()->cursorPosition(), longText.size());
    field->resignFirstResponder();
    EXPECT_EQ(field->lineEdit()->cursorPosition(), 0);
}

// A field can hold the keyboard without editing (a screen that wants typing to go there); the
// first change typed begins editing, at the cursor, and a refused beginning keeps the text.
TEST_F(TextFieldTest, AFieldGivenTheKeyboardBeginsEditingWithTheFirstTypedChange) {
    field->setText(QStringLiteral("12"));
    field->setFocus();
    EXPECT_FALSE(field->isEditing());
    // Focus alone begins nothing: Right moves the idle cursor from 0 to 1 without asking the
    // delegate.
    type(Qt::Key_Right);
    EXPECT_TRUE(delegate.log.isEmpty());

    type(Qt::Key_5, QStringLiteral("5"));
    EXPECT_TRUE(field->isEditing());
    // The "5" begins editing and goes in at the cursor, so "12" becomes "152".
    EXPECT_EQ(field->text(), QStringLiteral("152"));
    EXPECT_EQ(delegate.log, (QStringList{"begin", "change 1 0 '5'"}));

    field->resignFirstResponder();
    delegate.allowEditing = false;
    field->setFocus();
    type(Qt::Key_7, QStringLiteral("7"));
    // With the beginning refused, the typed "7" reaches neither the field's text nor its line
    // edit.
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(field->text(), QStringLiteral("152"));
    EXPECT_EQ(field->lineEdit()->text(), QStringLiteral("152"));
}

} // namespace
