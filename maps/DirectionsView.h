#pragma once

// The list pane of a route screen: the "from" and "to" ends with a button to reverse the route
// and one to edit it, then in a scroller the summary (distance, driving time, tolls) over the
// numbered turn list. Built under the interface name "DirectionsView". GUI thread only.

#include <functional>
#include <optional>

#include "maps/Directions.h"
#include "maps/DirectionsPoint.h"
#include "maps/NamedValueContainerView.h"
#include "maps/RoutePointContainerView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

class DirectionsView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("DirectionsView");

    static DirectionsView* loadInstanceFromNib();

    ui::Label* lblFromHeading() const { return m_lblFromHeading; }
    ui::Label* lblFrom() const { return m_lblFrom; }
    ui::Label* lblToHeading() const { return m_lblToHeading; }
    ui::Label* lblTo() const { return m_lblTo; }
    ui::View* fromToViewContainer() const { return m_fromToViewContainer; }
    ui::ScrollView* directionsScroller() const { return m_directionsScroller; }
    NamedValueContainerView* summary() const { return m_summary; }
    RoutePointContainerView* routePoints() const { return m_routePoints; }
    ui::Button* revertRouteBtn() const { return m_revertRouteBtn; }
    ui::Button* editButton() const { return m_editButton; }
    // The ends last shown; empty while an end waits for the own position.
    const std::optional<DirectionsPoint>& destinationFrom() const { return m_destinationFrom; }
    const std::optional<DirectionsPoint>& destinationTo() const { return m_destinationTo; }

    void setFrom(const std::optional<DirectionsPoint>& point);
    void setTo(const std::optional<DirectionsPoint>& point);
    void setDirections(const std::optional<Directions>& directions);
    void setFromName(const QString& name);
    void setToName(const QString& name);
    // Shows the ends the other way round, and no route until the reversed one is set: the route
    // shown belonged to the other direction.
    void reverseEnds();
    void setRevertRouteAction(QObject* context, std::function<void()> action);
    void setEditRouteAction(QObject* context, std::function<void()> action);

    void populateSummary(const Directions& directions);
    static QString buildTollString(const Directions& directions);
    void addTurnByTurnDirections(const Directions& directions);

    void setFrame(const QRectF& frame) override;
    void layoutSubviews() override;

private:
    explicit DirectionsView(const QRectF& frame);
    static DirectionsView* buildFromInterface();
    void awakeFromNib();
    static void configureButton(ui::Button* button, const QString& title);
    static void showEnd(ui::Label* label, const std::optional<DirectionsPoint>& point);

    ui::View* m_fromToViewContainer = nullptr;
    ui::Label* m_lblFromHeading = nullptr;
    ui::Label* m_lblFrom = nullptr;
    ui::View* m_divider1 = nullptr;
    ui::Label* m_lblToHeading = nullptr;
    ui::Label* m_lblTo = nullptr;
    ui::View* m_divider2 = nullptr;
    ui::Button* m_revertRouteBtn = nullptr;
    ui::Button* m_editButton = nullptr;
    ui::ScrollView* m_directionsScroller = nullptr;
    NamedValueContainerView* m_summary = nullptr;
    RoutePointContainerView* m_routePoints = nullptr;
    std::optional<DirectionsPoint> m_destinationFrom;
    std::optional<DirectionsPoint> m_destinationTo;
};
