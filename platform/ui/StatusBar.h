#pragma once

// The 20-point strip on top of the window, white or (light content) black, with the
// network-activity spinner while Application says so. Owned by the window. GUI thread only.

#include "View.h"

namespace ui {

class ActivityIndicator;

class StatusBar : public View {
    Q_OBJECT

public:
    static constexpr qreal kHeight = 20;

    StatusBar();

    ActivityIndicator* networkActivityIndicator() const { return m_activity; }

private:
    void refresh();

    ActivityIndicator* m_activity = nullptr;
};

} // namespace ui
