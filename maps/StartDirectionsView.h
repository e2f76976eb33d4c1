#pragma once

// The route form: a "from" field (empty means the own position) and a "to" field, each with
// live address suggestions from the directory service while typing, and a start button that
// hands the two picked ends to the screen (Return taps it, unless it picks a suggestion). A field's
// suggestions show while it edits and for the text it asked them for; they close on Escape, when
// the field ends editing (Tab to the other field, a touch on the form) and when one is picked.
// A route with the own position as an end (an empty field: the start left empty, or an end taken over
// from a route) starts only while the position is allowed; otherwise the start button shows the
// refusal.
// Built under the interface name "StartDirectionsView". GUI thread only; the delegate is not owned.

#include <memory>
#include <optional>

#include <QHash>
#include <QPointer>

#include "client/addresslookup/AddressLookupFacade.h"
#include "client/addresslookup/AddressLookupFacadeDelegate.h"
#include "client/addresslookup/StartDirectionsItem.h"
#include "lib/QVSuggestionsView.h"
#include "lib/QVSuggestionsViewDelegate.h"
#include "maps/StartDirectionsViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/WeakDelegate.h"

class StartDirectionsView : public ui::View,
                            public ui::TextFieldDelegate,
                            public QVSuggestionsViewDelegate,
                            public AddressLookupFacadeDelegate {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("StartDirectionsView");
    // Room the keyboard takes below the drop-down, on a phone and on a tablet.
    static constexpr double kPhoneKeyboardHeight = 216;
    static constexpr double kTabletKeyboardHeight = 352;
    static constexpr double kOtherDropDownHeight = 300;

    static StartDirectionsView* loadInstanceFromNib();

    ui::TextField* fromField() const { return m_fromField; }
    ui::TextField* toField() const { return m_toField; }
    QVSuggestionsView* fromSuggestions() const { return m_fromSuggestions; }
    QVSuggestionsView* toSuggestions() const { return m_toSuggestions; }
    ui::Button* startButton() const { return m_startButton; }
    const std::shared_ptr<StartDirectionsItem>& chosenFrom() const { return m_chosenFrom; }
    void setChosenFrom(std::shared_ptr<StartDirectionsItem> item) { m_chosenFrom = std::move(item); }
    const std::shared_ptr<StartDirectionsItem>& chosenTo() const { return m_chosenTo; }
    void setChosenTo(std::shared_ptr<StartDirectionsItem> item) { m_chosenTo = std::move(item); }
    StartDirectionsViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(StartDirectionsViewDelegate* delegate) { m_delegate = delegate; }
    AddressLookupFacade* searcher() const { return m_searcher; }

    // A picked item made from a route end: its name as id and text, its position; none for no point.
    static std::shared_ptr<StartDirectionsItem> itemFromPoint(const std::optional<DirectionsPoint>& point);

    void startTouched();
    void refreshFields();
    // As the form opens: the first empty field, from the top, takes the keyboard, or the destination
    // when both are filled, the cursor after its text; unless a field already has it.
    void beginEditingAsTheFormOpens();
    std::optional<DirectionsPoint> createFromPoint() const;
    std::optional<DirectionsPoint> createToPoint() const;
    void showEmptyToError();
    // Says that no place was picked for the text in a field.
    void showPlaceNotFoundError(const QString& text);
    // Whether the text is too short to look up.
    static bool valid(const QString& text);
    void getSuggestionsFromServer(const QString& text);

    void setFrame(const QRectF& frame) override;
    void layoutSubviews() override;

    void touchesBegan(const ui::Touch& touch) override;

    // ui::TextFieldDelegate
    void textFieldDidEndEditing(ui::TextField* field) override;
    bool textFieldShouldReturn(ui::TextField* field) override;
    bool textFieldShouldChangeCharactersInRange(ui::TextField* field, int location, int length,
                                                const QString& replacement) override;
    bool textFieldShouldClear(ui::TextField* field) override;
    // QVSuggestionsViewDelegate
    void suggestionsViewPickedSuggestion(QVSuggestionsView* view,
                                         const std::shared_ptr<QVSuggestionsItem>& item) override;
    QRectF targetFrameForSuggestionsView(QVSuggestionsView* view) override;
    // AddressLookupFacadeDelegate
    void lookupSuccessWithCategoryResult(const QList<std::shared_ptr<StartDirectionsItem>>& items) override;
    void lookupFailedCatWithError(const foundation::Error& error) override;

protected:
    // Tab and Shift+Tab go from one field to the other.
    bool focusNextPrevChild(bool next) override;

private:
    explicit StartDirectionsView(const QRectF& frame);
    static StartDirectionsView* buildFromInterface();
    void awakeFromNib();
    // The field that asked, with its drop-down and picked item; nothing once it no longer edits.
    void showInAskingField(const QList<std::shared_ptr<StartDirectionsItem>>& items);
    QVSuggestionsView* suggestionsOf(const ui::TextField* field) const;
    // The field that names a place without a picked item, the destination's first; nullptr when
    // there is none.
    ui::TextField* fieldWithPlaceNotPicked() const;
    static void showAlert(const QString& message);
    static std::optional<DirectionsPoint> pointFromItem(const std::shared_ptr<StartDirectionsItem>& item);

    ui::TextField* m_fromField = nullptr;
    ui::TextField* m_toField = nullptr;
    QVSuggestionsView* m_fromSuggestions = nullptr;
    QVSuggestionsView* m_toSuggestions = nullptr;
    ui::Button* m_startButton = nullptr;
    std::shared_ptr<StartDirectionsItem> m_chosenFrom;
    std::shared_ptr<StartDirectionsItem> m_chosenTo;
    ui::WeakDelegate<StartDirectionsViewDelegate> m_delegate;
    AddressLookupFacade* m_searcher = nullptr;
    // The field whose text the pending lookup is for, and that text.
    QPointer<ui::TextField> m_askingField;
    QString m_askedText;
    // Why the last lookup of a field failed, with the text it was for; none after one that answered.
    struct LookupFailure {
        QString text;
        QString description;
    };
    QHash<const ui::TextField*, LookupFailure> m_lookupFailures;
};
