#pragma once

// Reports the application's lifecycle and the pages the user opens to the audience-measurement
// service. One shared instance; reports before configure() go nowhere. GUI thread only.

#include <memory>

#include <QString>

#include "platform/kits/AudienceMeasurement.h"

class Tns {
public:
    static Tns& sharedInstance();

    // Makes the measurement object for this site and device, then reports the start.
    void configure();
    // The application value by device idiom: tablet or mobile.
    static QString createApplication();
    // Commits one value under the kit's content key.
    void sendValue(const QString& value) const;

    void sendAppStarted() const { sendValue(kits::AudienceMeasurement::kApplicationStarted); }
    void sendForeground() const { sendValue(kits::AudienceMeasurement::kApplicationForeground); }
    void sendBackground() const { sendValue(kits::AudienceMeasurement::kApplicationBackground); }
    void sendTerminate() const { sendValue(kits::AudienceMeasurement::kApplicationClosed); }

    void sendMainMenu() const { sendValue(QStringLiteral("frontpage")); }
    void sendResultListPerson() const { sendValue(QStringLiteral("searchresult/person")); }
    void sendResultListCompany() const { sendValue(QStringLiteral("searchresult/company")); }
    void sendResultListAddress() const { sendValue(QStringLiteral("searchresult/address")); }
    void sendResultListNearBy() const { sendValue(QStringLiteral("searchresult/nearby")); }
    void sendPersonDetails() const { sendValue(QStringLiteral("details/person")); }
    void sendCompanyDetails() const { sendValue(QStringLiteral("details/company")); }
    void sendDirectionsController() const { sendOther(); }
    void sendMoreChoicesController() const { sendOther(); }
    void sendUpdateContactsController() const { sendOther(); }
    void sendSearchHistoryController() const { sendOther(); }

private:
    Tns() = default;
    void sendOther() const { sendValue(QStringLiteral("other")); }

    std::unique_ptr<kits::AudienceMeasurement> m_measurement;
};
