#include <QImage>

#include "DevServerTestSupport.h"

// The banners of the result slots, all 320 x 50, are one picture: none names its slot to the user.
TEST_F(DevServerTest, BannersNameNoSlot) {
    const QImage person = QImage::fromData(get(QStringLiteral("ads/banner/person-result-slot.png")).body);
    ASSERT_EQ(person.size(), QSize(320, 50));
    for (const char* slot : {"company-result-slot", "result-screen-slot", "result-screen-zone"}) {
        const Exchange banner = get(QStringLiteral("ads/banner/%1.png").arg(QLatin1String(slot)));
        EXPECT_EQ(QImage::fromData(banner.body), person) << slot;
    }
}
