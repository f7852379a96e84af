#pragma once
// Game time and real time of one World.

namespace eng {

struct Time {
    // Set by behaviours: 1 = the game runs, 0 = frozen (the pause switch).
    float timeScale = 1.0f;
    // Seconds of game time per fixed (physics) step.
    float fixedDeltaTime = 0.02f;
    // The longest real step one frame may take, before the time scale.
    float maximumDeltaTime = 1.0f / 3.0f;

    // Read-only for behaviours; the World writes these every frame.
    float deltaTime = 0;         // game seconds this frame (fixed step inside physics steps)
    float unscaledDeltaTime = 0; // real seconds this frame (clamped)
    double time = 0;             // game seconds since the World started
    double realtimeSinceStartup = 0;
    double fixedTime = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

} // namespace eng
