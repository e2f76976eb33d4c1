#pragma once

// The application delegate: sets the app up at launch, follows the application's lifecycle, and
// offers the shared operations through which screens reach the root navigation controller, the
// app's name and URL opening. One per process, made by main(); GUI thread only.

#include <memory>

#include <QList>
#include <QObject>
#include <QPointer>

#include "platform/ui/NavigationController.h"
#include "platform/ui/Window.h"

class AppDelegate : public QObject {
    Q_OBJECT

public:
    AppDelegate();
    ~AppDelegate() override;

    // The delegate of the running application; nullptr before one is made.
    static AppDelegate* appDelegate();
    // The app's display name from the bundle's information dictionary.
    static QString appName();
    // Hands a non-empty address to the system; nothing for an empty one.
    static void openUrl(const QString& url);
    // Opens the app's page in the store.
    static void openApplicationUrl();

    // Builds the window and the root screen and starts the app's services; answers true. A build whose
    // page addresses cannot serve (see Constants::unusablePageAddresses()) is refused with a line in
    // the log for each: nothing is built or started, and the answer is false.
    bool didFinishLaunching();

    ui::Window* window() const { return m_window.get(); }
    ui::NavigationController* navCon() const { return m_navCon; }
    // Both take ownership; before launch the controller is dropped.
    void pushNewController(ui::ViewController* controller);
    void presentModalController(ui::ViewController* controller);
    ui::ViewController* frontMostController() const;
    QList<ui::ViewController*> controllerStack() const;

    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void applicationDidBecomeActive();
    void applicationWillTerminate();

private:
    bool hasUsablePageAddresses() const;
    static ui::ViewController* startViewController();
    static void configureLogging();
    static void configureFonts();
    void configureTns();
    void startLocationManager();
    void readSettings();
    void startCrittercism();
    void startClientLogger();
    static void initMadsAdServer();
    static void stopMadsAdServer();
    void observeLifecycle();

    std::unique_ptr<ui::Window> m_window;
    QPointer<ui::NavigationController> m_navCon;
};
