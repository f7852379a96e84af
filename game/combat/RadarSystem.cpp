/*
 * Draws the radar in onGUI() from a layout that start() sets and update() refreshes. Each update
 * turns alignment and offset into inposition, from which centre(), ConvertToNavPosition() and the
 * drawing all work. A HUD scale that arrives before start() is only stored, and start() applies it
 * once its own layout values are in place. Scale is a divisor in the map conversion, so update()
 * replaces zero or negative values with 1.
 */
#include "game/combat/RadarSystem.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Gui.h"

namespace game {

void RadarSystem::start() {
    PositionAlignment = Alignment::RightTop;
    PositionOffset = {-20, 20};
    // An eighth of the screen width: 1920 pixels give a side of 240. Size, offset, alignment and
    // alpha set on the object beforehand are overwritten here.
    Size = static_cast<float>(gameObject().world().screenWidth()) * 0.125f;
    Alpha = 0.7f;
    started_ = true;
    if (hudScale_ != 1.0f) applyHudScale();
}

void RadarSystem::setHudScale(float scale) {
    if (scale <= 0 || scale == hudScale_) return;
    hudScale_ = scale;
    if (started_) applyHudScale();
}

// Pixels on the disc grow by the scale and world units per pixel shrink by it, so the world
// it covers stays the same. Worked out from the values at start, whatever came before.
void RadarSystem::applyHudScale() {
    // A baseSize_ of 0 means nothing is saved yet. Later calls multiply the saved values, so scale
    // 2 followed by 0.5 gives half the starting size. Changes made to these fields in between are
    // lost.
    if (baseSize_ == 0) {
        baseSize_ = Size;
        baseOffset_ = PositionOffset;
        baseScale_ = Scale;
        baseDistance_ = Distance;
    }
    Size = baseSize_ * hudScale_;
    PositionOffset = baseOffset_ * hudScale_;
    Scale = baseScale_ / hudScale_;
    // The range in world units is Distance times Scale. At HUD scale 2, a range of 100 at Scale 1
    // becomes 200 at Scale 0.5, still 100 units.
    Distance = baseDistance_ * hudScale_;
}

void RadarSystem::update() {
    eng::World& w = gameObject().world();
    // Player is filled in only once an object with the first watched tag exists; until it is set,
    // no marks are drawn.
    if (!EnemyTag.empty() && w.findWithTag(EnemyTag.front()) && !Player) Player = &gameObject();
    if (Scale <= 0) Scale = 1;
    inposition = baseCorner() + PositionOffset;
}

eng::Vec2 RadarSystem::baseCorner() const {
    const eng::World& w = gameObject().world();
    const float W = static_cast<float>(w.screenWidth());
    const float H = static_cast<float>(w.screenHeight());
    const float halfW = static_cast<float>(w.screenWidth() / 2);
    switch (PositionAlignment) {
    case Alignment::RightTop: return {W - Size, 0};
    case Alignment::LeftBot: return {0, H - Size};
    case Alignment::RightBot: return {W - Size, H - Size};
    case Alignment::MiddleTop: return {halfW - Size / 2, Size};
    case Alignment::MiddleBot: return {halfW - Size / 2, H - Size};
    case Alignment::None:
    case Alignment::LeftTop: break;
    }
    return {0, 0};
}

eng::Vec2 RadarSystem::ConvertToNavPosition(const eng::Vec3& p) const {
    if (!Player) return {0, 0};
    const eng::Vec3 me = Player->transform().position();
    // Half the world width that the square covers. With Size 200 and Scale 2 it is 200, so an
    // object 50 units along +x lands at (50 + 200) / 2 = 125, which is 25 pixels right of the
    // centre. The z difference is subtracted because screen y grows downward.
    const float half = Size * Scale * 0.5f;
    return {inposition.x + ((p.x - me.x) + half) / Scale,
            inposition.y + (half - (p.z - me.z)) / Scale};
}

void RadarSystem::DrawNav(const std::vector<eng::GameObject*>& objects,
                          const eng::TexturePtr& texture) {
    if (!Player || !texture) return;
    const eng::Vec3 me = Player->transform().position();
    const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
    const float k = std::max(Scale, 1.0f);
    for (eng::GameObject* obj : objects) {
        // The distance includes height, so an object far above or below can drop out although its
        // x and z are close.
        if (glm::distance(obj->transform().position(), me) > Distance * Scale) continue;
        const eng::Vec2 m = ConvertToNavPosition(obj->transform().position());
        // Marks whose picture would reach the rim are left out.
        if (!(glm::distance(m, centre()) + static_cast<float>(texture->width / 2) < Size / 2))
            continue;
        eng::Gui::drawTexture({m.x - (tw / k) / 2, m.y - (th / k) / 2,
                               (Scale / 2 + tw / k) * 0.125f, (Scale / 2 + th / k) * 0.125f},
                              texture);
    }
}

float RadarSystem::heading() const { return gameObject().transform().eulerAngles().y; }

void RadarSystem::onGUI() {
    // While time stands still a panel or a page covers the screen: the radar, drawn over every
    // canvas, would show through it.
    if (!Show || time().timeScale == 0.0f) return;
    eng::World& w = gameObject().world();
    const eng::Vec2 c = centre();
    eng::Gui::setColor({ColorMult.r, ColorMult.g, ColorMult.b, Alpha});
    if (MapRotation) eng::Gui::rotateAroundPivot(-heading(), c);
    if (NavBG) eng::Gui::drawTexture({inposition.x, inposition.y, Size, Size}, NavBG);
    // A tag with no texture at its index passes null, and DrawNav() then skips it.
    for (std::size_t i = 0; i < EnemyTag.size(); ++i)
        DrawNav(w.findGameObjectsWithTag(EnemyTag[i]),
                i < Navtexture.size() ? Navtexture[i] : nullptr);
    // Turned back also without map rotation: the compass and beam then follow the heading.
    eng::Gui::rotateAroundPivot(heading(), c);
    if (NavCompass) {
        const float cw = static_cast<float>(NavCompass->width);
        const float ch = static_cast<float>(NavCompass->height);
        eng::Gui::drawTexture({c.x - cw / 2, c.y - ch / 2, cw, ch}, NavCompass);
    }
    pivotPoint = c;
    // Advances per GUI pass, not per second: at 0.75 degrees a full sweep takes 480 passes.
    rotAngle += BeamStep;
    eng::Gui::rotateAroundPivot(rotAngle, pivotPoint);
    if (RadarScanner)
        eng::Gui::drawTexture({pivotPoint.x, pivotPoint.y, Size * 0.5f * 0.34f, Size / 2.5f},
                              RadarScanner);
}

} // namespace game
