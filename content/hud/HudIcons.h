#pragma once
// The pictures on the HUD's buttons, drawn in code with the sprite kit: white shapes with
// bold strokes, so they read at the smallest phone's size and tint with the button.

#include "engine/ui/Sprite.h"

namespace content::hud::icons {

eng::Sprite gun();      // three rounds standing side by side
eng::Sprite missile();  // a finned missile climbing to the right
eng::Sprite guided();   // a missile heading for a target reticle
eng::Sprite boost();    // an afterburner flame
eng::Sprite gear();     // a wheel on its strut
eng::Sprite brake();    // the brake warning: a disc between two pads
eng::Sprite pause();    // two bars
eng::Sprite view();     // an eye
eng::Sprite tilt();     // a phone rocking between two curved arrows
eng::Sprite stick();    // a joystick on its base

} // namespace content::hud::icons
