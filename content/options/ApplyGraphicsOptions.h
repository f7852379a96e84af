#pragma once
// Puts the stored graphics and accessibility choices into effect at once: the renderer's
// resolution scale, multisampling and view distance; the display's fullscreen, vsync and frame
// cap; the pad's vibration; and, in the scene now loaded, the forests' density, the HUD's size,
// the radio's subtitles and the combat HUD's marker colours. Each scene's own pieces also read
// the choices as they start, so a scene loaded later needs no call.

namespace eng {
class World;
}

namespace content {

void applyGraphicsOptions(eng::World& world);

} // namespace content
