// Feeds arbitrary bytes, as the information an ad came with (the ad endpoint's JSON reply), to the ad's
// sizing. The input's first byte picks the screen and the height limit, the rest is the JSON. The '0', '1',
// ... pick the first, second, ... screen, so seed files stay readable. A frame must lie within the screen's
// width and the limit.

#include <optional>

#include <QJsonDocument>
#include <QJsonObject>

#include "app/ads/AdFrame.h"

#include "FuzzInput.h"

namespace {

struct Screen {
    QSizeF size;
    qint64 heightLimit;
};

// Phone screens with the main menu's limit (the room above its ad), then a tablet's with the result lists'.
const Screen kScreens[] = {{{320, 480}, 232}, {{320, 568}, 320}, {{375, 667}, 375}, {{768, 1024}, 768}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const Screen& screen = kScreens[std::uint8_t(data[0] - '0') % std::size(kScreens)];
    const FuzzInput input(data + 1, size - 1);
    const QVariantMap adInfo = QJsonDocument::fromJson(input.bytes()).object().toVariantMap();
    const std::optional<QRectF> frame = AdFrame::forAd(adInfo, screen.size, screen.heightLimit);
    if (!frame)
        return 0;
    FuzzInput::require(frame->left() >= 0 && frame->right() <= screen.size.width(),
                       "the ad lies within the screen's width");
    FuzzInput::require(frame->top() == 0 && frame->height() >= 0 && frame->height() <= screen.heightLimit,
                       "the ad is no higher than the limit");
    return 0;
}
