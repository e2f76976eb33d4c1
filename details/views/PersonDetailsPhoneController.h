#pragma once

// The phone screen of a person's details: the person's page in one column with its summary.
// GUI thread only; the screen's view owns the page.

#include <QPointer>

#include "app/BaseController.h"
#include "client/details/DetailsResult.h"
#include "details/views/DetailsScrollView.h"

class PersonDetailsPhoneController : public BaseController {
    Q_OBJECT

public:
    explicit PersonDetailsPhoneController(DetailsResult details);

    const DetailsResult& details() const { return m_details; }
    DetailsScrollView* detailsScrollView() const { return m_detailsScrollView; }

    void viewDidLoad() override;

protected:
    // The interface file: the page filling the screen.
    void loadView() override;

private:
    DetailsResult m_details;
    QPointer<DetailsScrollView> m_detailsScrollView;
};
