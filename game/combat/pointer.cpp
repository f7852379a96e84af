/*
 * Splits enemies by their projected screen point: lateUpdate gives those out of view a pooled
 * arrow, onGUI draws a marker over the rest. Both passes gather the enemies anew and share the
 * inView test. In the arrow pass lateUpdate resets arrowPoolCursor, nextArrow advances it with
 * each arrow handed out, and trimPool then destroys the pool beyond it, so that order must hold.
 */
#include "game/combat/pointer.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Image.h"
#include "game/state/MissionHud.h"

namespace game {

// A point on the border or at zero depth counts as out of view and gets an arrow.
bool pointer::inView(const eng::Vec3& s, float width, float height) {
    return s.z > 0 && s.x > 0 && s.x < width && s.y > 0 && s.y < height;
}

pointer::Arrow pointer::edgeArrow(eng::Vec3 s, float width, float height) {
    if (s.z < 0) {
        // Behind the camera the projection comes out mirrored: mirror it back through the
        // screen centre, so an enemy behind and to the right gets an arrow on the right.
        s.x = width - s.x;
        s.y = height - s.y;
    }
    const float dx = s.x - width / 2.0f;
    const float dy = s.y - height / 2.0f;
    const float a = std::atan2(dy, dx) - std::numbers::pi_v<float> / 2.0f;
    // The arrow runs from the centre along the slope m = cos / -sin to the top or bottom
    // inset, or to the side inset when it gets there first. Written without dividing by a
    // zero sine or cosine (straight up, down or sideways).
    const float cosA = std::cos(a);
    const float negSinA = -std::sin(a);
    const float bx = EdgeInset * width / 2.0f;
    const float by = EdgeInset * height / 2.0f;
    float y = cosA > 0 ? by : -by;
    float x = cosA != 0.0f ? y * negSinA / cosA : std::copysign(2.0f * bx, y * negSinA);
    if (std::abs(x) > bx) {
        // Pulling x back to the side inset needs y worked out again, or the arrow would leave the
        // line to the enemy. At 1920 x 1080 the insets are 816 and 459: dx = 1600, dy = 800 first
        // gives (918, 459), then (816, 408).
        x = std::copysign(bx, x);
        y = x * cosA / negSinA; // |x| > 0 here, so the sine is not zero
    }
    return {{x, y}, a};
}

bool pointer::hidden() const {
    return MissionState::p || MissionState::MComp || MissionState::MFail ||
           time().timeScale == 0.0f;
}

// Objects that match PlayerTag are left out, so equal player and enemy tags give an empty list.
std::vector<eng::GameObject*> pointer::enemies() const {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* g : gameObject().world().findGameObjectsWithTag(EnemyTag))
        if (!g->compareTag(PlayerTag)) out.push_back(g);
    return out;
}

void pointer::lateUpdate() {
    arrowPoolCursor = 0;
    eng::World& w = gameObject().world();
    eng::Camera* cam = eng::Camera::main(w);
    const float W = static_cast<float>(w.screenWidth());
    const float H = static_cast<float>(w.screenHeight());
    if (cam)
        for (eng::GameObject* enemy : enemies()) {
            const eng::Vec3 s = cam->worldToScreenPoint(enemy->transform().position());
            if (inView(s, W, H)) continue;
            const Arrow arrow = edgeArrow(s, W, H);
            // No arrow is taken while hidden, so the cursor stays at 0 and trimPool empties the
            // pool; a missing camera ends the same way.
            if (hidden()) continue;
            eng::Image& image = nextArrow();
            image.color = ArrowColor;
            eng::Transform& t = image.gameObject().transform();
            t.setLocalPosition({arrow.position, 0});
            // Angle 0 means up but the unrotated picture points down, hence the added 180 degrees:
            // an enemy straight to the right has -90 and turns the picture by 90.
            t.setLocalRotation(eng::math::angleAxis(
                arrow.angle * 180.0f / std::numbers::pi_v<float> + 180.0f, eng::math::forward()));
        }
    trimPool();
}

eng::Image& pointer::nextArrow() {
    eng::Image* image = nullptr;
    if (arrowPoolCursor < static_cast<int>(arrowPool.size()))
        image = arrowPool[static_cast<std::size_t>(arrowPoolCursor)].get();
    if (!image) {
        eng::World& w = gameObject().world();
        eng::GameObject& copy = w.instantiate(arrowPrefeb);
        copy.transform().setParent(&gameObject().transform(), false);
        image = copy.getComponent<eng::Image>();
        if (!image) image = &copy.addComponent<eng::Image>();
        // A lost arrow is replaced in its own slot. Were it appended to a pool of one dead slot,
        // the size would be 2 with the cursor at 1, and trimPool would destroy the new arrow.
        if (arrowPoolCursor < static_cast<int>(arrowPool.size()))
            arrowPool[static_cast<std::size_t>(arrowPoolCursor)] = image; // its arrow was lost
        else
            arrowPool.emplace_back(image);
    }
    ++arrowPoolCursor;
    return *image;
}

void pointer::trimPool() {
    while (arrowPoolCursor < static_cast<int>(arrowPool.size())) {
        if (eng::Image* last = arrowPool.back().get())
            gameObject().world().destroy(last->gameObject());
        arrowPool.pop_back();
    }
}

void pointer::onGUI() {
    eng::World& w = gameObject().world();
    eng::Camera* cam = eng::Camera::main(w);
    if (!cam) return;
    const float W = static_cast<float>(w.screenWidth());
    const float H = static_cast<float>(w.screenHeight());
    for (eng::GameObject* enemy : enemies()) {
        const eng::Vec3 s = cam->worldToScreenPoint(enemy->transform().position());
        if (!inView(s, W, H)) continue;
        // Stored before the hidden test, so it follows enemies in view even while no marker is
        // drawn; the last one in the list wins.
        indicatrPos = s;
        if (hidden() || !IndicatorTex) continue;
        const float half = MarkerSize / 2.0f * H;
        // Screen y counts from the bottom, GUI y from the top: at height 1080 an enemy at y = 700
        // gets a 108 pixel marker whose top is 1080 - 700 - 54 = 326.
        eng::Gui::drawTexture({s.x - half, H - s.y - half, MarkerSize * H, MarkerSize * H},
                              IndicatorTex);
        if (ShowDistance) drawDistance(*enemy, s, H);
    }
}

void pointer::drawDistance(const eng::GameObject& enemy, const eng::Vec3& s, float H) {
    const eng::GameObject* player = gameObject().world().findWithTag(PlayerTag);
    if (!player) return;
    const float d = glm::distance(player->transform().position(), enemy.transform().position());
    // This is the marker's bottom edge, so the label starts right under it.
    const float below = H - s.y + MarkerSize / 2.0f * H;
    eng::Gui::label({s.x - 80, below, 160, 28},
                    std::to_string(static_cast<long>(std::floor(d))) + " m", DistanceStyle);
}

} // namespace game
