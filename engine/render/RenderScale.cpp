#include "engine/render/RenderScale.h"

#include <algorithm>

namespace eng {

namespace {
// Moving up is taken only when the larger step is predicted to cost at most this share of the
// budget: the gap between the two thresholds is what keeps the scale from flickering.
constexpr double kUpShare = 0.75;
} // namespace

const std::vector<float>& RenderScale::steps() {
    static const std::vector<float> s = {1.0f, 0.85f, 0.7f, 0.6f, 0.5f};
    return s;
}

void RenderScale::set(float scale) {
    fixed_ = scale <= 0 ? 0.0f : std::clamp(scale, 0.25f, 1.0f);
    restart();
}

void RenderScale::startSmallest(bool smallest) {
    startSmallest_ = smallest;
    restart();
}

void RenderScale::restart() {
    step_ = startSmallest_ ? steps().size() - 1 : 0;
    sumMs_ = 0;
    frames_ = 0;
}

float RenderScale::scale() const {
    return automatic() ? steps()[step_] : fixed_;
}

void RenderScale::frameDrawn(double ms) {
    if (!automatic()) return;
    sumMs_ += ms;
    if (++frames_ < kWindow) return;
    const double mean = sumMs_ / frames_;
    sumMs_ = 0;
    frames_ = 0;
    const auto& s = steps();
    if (mean > budgetMs_ && step_ + 1 < s.size()) {
        ++step_;
        return;
    }
    if (step_ == 0) return;
    // Pixels cost about the square of the scale.
    const double ratio = double(s[step_ - 1]) / double(s[step_]);
    if (mean * ratio * ratio <= budgetMs_ * kUpShare) --step_;
}

} // namespace eng
