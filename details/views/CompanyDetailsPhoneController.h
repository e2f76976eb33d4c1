#pragma once

// The phone screen of a company's details: the company's page in one column with its summary.
// GUI thread only; the screen owns its page host.

#include <QPointer>

#include "app/BaseController.h"
#include "client/details/DetailsResult.h"
#include "details/views/CompanyDetailsView.h"

class CompanyDetailsPhoneController : public BaseController {
    Q_OBJECT

public:
    explicit CompanyDetailsPhoneController(DetailsResult details);

    const DetailsResult& details() const { return m_details; }
    CompanyDetailsView* detailsView() const { return m_detailsView; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    DetailsResult m_details;
    QPointer<CompanyDetailsView> m_detailsView;
};
