#pragma once

// What the facade tests share: the stand-in service in-process with the client pointed at it, a
// shared location manager of the test's own, and one delegate that records what every facade
// tells it.

#include <gtest/gtest.h>

#include <memory>

#include <QObject>
#include <QStringList>

#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "client/addresslookup/AddressLookupFacadeDelegate.h"
#include "client/category/CategorySearchFacadeDelegate.h"
#include "client/details/CacheSingleton.h"
#include "client/details/DetailsFacadeDelegate.h"
#include "client/location/LocationManager.h"
#include "client/search/SearchFacadeDelegate.h"
#include "devserver/DevServer.h"
#include "platform/location/ManualPositionSource.h"

// Records each call as a name ("searchSuccess", "started", ...) with what came with it.
class RecordingDelegate : public QObject,
                          public SearchFacadeDelegate,
                          public DetailsFacadeDelegate,
                          public CategorySearchFacadeDelegate,
                          public AddressLookupFacadeDelegate {
    Q_OBJECT

public:
    void searchSuccessWithSearchResult(const std::shared_ptr<SearchResult>& result) override {
        searchResults.append(result);
        record("searchSuccess");
    }
    void searchFailedWithError(const foundation::Error& error) override { fail("searchFailed", error); }

    void startedRetrievingDetails() override { record("started"); }
    void successfullyRetrievedDetailsResult(const std::shared_ptr<DetailsResult>& result) override {
        detailsResults.append(result);
        record("detailsSuccess");
    }
    void failedWithError(const foundation::Error& error) override { fail("detailsFailed", error); }

    void searchSuccessWithCategoryResult(const CategoryResult& result) override {
        categoryResults.append(result);
        record("categorySuccess");
    }
    void searchFailedCatWithError(const foundation::Error& error) override { fail("categoryFailed", error); }

    void lookupSuccessWithCategoryResult(const QList<std::shared_ptr<StartDirectionsItem>>& items) override {
        lookups.append(items);
        record("lookupSuccess");
    }
    void lookupFailedCatWithError(const foundation::Error& error) override { fail("lookupFailed", error); }

    // Waits until this many calls have come in.
    bool waitForCalls(qsizetype count) {
        return processEventsUntil([this, count] { return calls.size() >= count; });
    }

    QStringList calls;
    QList<foundation::Error> errors;
    QList<std::shared_ptr<SearchResult>> searchResults;
    QList<std::shared_ptr<DetailsResult>> detailsResults;
    QList<CategoryResult> categoryResults;
    QList<QList<std::shared_ptr<StartDirectionsItem>>> lookups;
    // Runs after each call is recorded, as a screen would react to it.
    std::function<void()> onCall;

private:
    void record(const char* name) {
        calls.append(QString::fromLatin1(name));
        if (onCall)
            onCall();
    }
    void fail(const char* name, const foundation::Error& error) {
        errors.append(error);
        record(name);
    }
};

// The service runs on a loopback port and the client's base URL points at it; the details cache
// starts empty and no position is known until the test delivers one.
class ServiceTest : public testing::Test {
protected:
    ServiceTest() {
        EXPECT_TRUE(m_server.listen(0));
        m_environment.useBundleWithConstants({{QStringLiteral("BaseURL"), m_server.baseUrl().toString()}});
        CacheSingleton::instance().detailsCache().clear();
        LocationManager::setSharedLocationManager(&m_locationManager);
    }
    ~ServiceTest() override { LocationManager::setSharedLocationManager(nullptr); }

    void knowPosition(const QGeoCoordinate& position) {
        m_locationManager.start();
        m_positionScope.source.deliver(position);
    }

    // The requests whose path starts with the service path.
    int requestCount(const QString& servicePath) const {
        return m_server.requestCount(QStringLiteral("/kvserver/api/v1/") + servicePath);
    }

    TestEnvironment m_environment;
    devserver::DevServer m_server;
    location::ManualPositionSourceScope m_positionScope;
    LocationManager m_locationManager;
    RecordingDelegate m_delegate;
};
