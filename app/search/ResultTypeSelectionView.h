#pragma once

// The search screens' selector of the result list: four segments, persons, companies, places and
// nearby (the selection types 0 to 3). Selecting a segment, by a tap or by the screen, reports
// the list's page view and tells the delegate. Disabled until a reply holds something.
// GUI thread only; the delegate is not owned.

#include <QPointer>

#include "platform/ui/SegmentedControl.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

#include "app/search/ResultTypeSelectionViewDelegate.h"
#include "client/model/ResultTypeHelper.h"

class ResultTypeSelectionView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("ResultTypeSelectionView");
    // The selection follows setSelectedType after this delay.
    static constexpr qint64 kSelectionDelayMs = 50;

    enum SelectionType : int { kPersons = 0, kCompanies = 1, kPlaces = 2, kNearby = 3 };

    // A configured selector from its interface file; the caller owns it.
    static ResultTypeSelectionView* loadInstanceFromNib();
    explicit ResultTypeSelectionView(const QRectF& frame = {});

    ResultTypeSelectionViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ResultTypeSelectionViewDelegate* delegate) { m_delegate = delegate; }
    ui::SegmentedControl* resultTypeSegmentedControl() const { return m_control; }

    // Selects the segment shortly afterwards, as a tap on it would.
    void setSelectedType(int selectionType);
    int selectedType() const;
    void setEnabled(bool enabled);
    // The list a reply suggests: persons when it suggests none of the four.
    static int selectionTypeFromResultType(ResultType resultType);

    void onSegmentSelected();

private:
    static ResultTypeSelectionView* buildFromInterface();
    void awakeFromNib();
    void configureSegmentTitles();
    void configureSegmentButtonsDelegate();
    void internalSelectType(int selectionType);

    QPointer<ui::SegmentedControl> m_control;
    ui::WeakDelegate<ResultTypeSelectionViewDelegate> m_delegate;
};
