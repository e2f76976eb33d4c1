#pragma once

// The strip above or below a cell list's rows that says what a pull does, with a spinner in
// front of the text while a page loads. GUI thread only; it owns its label and spinner.

#include "platform/ui/View.h"

namespace ui {
class ActivityIndicator;
class Label;
} // namespace ui

class UpdateProgressView : public ui::View {
    Q_OBJECT

public:
    explicit UpdateProgressView(const QRectF& frame = {});

    ui::Label* textLabel() const { return m_textLabel; }
    ui::ActivityIndicator* activityIndicator() const { return m_activityIndicator; }

    // Shows the text, with the spinner running when activity is set.
    void setText(const QString& text, bool activity);

    // Text and spinner centred together, the spinner 10 points before the text.
    void layoutSubviews() override;

private:
    void centerViewVertically(ui::View* view, float x);

    ui::Label* m_textLabel = nullptr;
    ui::ActivityIndicator* m_activityIndicator = nullptr;
};
