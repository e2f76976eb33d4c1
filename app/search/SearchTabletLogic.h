#pragma once

// The behaviour object of the tablet search screen: what the screen's left pane holds (the
// free-text search's selector and list, the nearby categories, the search history), and what
// the back button does. Owned by the screen; GUI thread only.

#include <QObject>

class SearchTabletController;

class SearchTabletLogic : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Puts the logic's first views into the screen's left pane.
    virtual void configureResultList(SearchTabletController* screen) = 0;
    virtual void viewHasLoaded() = 0;
    virtual void onBackButton(SearchTabletController* screen) = 0;
};
