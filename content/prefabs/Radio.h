#pragma once
// The level's radio and the HUD's hit/miss picture.
//
// The radio is the object tagged "cva": one plain (non-positional) audio source and the
// commander's ten calls. While a call plays, its words show as a subtitle along the bottom of
// the HUD, for players who fly with the sound off.
//
// The hit/miss picture is the HUD image tagged "HitTex", hidden until a shot of the player's
// switches it on; it hides itself again a second later.

#include "engine/ui/Sprite.h"

namespace eng {
class GameObject;
class Image;
class Text;
class Transform;
class World;
} // namespace eng

namespace game {
class CommandSounds;
}

namespace content {

struct Radio {
    eng::GameObject* root = nullptr;
    game::CommandSounds* commands = nullptr;
    eng::Text* subtitle = nullptr;
};

// Builds the radio, its subtitle line under `hud` (a canvas). Call inside a build scope.
Radio buildRadio(eng::World& world, eng::Transform& hud);

// Builds the hit/miss picture under `hud`, hidden. Call inside a build scope.
eng::Image& buildHitTex(eng::World& world, eng::Transform& hud);
// The pictures the player's projectiles show on it (HittexOn::hit and HittexOn::mis).
eng::Sprite hitPicture();
eng::Sprite missPicture();

} // namespace content
