#include <gtest/gtest.h>

#include "platform/media/VideoScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace {

// The screen alone, as when the video player module cannot be loaded: the loader's reason goes to the
// log, not on the screen.
TEST(VideoScreenTest, WithoutAPlayerTheScreenTellsWhyAndEndsOnceWhenClosed) {
    media::VideoScreen screen(QUrl(QStringLiteral("https://video.example.no/film.mp4")),
                              QStringLiteral("The video player is missing."));
    int finished = 0;
    QObject::connect(&screen, &media::VideoScreen::finished, &screen, [&finished] { ++finished; });
    screen.view()->setFrame(QRectF(0, 0, 320, 548));
    screen.view()->layoutIfNeeded();

    EXPECT_FALSE(screen.errorLabel()->isHidden());
    EXPECT_EQ(screen.errorLabel()->text(), "Videoer kan ikke spilles av på denne maskinen.");
    EXPECT_EQ(screen.errorLabel()->frame(), QRectF(20, 20, 280, 508));

    screen.closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    screen.closeButton()->sendActions(ui::Control::Event::TouchUpInside);
    EXPECT_EQ(finished, 1);
}

} // namespace
