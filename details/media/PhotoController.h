#pragma once

// The full-screen photo viewer: pages through the photos of an album, one photo per page with its
// title bar, a page indicator and a close button; turns with the device on phones. Presented
// modally over the front screen, it hides the status bar while it shows and so covers the whole
// window. GUI thread only; the screen's view owns the views it shows.

#include <QPointer>

#include "app/BaseController.h"
#include "client/model/PhotoAlbum.h"
#include "platform/ui/ScrollView.h"

namespace ui {
class Button;
class PageControl;
class TapGestureRecognizer;
} // namespace ui

class PhotoController : public BaseController, public ui::ScrollViewDelegate {
    Q_OBJECT

public:
    explicit PhotoController(PhotoAlbum photoAlbum);

    const PhotoAlbum& photoAlbum() const { return m_photoAlbum; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    ui::Button* exitButton() const { return m_exitButton; }
    ui::PageControl* pageControl() const { return m_pageControl; }
    // The close button, the page indicator and every title bar and title label, in creation order.
    const QList<ui::View*>& fadeViews() const { return m_fadeViews; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation orientation) const override;
    bool shouldAutorotate() const override { return true; }

    void onExitTouched();
    void onPageChanged();
    // Scrolls to a photo; an index outside the album does nothing.
    void pageToIndex(int index);
    void toggleFadeButtons();
    void scrollViewDidScroll(ui::ScrollView* scrollView) override;

    static qreal getTitleHeight();
    static QFont getTitleFont();

private:
    void makeViews();
    void configureExitButton();
    void configurePageControl();
    void addImages();
    void addImageViewWithUrl(const QString& url, qreal posX);
    void addImageTitle(const QString& title, qreal posX);
    QRectF makeFullSizeFrameAtX(qreal posX) const;
    void fadeInButtons();
    void updateContentSize();
    int photoCount() const { return int(m_photoAlbum.imageUrls.size()); }

    PhotoAlbum m_photoAlbum;
    ui::ScrollView* m_scrollView = nullptr;
    ui::Button* m_exitButton = nullptr;
    ui::PageControl* m_pageControl = nullptr;
    QColor m_viewBackgroundColor;
    QList<ui::View*> m_fadeViews;
    QPointer<ui::TapGestureRecognizer> m_tapRecognizer;
    qreal m_laidOutWidth = 0;
    bool m_imagesAdded = false;
};
