#pragma once

// The map-type selector: a centred segmented control of the map, photo and hybrid types that
// reports each choice to its delegate. The tablet frame uses it over its map. GUI thread only;
// the delegate is not owned.

#include <QPointer>

#include "details/views/CompanyDetailsTypeSelectionViewDelegate.h"
#include "platform/ui/SegmentedControl.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

class DetailsTypeSelectionView : public ui::View {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("CompanyDetailsTypeSelectionView");

    // Selection modes.
    static constexpr int kModeNoButtons = 0;
    static constexpr int kModeMapSelected = 1;

    // A configured selector from its interface file; the caller owns it.
    static DetailsTypeSelectionView* loadInstanceFromNib();
    // An empty placeholder, for interface files that show a selector.
    explicit DetailsTypeSelectionView(const QRectF& frame = {});

    bool isEmptyPlaceHolder() const { return subviews().isEmpty(); }
    // For a placeholder, a selector loaded from the interface file in its place (frame,
    // autoresizing mask and alpha taken over; the caller owns it); otherwise this selector.
    DetailsTypeSelectionView* awakeAfterUsingCoder();

    CompanyDetailsTypeSelectionViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(CompanyDetailsTypeSelectionViewDelegate* delegate) { m_delegate = delegate; }
    ui::SegmentedControl* detailTypeSegmentedControl() const { return m_detailTypeSegmentedControl; }
    int buttonIndexOffset() const { return m_buttonIndexOffset; }

    void setEnabled(bool enabled);
    // Selects the segment and reports it as a user's choice, also when it was selected already.
    void setSelectedType(int type);
    // Rebuilds the segments: mode 1 selects the first, mode 0 removes them all, any other leaves
    // none selected; then centres the control.
    void setDetailsSelectionMode(int mode);

    void configureSegmentTitles();
    void onSegmentSelected();
    void removeMapButtons();
    // Removes the segment at the index count times; nothing for a count of 0 or less.
    void removeButtonsFromIndex(int index, int removeCount);
    // 100 points per segment, centred in the selector.
    void adjustSegmentControlWidth();

private:
    static DetailsTypeSelectionView* buildFromInterface();
    void awakeFromNib();
    void configureSegmentButtonsDelegate();

    ui::WeakDelegate<CompanyDetailsTypeSelectionViewDelegate> m_delegate;
    QPointer<ui::SegmentedControl> m_detailTypeSegmentedControl;
    int m_buttonIndexOffset = 0;
};
