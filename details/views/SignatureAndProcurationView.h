#pragma once

// A company's signature rule and procuration from the legal record of its details: a header
// row, then for each that is given a title, the date, the description and the explanation, in a
// white bordered box whose height follows the texts. GUI thread only; it owns its subviews.

#include <optional>

#include "client/wire/TProcuration.h"
#include "platform/ui/View.h"

class ActionDetailCell;

namespace ui {
class Label;
}

class SignatureAndProcurationView : public ui::View {
    Q_OBJECT

public:
    SignatureAndProcurationView(const QRectF& frame, const std::optional<TSignature>& signature,
                                const std::optional<TProcuration>& procuration);

    ActionDetailCell* headerCell() const { return m_headerCell; }
    // The labels of a part are null when that part was not given.
    ui::Label* signatureTitleLabel() const { return m_signature.title; }
    ui::Label* signatureDateLabel() const { return m_signature.date; }
    ui::Label* signatureDescriptionLabel() const { return m_signature.description; }
    ui::Label* signatureExplanationLabel() const { return m_signature.explanation; }
    ui::Label* procurationTitleLabel() const { return m_procuration.title; }
    ui::Label* procurationDateLabel() const { return m_procuration.date; }
    ui::Label* procurationDescriptionLabel() const { return m_procuration.description; }
    ui::Label* procurationExplanationLabel() const { return m_procuration.explanation; }

    void configureViewWithSignature(const std::optional<TSignature>& signature,
                                    const std::optional<TProcuration>& procuration);
    // Stacks the texts under the header and takes the height they need.
    void layoutSubviews() override;
    // Any number of lines, broken at words, then sized to fit.
    static void makeMultiLineAndResize(ui::Label* label);

private:
    struct PartLabels {
        ui::Label* title = nullptr;
        ui::Label* date = nullptr;
        ui::Label* description = nullptr;
        ui::Label* explanation = nullptr;
    };

    void addHeader();
    PartLabels addPart(const QString& titleKey, const std::optional<TProcuration>& texts);
    ui::Label* addLabel(const QString& text, const QFont& font);
    // Places the part's labels from y on and returns the y below them.
    double layoutPart(const PartLabels& part, double y);
    // At x 10 across the width less both margins, keeping its height; returns its bottom edge.
    double placeLabel(ui::Label* label, double y);

    ActionDetailCell* m_headerCell = nullptr;
    PartLabels m_signature;
    PartLabels m_procuration;
};
