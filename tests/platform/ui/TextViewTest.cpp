#include <gtest/gtest.h>

#include <QApplication>
#include <QTextEdit>

#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/Window.h"
#include "support/KeyPress.h"

using namespace ui;

namespace {

class TextViewTest : public testing::Test {
protected:
    TextViewTest() {
        for (const auto& [event, name] : {std::pair{Control::Event::EditingDidBegin, "begin"},
                                          {Control::Event::EditingChanged, "change"},
                                          {Control::Event::EditingDidEnd, "end"}}) {
            view->addTarget(event, &window, [this, said = QString::fromLatin1(name)] {
                heard.append(said + QLatin1Char(' ') + view->text());
            });
        }
        window.addSubview(view);
        window.addSubview(field);
        window.makeKeyAndVisible();
        QApplication::setActiveWindow(&window);
    }
    void type(QKeyCombination keys, const QString& text = {}) { pressIn(window, keys, text); }

    Window window;
    TextView* view = new TextView(QRectF(10, 40, 300, 120));
    TextField* field = new TextField(QRectF(10, 180, 300, 30));
    QStringList heard;
};

// Return and Shift+Return break the line where a field of one line would do nothing; Tab moves on
// to the next input, which ends the view's editing, rather than typing a tab.
TEST_F(TextViewTest, ReturnBreaksTheLineAndTabMovesOn) {
    view->setText(QStringLiteral("Bransje: Advokater"));
    ASSERT_TRUE(view->becomeFirstResponder());
    type(Qt::Key_Return, QStringLiteral("\r"));
    type(Qt::Key_A, QStringLiteral("a"));
    type(Qt::ShiftModifier | Qt::Key_Return, QStringLiteral("\r"));
    type(Qt::Key_B, QStringLiteral("b"));
    type(Qt::Key_Tab);

    const QString typed = QStringLiteral("Bransje: Advokater\na\nb");
    EXPECT_EQ(view->text(), typed);
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(TextInput::firstResponder(), field);
    EXPECT_EQ(heard, (QStringList{"begin Bransje: Advokater", "change Bransje: Advokater\n",
                                  "change Bransje: Advokater\na", "change Bransje: Advokater\na\n",
                                  "change " + typed, "end " + typed}));
}

// The text set in code tells no one and shows from its start; a view given the keyboard begins
// editing when the user types into it, where the cursor stands.
TEST_F(TextViewTest, TypingBeginsEditingWhereTheTextSetInCodeDidNot) {
    view->setText(QStringLiteral("første\nandre"));
    EXPECT_EQ(view->textEdit()->textCursor().position(), 0);
    view->setFocus();
    EXPECT_FALSE(view->isEditing());
    type(Qt::Key_X, QStringLiteral("x"));

    EXPECT_TRUE(view->isEditing());
    EXPECT_EQ(heard, (QStringList{"begin xførste\nandre", "change xførste\nandre"}));
}

} // namespace
