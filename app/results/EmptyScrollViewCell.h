#pragma once

// The row a result list shows when it has no rows: the list's no-hit text, a button back to
// the search field and, on devices that can call, a button that calls the service's help line.
// GUI thread only; the cell owns its subviews.

#include <QList>
#include <QString>

#include "app/lists/BaseCell.h"

class Button;

namespace ui {
class Label;
}

class EmptyScrollViewCell : public BaseCell {
    Q_OBJECT

public:
    explicit EmptyScrollViewCell(const QString& message);

    ui::Label* infoLabel() const { return m_infoLabel; }
    Button* tryAgainBtn() const { return m_tryAgainBtn; }
    // nullptr on devices that cannot call.
    Button* call5775Btn() const { return m_call5775Btn; }
    const QList<ui::View*>& simulatedSeparators() const { return m_simulatedSeparators; }

    // Back to the main menu with the search text kept and the field focused.
    void tryAgainPressed();
    void call5775Pressed();

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

private:
    void configureWithMessage(const QString& message);
    void configureTryAgainBtn();
    void configureCall5775Btn();
    void configureSeparators();
    Button* addButton(const QString& title);

    ui::Label* m_infoLabel = nullptr;
    Button* m_tryAgainBtn = nullptr;
    Button* m_call5775Btn = nullptr;
    QList<ui::View*> m_simulatedSeparators;
};
