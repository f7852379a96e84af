/*
 * Wires the commander's calls to the parts that need them: the clip fields of CommandSounds, the
 * clip and word pairs of RadioSubtitle, and one HUD text line shared by the subtitle behaviour and
 * the returned Radio. The world holds the objects, and Radio carries only pointers to them. The
 * hit picture is built separately and draws on the same two sprite functions that player
 * projectiles use, so both sides show matching pictures.
 */
#include "content/prefabs/Radio.h"

#include <string>
#include <utility>
#include <vector>

#include "content/behaviours/RadioSubtitle.h"
#include "content/hud/HudKit.h"
#include "content/sounds/RadioVoices.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/combat/HitTexof.h"
#include "game/mission/CommandSounds.h"

namespace content {

Radio buildRadio(eng::World& world, eng::Transform& hud) {
    Radio r;
    r.root = &world.createObject("Radio");
    r.root->setTag("cva");
    auto& source = r.root->addComponent<eng::AudioSource>();
    source.playOnAwake = false;
    source.spatialBlend = 0; // the commander is in the pilot's headset

    auto& c = r.root->addComponent<game::CommandSounds>();
    // Each name is the key for both the clip and its words, so a new call needs a field, a sound
    // and a line under one spelling.
    std::pair<eng::AudioClipPtr*, const char*> calls[] = {
        {&c.TargtDestroyed, "TargtDestroyed"},   {&c.MissionAccomplished, "MissionAccomplished"},
        {&c.MissionFail, "MissionFail"},         {&c.TargetEscaped, "TargetEscaped"},
        {&c.tensecRemaining, "tensecRemaining"}, {&c.oneMinLeft, "oneMinLeft"},
        {&c.ThirtySecleft, "ThirtySecleft"},     {&c.NiceShot, "NiceShot"},
        {&c.OnetrgtRemaining, "OnetrgtRemaining"}, {&c.ClearupMind, "ClearupMind"},
    };
    auto& subtitles = r.root->addComponent<RadioSubtitle>();
    for (auto [field, name] : calls) {
        *field = radioClip(name);
        // A call whose clip comes back null leaves its field null and gets no subtitle entry, so
        // the list can be shorter than the table.
        if (*field) subtitles.lines.emplace_back(*field, radioLine(name));
    }
    r.commands = &c;

    eng::GameObject& text = hud::uiElement(world, "Radio subtitle", hud, {0.5f, 0}, {0, 170},
                                           {1400, 60});
    r.subtitle = &hud::addText(text, "", 38, {1, 1, 1, 0.95f});
    r.subtitle->alignment = eng::TextAnchor::MiddleCenter;
    r.subtitle->raycastTarget = false;
    subtitles.radio = &source;
    subtitles.line = r.subtitle;
    return r;
}

eng::Sprite hitPicture() {
    return eng::Sprites::crosshair();
}

eng::Sprite missPicture() {
    return eng::Sprites::ring();
}

eng::Image& buildHitTex(eng::World& world, eng::Transform& hud) {
    eng::GameObject& go = hud::uiElement(world, "HitTex", hud, {0.5f, 0.5f}, {0, 0}, {160, 160});
    go.setTag("HitTex");
    auto& image = go.addComponent<eng::Image>();
    image.sprite = hitPicture();
    image.preserveAspect = true;
    image.raycastTarget = false;
    image.color = hud::Green;
    // Only the image component is switched off; its object stays active with the HitTexof on it.
    image.setEnabled(false);
    go.addComponent<game::HitTexof>();
    return image;
}

} // namespace content
