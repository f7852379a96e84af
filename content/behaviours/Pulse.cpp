/*
 * Maps a sine of the time since startup from -1..1 to 0..1 and then onto low..high; with the
 * defaults, a sine of zero gives alpha 0.675.
 */
#include "content/behaviours/Pulse.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace content {

void Pulse::update() {
    auto* image = getComponent<eng::Image>();
    if (!image || period <= 0) return;
    const double phase = std::sin(time().realtimeSinceStartup * 6.2831853 / period);
    image->color.a = low + (high - low) * static_cast<float>(0.5 + 0.5 * phase);
}

} // namespace content
