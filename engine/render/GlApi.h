#pragma once
// The two kinds of OpenGL the renderer draws with: desktop OpenGL 3.3 core, and OpenGL ES 3.0
// as phones have it. The renderer keeps to what both offer; only the shaders' first lines
// differ between them.

#include <optional>
#include <string_view>

namespace eng {

enum class GlApi { Desktop, Es };

// What a build draws with unless told otherwise: phones have only ES.
#if defined(__ANDROID__)
inline constexpr GlApi kDefaultGlApi = GlApi::Es;
#else
inline constexpr GlApi kDefaultGlApi = GlApi::Desktop;
#endif

// "desktop" or "es", as the command line spells them.
std::optional<GlApi> parseGlApi(std::string_view name);

} // namespace eng
