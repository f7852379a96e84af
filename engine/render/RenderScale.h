#pragma once
// How much of the window's resolution the 3D scene is drawn at. A fixed scale stays as set; the
// automatic one starts at full resolution (or, where pixels are dear, at its smallest step) and
// moves one step at a time: down when the frames take longer than the budget, up when the
// frames at the next larger step would still come in well under it. Each move waits for a
// window of frames, so the picture never flickers between two steps.

#include <vector>

namespace eng {

class RenderScale {
  public:
    // The steps the automatic scale moves between, largest first.
    static const std::vector<float>& steps();
    // Frames averaged before each decision.
    static constexpr int kWindow = 30;

    // 0 chooses automatically; anything else is clamped to [0.25, 1] and kept.
    void set(float scale);
    bool automatic() const { return fixed_ <= 0; }
    // The budget for drawing a frame, in milliseconds.
    void setBudgetMs(double ms) { budgetMs_ = ms; }
    // Where pixels are dear (a software rasteriser) the automatic scale starts at its smallest
    // step and climbs while the frames leave room, rather than beginning with a few seconds of
    // slow frames at full resolution on its way down. Starts over from there.
    void startSmallest(bool smallest);

    // How long the last frame took to draw; may move the automatic scale.
    void frameDrawn(double ms);
    float scale() const;

  private:
    void restart();

    float fixed_ = 1.0f; // full resolution until told otherwise
    double budgetMs_ = 8.0;
    bool startSmallest_ = false;
    std::size_t step_ = 0;
    double sumMs_ = 0;
    int frames_ = 0;
};

} // namespace eng
