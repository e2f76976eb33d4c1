#pragma once

// The phone's route form screen: the form filled with the given ends (either may be missing),
// its first empty field taking the keyboard once the screen shows; its start button opens the
// route screen in place of any route screen on the stack. GUI thread only.

#include <optional>

#include <QPointer>

#include "app/BaseController.h"
#include "maps/DirectionsPoint.h"
#include "maps/StartDirectionsView.h"
#include "maps/StartDirectionsViewDelegate.h"

class StartDirectionsPhoneViewController : public BaseController, public StartDirectionsViewDelegate {
    Q_OBJECT

public:
    StartDirectionsPhoneViewController() = default;
    StartDirectionsPhoneViewController(const std::optional<DirectionsPoint>& destination,
                                       const std::optional<DirectionsPoint>& startingPoint);
    static StartDirectionsPhoneViewController*
    directionsControllerWithDestination(const std::optional<DirectionsPoint>& destination,
                                        const std::optional<DirectionsPoint>& startingPoint);

    StartDirectionsView* startDirectionsView() const { return m_startDirectionsView; }
    const std::optional<DirectionsPoint>& destinationPoint() const { return m_destinationPoint; }
    const std::optional<DirectionsPoint>& startingPoint() const { return m_startingPoint; }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void startDirections(const DirectionsPoint& to, const std::optional<DirectionsPoint>& from) override;

private:
    void removeDirectionsControllerFromStack();

    QPointer<StartDirectionsView> m_startDirectionsView;
    std::optional<DirectionsPoint> m_destinationPoint;
    std::optional<DirectionsPoint> m_startingPoint;
};
