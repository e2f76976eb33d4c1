#pragma once

// The root screen of the app: a search field with suggestions from the search history, which has
// the keyboard whenever the menu shows, a grid of large buttons (map, route, nearby, housing
// prices, and on tablets the contact update), buttons to the search history and the more-choices
// menu, a banner ad and an offer to search a phone number found on the pasteboard. The phone and
// tablet menus add their sizes and open their device's screens. GUI thread only. The view owns
// the outlets; the screen owns its ad manager.

#include <memory>
#include <optional>

#include <QPointer>

#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"

#include "app/BaseController.h"
#include "app/ads/AdDisplay.h"
#include "app/ads/AdManager.h"
#include "app/ads/AdManagerDelegate.h"
#include "app/menu/DismisserView.h"
#include "app/menu/MainMenuGridView.h"
#include "app/views/Tooltip.h"
#include "lib/QVSuggestionsView.h"
#include "lib/QVSuggestionsViewDelegate.h"

class BaseMainMenuController : public BaseController,
                               public AdManagerDelegate,
                               public ui::TextFieldDelegate,
                               public QVSuggestionsViewDelegate {
    Q_OBJECT

public:
    // Ads are asked for at most this often.
    static constexpr qint64 kAdRequestIntervalMs = 5000;
    // The keyboard's height, kept free below the suggestions.
    static constexpr double kPhoneKeyboardHeight = 216;
    static constexpr double kPadKeyboardHeight = 352;

    BaseMainMenuController();
    ~BaseMainMenuController() override;

    MainMenuGridView* gridView() const { return m_gridView; }
    DismisserView* dismisserView() const { return m_dismisserView; }
    ui::TextField* inputField() const { return m_inputField; }
    QVSuggestionsView* suggestionsView() const { return m_suggestionsView; }
    AdDisplay* adDisplay() const { return m_adDisplay; }
    ui::Button* searchHistoryIcon() const { return m_searchHistoryIcon; }
    ui::Button* settingsIcon() const { return m_settingsIcon; }
    Tooltip* tooltip() const { return m_tooltip; }
    AdManager* adManager() const { return m_adManager.get(); }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void viewWillDisappear(bool animated) override;
    bool isNavBarVisible() const override { return false; }

    // What the device's menu changes: the grid's paddings ((0, 0) keeps the grid's own) and the
    // screens it opens.
    virtual QPointF gridPadding() const { return {}; }
    virtual void searchWithQuery(const QString& /*query*/) {}
    virtual void pushCategorySearchControllerWithQuery(const QString& /*query*/) {}
    // Here these four only report the page "other"; the device's menus open their screens instead
    // and report no page.
    virtual void pushSearchHistoryController();
    virtual void pushDirectionsController();
    virtual void pushMoreChoicesController();
    virtual void pushUpdateContactsController();

    // The grid's and the two icons' actions.
    void pushMapController();
    void showCategorySearch();
    void showSearchHistory();
    void settingsIconPressed();
    void searchHistoryIconPressed();

    // Logs the search, starts a new "show" context and searches.
    void loggedSearchWithQuery(const QString& query);
    void updateSuggestions(const QString& text);

    // Offers a phone number found on the pasteboard, once per copied number.
    void checkPasteBoard();
    void hidePasteBoardTooltip();
    void removePasteBoardTooltip();

    void requestNewAd();
    void resizeAdDisplay(ui::View* adView);
    void configureAdDisplayBottomPosition();
    void updateButtonGridHeight();

    // AdManagerDelegate
    void adManager(AdManager* manager, ui::View* adView) override;
    void failedToRetrieveAdForManager(AdManager* manager) override;
    // ui::TextFieldDelegate
    bool textFieldShouldBeginEditing(ui::TextField* field) override;
    void textFieldDidEndEditing(ui::TextField* field) override;
    bool textFieldShouldChangeCharactersInRange(ui::TextField* field, int location, int length,
                                                const QString& replacement) override;
    bool textFieldShouldReturn(ui::TextField* field) override;
    // QVSuggestionsViewDelegate
    void suggestionsViewPickedSuggestion(QVSuggestionsView* view,
                                         const std::shared_ptr<QVSuggestionsItem>& item) override;
    QRectF targetFrameForSuggestionsView(QVSuggestionsView* view) override;

    void viewControllerPopped(QVBaseViewController* popped) override;

protected:
    void loadView() override;
    // The search field's height on this device.
    virtual double searchFieldHeight() const = 0;

private:
    void configureOutlets();
    void setupMainMenuGridCells();
    void observeApplication();
    // The pasteboard's text when it is a phone number, else "".
    static QString pasteboardNumberText();
    // The grid's frame where the ad area lies.
    QRectF gridFrameInView() const;
    // Moves the grid's bottom to this y where the ad area lies; never a negative height.
    void setGridBottom(double bottom);

    QPointer<MainMenuGridView> m_gridView;
    QPointer<DismisserView> m_dismisserView;
    QPointer<ui::TextField> m_inputField;
    QPointer<QVSuggestionsView> m_suggestionsView;
    QPointer<AdDisplay> m_adDisplay;
    QPointer<ui::Button> m_searchHistoryIcon;
    QPointer<ui::Button> m_settingsIcon;
    QPointer<Tooltip> m_tooltip;
    std::unique_ptr<AdManager> m_adManager;
    // The pasteboard number the user has already searched or typed over; it is not offered again.
    QString m_handledPasteboardText;
    double m_initialAdDisplayBottom = 0;
    bool m_initialAdDisplayBottomAssigned = false;
    std::optional<qint64> m_lastAdRequestMs;
};
