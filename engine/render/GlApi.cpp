/*
 * Matches the names exactly, case included; other text gives nullopt.
 */
#include "engine/render/GlApi.h"

namespace eng {

std::optional<GlApi> parseGlApi(std::string_view name) {
    if (name == "desktop") return GlApi::Desktop;
    if (name == "es") return GlApi::Es;
    return std::nullopt;
}

} // namespace eng
