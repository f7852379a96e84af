#pragma once
// The game's built-in UI pictures, drawn procedurally: white shapes with anti-aliased edges
// (coverage from a signed distance), so images and GUI colour tint them freely. Each is made
// once and shared.

#include <string>

#include "engine/ui/Sprite.h"

namespace eng {

class VectorPicture;

class Sprites {
public:
    // A picture drawn in code, rasterized once at `size` x `size` pixels and kept under `name`
    // (the same name always gives the same picture).
    static Sprite picture(const std::string& name, const VectorPicture& picture, int size = 128);
    // A rounded rectangle with slice borders, for panels and buttons of any size.
    static Sprite roundedPanel();
    // The outline of the rounded panel, with the same slice borders: a focus frame.
    static Sprite roundedFrame();
    static Sprite circle();
    static Sprite ring();
    // Points down, so a turn toward a target makes it point there.
    static Sprite arrow();
    static Sprite star();
    static Sprite lock();
    static Sprite crosshair();
    static Sprite radarDisc();
    // A wedge pointing up (12 o'clock) that fades behind its leading, clockwise edge.
    static Sprite radarBeam();
    static Sprite joystickBase();
    static Sprite joystickKnob();
};

} // namespace eng
