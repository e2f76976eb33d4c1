#pragma once

// The app's own page in the system settings, where the user changes what the app may use. The
// application opens it for its settings URL. GUI thread only.

namespace ui {

class SettingsPage {
public:
    virtual ~SettingsPage() = default;
    // Shows the page with the answers as they stand now.
    virtual void open() = 0;
};

// A test double: counts how often it was opened.
class RecordingSettingsPage final : public SettingsPage {
public:
    void open() override { ++m_openings; }
    int openings() const { return m_openings; }

private:
    int m_openings = 0;
};

} // namespace ui
