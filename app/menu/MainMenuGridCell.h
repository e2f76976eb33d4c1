#pragma once

// One large button of the main menu's grid: an icon over a title, darkened while a finger is on
// it, running its action when the finger lifts over it. Made from the interface file of the
// device's idiom. GUI thread only.

#include <functional>

#include <QColor>
#include <QPointer>

#include "platform/foundation/Clock.h"
#include "platform/ui/View.h"
#include "platform/ui/Label.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Image.h"

class MainMenuGridCell : public ui::View {
    Q_OBJECT

public:
    using ActionBlock = std::function<void()>;

    static inline const QString kPadNibName = QStringLiteral("MainMenuGridCell");
    static inline const QString kPhoneNibName = QStringLiteral("MainMenuGridCellPhone");
    // How long the darkening stays after the finger lifts.
    static constexpr qint64 kSetNormalDelayMs = 100;

    // A cell of the device's idiom with the icon (an image name) and title; on phones as wide as
    // half the screen less 30 points.
    static MainMenuGridCell* cellWithIconImage(const QString& iconName, const QString& title,
                                               ActionBlock actionBlock);
    explicit MainMenuGridCell(const QRectF& frame = {});

    ui::ImageView* iconView() const { return m_iconView; }
    ui::Label* titleLabel() const { return m_titleLabel; }
    ActionBlock actionBlock() const { return m_actionBlock; }
    bool isSelected() const { return m_selected; }
    QColor normalBackgroundColor() const { return m_normalBackgroundColor; }
    QColor selectedBackgroundColor() const { return m_selectedBackgroundColor; }
    // The colour shown while the cell is not touched.
    void setNormalBackgroundColor(const QColor& color);

    void configureWithIconImage(const ui::Image& icon, const QString& title);

    void touchesBegan(const ui::Touch& touch) override;
    void touchesMoved(const ui::Touch& touch) override;
    void touchesCancelled(const ui::Touch& touch) override;
    void touchesEnded(const ui::Touch& touch) override;

private:
    static void registerInterfaces();
    static MainMenuGridCell* buildFromInterface(const QSizeF& size, double iconTop, double titleTop);
    void awakeFromNib();
    // On tablets the title may take more lines than its label has room for: both grow.
    void growToFitTitle();
    bool isTouchInside(const ui::Touch& touch) const;
    void showSelected();
    void setNormal();

    QPointer<ui::ImageView> m_iconView;
    QPointer<ui::Label> m_titleLabel;
    ActionBlock m_actionBlock;
    bool m_selected = false;
    QColor m_normalBackgroundColor;
    QColor m_selectedBackgroundColor;
    foundation::DelayedCall m_setNormalCall;
};
