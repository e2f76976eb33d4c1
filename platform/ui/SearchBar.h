#pragma once

// A search field on a bar: a row with the text field (and a cancel button while it is shown) and,
// below it, an optional row of scope buttons. The delegate is asked before editing begins and told
// when editing begins and ends, of every change the user makes to the text, of the search (return)
// and cancel buttons and of a newly chosen scope. Setting the text or the scope in code tells no
// one. A disabled bar takes no input. GUI thread only; the delegate is not owned.

#include <QStringList>

#include "TextField.h"
#include "WeakDelegate.h"

namespace ui {

class Button;
class SearchBar;
class SegmentedControl;

class SearchBarDelegate {
public:
    virtual ~SearchBarDelegate() = default;
    virtual bool searchBarShouldBeginEditing(SearchBar* /*searchBar*/) { return true; }
    virtual void searchBarTextDidBeginEditing(SearchBar* /*searchBar*/) {}
    virtual void searchBarTextDidEndEditing(SearchBar* /*searchBar*/) {}
    virtual void searchBarTextDidChange(SearchBar* /*searchBar*/, const QString& /*searchText*/) {}
    virtual void searchBarSearchButtonClicked(SearchBar* /*searchBar*/) {}
    virtual void searchBarCancelButtonClicked(SearchBar* /*searchBar*/) {}
    virtual void searchBarSelectedScopeButtonIndexDidChange(SearchBar* /*searchBar*/, int /*selectedScope*/) {
    }
};

class SearchBar : public View, public TextFieldDelegate {
    Q_OBJECT

public:
    static constexpr qreal kRowHeight = 44;
    static constexpr double kCancelButtonSeconds = 0.25;
    static inline const QString kCancelTitle = QStringLiteral("Avbryt");

    explicit SearchBar(const QRectF& frame = {});

    QString text() const { return m_searchField->text(); }
    void setText(const QString& text) { m_searchField->setText(text); }
    QString placeholder() const { return m_searchField->placeholder(); }
    void setPlaceholder(const QString& placeholder) { m_searchField->setPlaceholder(placeholder); }
    void setDelegate(SearchBarDelegate* delegate) { m_delegate = delegate; }

    QStringList scopeButtonTitles() const;
    void setScopeButtonTitles(const QStringList& titles);
    int selectedScopeButtonIndex() const;
    void setSelectedScopeButtonIndex(int index);
    bool showsScopeBar() const { return m_showsScopeBar; }
    virtual void setShowsScopeBar(bool shows);

    bool showsCancelButton() const { return m_showsCancelButton; }
    void setShowsCancelButton(bool shows, bool animated = false);

    // Shadows QWidget::setEnabled: a disabled bar neither edits nor takes taps.
    void setEnabled(bool enabled);
    // The colour of the scope buttons and the cancel button's title.
    void setTintColor(const QColor& color);
    // The colour of the bar behind the field.
    void setBarTintColor(const QColor& color) { setBackgroundColor(color); }

    // Refused while the bar is disabled or the delegate says no.
    bool becomeFirstResponder();
    void resignFirstResponder() { m_searchField->resignFirstResponder(); }
    bool isFirstResponder() const { return m_searchField->isEditing(); }

    TextField* searchField() const { return m_searchField; }
    Button* cancelButton() const { return m_cancelButton; }
    SegmentedControl* scopeBar() const { return m_scopeBar; }

    // One row, or two while the scope buttons are shown.
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;

    // TextFieldDelegate: the field's questions and reports go on to the bar's delegate.
    bool textFieldShouldBeginEditing(TextField* field) override;
    void textFieldDidBeginEditing(TextField* field) override;
    void textFieldDidEndEditing(TextField* field) override;
    bool textFieldShouldReturn(TextField* field) override;

private:
    void layoutSearchRow();

    TextField* m_searchField = nullptr;
    Button* m_cancelButton = nullptr;
    SegmentedControl* m_scopeBar = nullptr;
    bool m_showsScopeBar = false;
    bool m_showsCancelButton = false;
    WeakDelegate<SearchBarDelegate> m_delegate;
};

} // namespace ui
