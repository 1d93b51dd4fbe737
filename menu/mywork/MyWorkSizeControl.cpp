/*
 * Splits the parent rectangle into equal sections by anchors, with each section's label at its top
 * and its grid below. Sizes come from the MenuFrame constants; the frame passed in only picks
 * between portrait and landscape.
 */
#include "menu/mywork/MyWorkSizeControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hueworks {

void MyWorkSizeControl::layOut(const MenuFrame& frame) {
    const float pad = 0.01f * MenuFrame::kH, margin = 0.05f * MenuFrame::kW;
    const float n = static_cast<float>(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const float k = static_cast<float>(i);
        // The section's share of the body, as anchors: a band in portrait, a column in landscape.
        const engine::Vector2 lo =
            frame.landscape ? engine::Vector2{k / n, 0} : engine::Vector2{0, 1 - (k + 1) / n};
        // With two sections in portrait, section 0 spans y 0.5 to 1 and section 1 spans 0 to 0.5.
        const engine::Vector2 hi =
            frame.landscape ? engine::Vector2{(k + 1) / n, 1} : engine::Vector2{1, 1 - k / n};
        const float top = i == 0 || frame.landscape ? pad : 0;
        if (engine::Text* label = labels[i].get()) {
            label->setFontSize(static_cast<int>(MenuFrame::kW) / 18);
            engine::RectTransform* r = label->rectTransform();
            r->setAnchors({lo.x, hi.y}, {hi.x, hi.y});
            r->setPivot({0.5f, 1});
            r->setSizeDelta({-2 * margin, kLabelHeight});
            r->setAnchoredPosition({0, -top});
        }
        // scrolls may be shorter than labels or hold empty refs; the label is placed either way.
        if (i >= scrolls.size() || !scrolls[i]) continue;
        engine::RectTransform* scroll = scrolls[i].get();
        scroll->setAnchors(lo, hi);
        // In portrait only the last section pads its bottom edge; in landscape each column does.
        scroll->setOffsetMin({0, i + 1 == labels.size() || frame.landscape ? pad : 0});
        scroll->setOffsetMax({0, -(top + kLabelHeight)});
    }
}

}  // namespace hueworks
