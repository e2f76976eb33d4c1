// The app's resident memory over 20 repetitions of a person's journey on the phone: search
// "hansen", page to the third page, open a company's details, back, the map, back, the route
// form, back. Prints the resident memory after each repetition and the peak; memory the app
// leaks shows as growth from one repetition to the next, in the heap's bytes in use as well (what
// the resident memory holds beyond them is the allocator's free space). What the stand-in service
// and the recorders of ads, measurements and usage events keep of each journey for tests is
// dropped after it: it is no app memory.

#include <cstdio>

#include <malloc.h>

#include <QApplication>
#include <QStandardPaths>

#include "ProcessStatus.h"

#include "app/RunningApp.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/menu/MainMenuGridView.h"
#include "app/results/CompanyEntryCell.h"
#include "app/results/EntryDataSource.h"
#include "app/results/EntryDataSourcePageLoader.h"
#include "app/search/SearchPhoneController.h"
#include "platform/foundation/NetworkAccess.h"
#include "platform/ui/NavigationController.h"

namespace {

constexpr int kRepetitions = 20;

class Journey {
public:
    explicit Journey(RunningApp& app)
        : m_app(app) {}

    bool run() {
        return searchAndPage() && openCompany() && openAndLeave(kMapCell) && openAndLeave(kRouteCell);
    }

private:
    static constexpr int kMapCell = 0;
    static constexpr int kRouteCell = 1;

    bool searchAndPage() {
        m_app.searchFromMenu(QStringLiteral("hansen"));
        auto* search = m_app.frontAs<SearchPhoneController>();
        if (!search || !m_app.waitFor([search] { return search->currentResultList() != nullptr; }))
            return false;
        m_app.settle();
        m_list = search->currentResultList();
        auto* pages = static_cast<EntryDataSource*>(m_list->dataSource())->pageLoader();
        return m_app.pull(m_list, true, [pages] { return pages->results().size() == 2; }) &&
               m_app.pull(m_list, true, [pages] { return pages->hasPrevPage(); });
    }
    bool openCompany() {
        for (ui::View* row : m_list->scrollContentView()->subviews()) {
            if (qobject_cast<CompanyEntryCell*>(row)) {
                m_app.tap(row);
                m_app.waitFor([this] { return m_app.delegate.controllerStack().size() > 2; });
                m_app.backToMenu();
                return true;
            }
        }
        m_app.backToMenu();
        return true;
    }
    bool openAndLeave(int cell) {
        m_app.tap(m_app.menu()->gridView()->subviews().value(cell));
        const bool opened = m_app.delegate.controllerStack().size() == 2;
        m_app.backToMenu();
        return opened;
    }

    RunningApp& m_app;
    BaseCellScrollView* m_list = nullptr;
};

void forgetWhatTheServiceRecorded(RunningApp& app) {
    app.server.clearRequests();
    app.ads.fetchedSlotIds.clear();
    app.ads.requests.clear();
    app.measurement.reports.clear();
    app.events.events.clear();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const foundation::NetworkAccess networkAccess;
    RunningApp app;
    Journey journey(app);
    std::printf("%-12s %12s %14s\n", "repetition", "resident kB", "heap in use kB");
    long first = 0;
    long last = 0;
    for (int repetition = 1; repetition <= kRepetitions; ++repetition) {
        if (!journey.run()) {
            std::printf("the journey stopped in repetition %d\n", repetition);
            return 1;
        }
        forgetWhatTheServiceRecorded(app);
        last = ProcessStatus::kilobytes("VmRSS");
        if (repetition == 2)
            first = last;
        std::printf("%-12d %12ld %14zu\n", repetition, last, mallinfo2().uordblks / 1024);
    }
    std::printf("peak resident: %ld kB; growth from repetition 2 to %d: %ld kB\n",
                ProcessStatus::kilobytes("VmHWM"), kRepetitions, last - first);
    return 0;
}
