/*
 * Turns a label's string and style into entries of a DrawList. populate takes the on-screen size
 * from shownPixelSize, then adds either one entry for the whole box or, when the markup yields
 * several spans or a colour, lets populateStyled place the pieces line by line. Measuring and line
 * breaking come from the current RenderModule's font metrics. The fitted size is kept in fit_,
 * which const methods may update, so a label that stays the same is not fitted again for each
 * draw.
 */
#include "engine/ui/Text.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace engine {

std::string Text::displayedText() const {
    return rich_ ? RichText::strip(text_) : text_;
}

// Works in the rect's own units with the plain font size: neither the canvas scale nor the
// shrinking of shownPixelSize enters here. Without a rect the width passed on is 0.
Vector2 Text::preferredSize() const {
    RectTransform* rt = rectTransform();
    float width = rt ? rt->size().x : 0;
    return RenderModule::current().fontMetrics().measure(displayedText(), fontId_,
                                                         static_cast<float>(fontSize_), bold(), width, wrap_);
}

float Text::shownPixelSize() const {
    RectTransform* rt = rectTransform();
    if (!rt || fontSize_ <= 0) return 0;
    // The canvas scale (and any scaling tween) grows the glyphs with the box.
    const float full = static_cast<float>(fontSize_) * std::fabs(rt->lossyScale().y);
    // Nothing to fit, so the search and the cache are skipped.
    if (!shrink_ || text_.empty()) return full;
    const Rect box = rt->worldRect();
    const FontMetrics& fm = RenderModule::current().fontMetrics();
    const std::string shown = displayedText();
    if (fit_.full == full && fit_.width == box.width && fit_.height == box.height && fit_.fonts == &fm &&
        fit_.text == shown)
        return fit_.shown;
    // Half a pixel of slack keeps rounding from shrinking a text: 100.4 wide still fits a box of
    // 100.
    auto fits = [&](float size) {
        Vector2 need = fm.measure(shown, fontId_, size, bold(), box.width, wrap_);
        return need.x <= box.width + 0.5f && need.y <= box.height + 0.5f;
    };
    float best = full;
    if (!fits(full)) {
        // The largest size that fits, to a tenth of a pixel; the floor when even that does not.
        float lo = full * kMinShrink, hi = full;
        // Bisects between a size that is accepted and one that is too large. For a full size of 40
        // the range 20 to 40 halves to under 0.1 in 8 steps; the limit of 12 bounds the measuring
        // for very large sizes.
        for (int i = 0; i < 12 && hi - lo > 0.1f; ++i) {
            float mid = (lo + hi) / 2;
            (fits(mid) ? lo : hi) = mid;
        }
        // hi has failed the test, so lo is the answer: the last size that fitted, or the untested
        // floor when none did.
        best = lo;
    }
    fit_ = {shown, full, box.width, box.height, &fm, best};
    return best;
}

Vector2 Text::shownPixelExtent() const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty() || fontSize_ <= 0) return {};
    return RenderModule::current().fontMetrics().measure(displayedText(), fontId_, shownPixelSize(), bold(),
                                                         rt->worldRect().width, wrap_);
}

void Text::populate(DrawList& out, const std::optional<Rect>& clip) const {
    RectTransform* rt = rectTransform();
    if (!rt || text_.empty() || fontSize_ <= 0) return;
    Rect box = rt->worldRect();
    // Drawn at the fitted size: populateStyled multiplies by fontSize_ again, so pass the ratio.
    float scale = shownPixelSize() / static_cast<float>(fontSize_);
    std::string shown = text_;
    bool spanBold = false;
    // Without a '<' there can be no tag, so plain labels skip the parser.
    if (rich_ && text_.find('<') != std::string::npos) {
        auto spans = RichText::parse(text_);
        if (spans.size() > 1 || (spans.size() == 1 && spans[0].color))
            return populateStyled(out, clip, box, scale);
        // A single span without a colour covers the whole label, so one entry will do, with the
        // span's bold added to the label's. Markup that leaves no spans draws an empty string.
        shown = spans.empty() ? std::string() : spans[0].text;
        spanBold = !spans.empty() && spans[0].bold;
    }
    DrawText t;
    t.text = std::move(shown);
    t.fontId = fontId_;
    t.fontSize = static_cast<float>(fontSize_) * scale;
    t.color = drawColor();
    t.bold = bold() || spanBold;
    t.box = box;
    t.alignment = alignment_;
    t.wrap = wrap_;
    t.clip = clip;
    out.add(std::move(t));
}

// Mixed styles: lay the plain text out in lines, then draw each styled piece of a line on its own.
void Text::populateStyled(DrawList& out, const std::optional<Rect>& clip, const Rect& box,
                          float scale) const {
    const FontMetrics& fm = RenderModule::current().fontMetrics();
    const auto spans = RichText::parse(text_);
    std::string plain;
    std::vector<std::size_t> spanStart;
    // Records where each span begins in the joined text, so "ab" and "cd" start at 0 and 2. Lines
    // can then be matched to spans by offset.
    for (const auto& s : spans) spanStart.push_back(plain.size()), plain += s.text;
    const float size = static_cast<float>(fontSize_) * scale;
    const auto lines = fm.layoutLines(plain, fontId_, size, bold(), box.width, wrap_);
    const float lh = fm.lineHeight(fontId_, size);
    const float block = lh * static_cast<float>(lines.size());
    // y grows upwards. In a box from 0 to 100 with a block 40 high, a factor of 0.5 gives 100 - 60
    // * 0.5 = 70, so the block fills 70 down to 30.
    float top = box.yMax() - (box.height - block) * (1 - verticalFactor(alignment_));
    std::size_t cursor = 0;
    for (const std::string& line : lines) {
        // Searches from the end of the previous line, so equal lines find their own place: "go go"
        // broken in two gives 0, then 3. Characters dropped at a break are stepped over.
        std::size_t at = plain.find(line, cursor);
        if (at == std::string::npos) at = cursor;
        cursor = at + line.size();
        // Pieces of this line, one per span it crosses.
        std::vector<std::pair<std::size_t, std::string>> pieces;
        float width = 0;
        for (std::size_t s = 0; s < spans.size(); ++s) {
            // The overlap of line and span: a line over 3 to 8 and a span over 5 to 12 share 5 to
            // 8. An empty overlap is skipped below.
            std::size_t a = std::max(at, spanStart[s]),
                        b = std::min(cursor, spanStart[s] + spans[s].text.size());
            if (a >= b) continue;
            pieces.push_back({s, plain.substr(a, b - a)});
            width += fm.lineWidth(pieces.back().second, fontId_, size, bold() || spans[s].bold);
        }
        float x = box.x + (box.width - width) * horizontalFactor(alignment_);
        // A Rect starts at its lower edge, so step down one line before placing the pieces.
        top -= lh;
        for (auto& [s, piece] : pieces) {
            const bool b = bold() || spans[s].bold;
            // Measured with the same weight as in the sum above, so the pieces join up and fill
            // exactly the aligned width.
            float w = fm.lineWidth(piece, fontId_, size, b);
            DrawText t;
            t.text = piece;
            t.fontId = fontId_;
            t.fontSize = size;
            t.color = (spans[s].color ? *spans[s].color : color()) * tint();
            t.bold = b;
            t.box = {x, top, w, lh};
            t.alignment = TextAnchor::UpperLeft;
            t.clip = clip;
            out.add(std::move(t));
            x += w;
        }
    }
}

void Text::describe(nlohmann::json& out) const {
    Graphic::describe(out);
    // The raw string, with any tags still in it, unlike displayedText.
    out["text"] = text_;
    out["fontSize"] = fontSize_;
    out["bold"] = bold();
}

}  // namespace engine
