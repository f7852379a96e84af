#pragma once
// A perspective camera at its object's transform, looking along the object's +z.
// All the screen maths works without a window, so behaviours that project points are tested
// headless. Screen points are pixels with the origin bottom-left; their z is the distance in
// front of the camera (negative behind).

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Ray.h"

namespace eng {

enum class CameraClear {
    Sky,        // the renderer's sky gradient and sun
    SolidColor, // `background`
    DepthOnly,  // keep the colour of cameras drawn before (overlays, picture-in-picture)
    Nothing,
};

class Camera : public Component {
public:
    // Looked up every frame: the World keeps a list of them.
    using WorldIndexKey = Camera;
    bool enabled = true;
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Cameras draw in ascending depth; a later one draws over an earlier one.
    float depth = 0.0f;
    CameraClear clearFlags = CameraClear::Sky;
    Color background{0.19f, 0.30f, 0.47f, 1.0f};
    // Normalised viewport (x, y, w, h), origin bottom-left: (0, 0, 1, 1) is the whole screen.
    Vec4 rect{0, 0, 1, 1};

    // The enabled camera on an active object tagged "MainCamera", else the first enabled one.
    static Camera* main(World& world);
    // The camera drawing right now; during the GUI pass the last one drawn this frame. Without
    // a renderer (headless runs) it is the main camera, so screen-space logic still runs.
    static Camera* current(World& world);
    // The camera whose picture fills the screen: `current`, unless that one draws only a part
    // of it (a picture-in-picture view), then the last whole-screen camera drawn. Marks drawn
    // over the screen project through it.
    static Camera* screenView(World& world);

    // Its viewport covers the whole screen.
    bool coversScreen() const;

    // Whether it takes part in drawing: enabled and on an active object.
    bool isActiveAndEnabled() const;

    // Viewport in pixels (x, y, w, h), origin bottom-left, for the World's screen size.
    Vec4 pixelRect() const;
    float aspect() const;

    Vec3 worldToScreenPoint(const Vec3& world) const;
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    Ray screenPointToRay(const Vec3& screen) const;

    // World to camera space (+z forward, left-handed), ignoring the object's scale.
    Mat4 worldToCameraMatrix() const;
    // Camera space to clip space for the GL depth range -1..1. `farScale` moves the far clip
    // plane (the player's view distance); 1 keeps it where the scene put it.
    Mat4 projectionMatrix(float farScale = 1.0f) const;
};

} // namespace eng
