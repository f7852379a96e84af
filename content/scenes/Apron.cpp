/*
 * Sets the menu stage in dependent steps: the outdoors supplies the runway height, the height and
 * a wheel drop give the parking spot, and both the jet and the camera's orbit are placed from that
 * spot. The caller gets the spot back even when no jet is parked, so it can place one later.
 */
#include "content/scenes/Apron.h"

#include "content/behaviours/OrbitCamera.h"
#include "content/meshes/JetParts.h"
#include "content/prefabs/JetCatalogue.h"
#include "content/scenes/Outdoors.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/frontend/MusicController.h"

namespace content {

Apron buildApron(eng::World& world, int variant, float orbitDistance, float orbitHeight, float lateral) {
    Apron apron;
    const RunwayLayout runway = buildOutdoors(world).runway;
    // The first catalogue jet sets the parking height whichever variant is shown, so the catalogue
    // must not be empty.
    const JetVariant kind = jetCatalogue()[0];
    const float drop = jetBlueprint(kind.kind, kind.livery).wheelDrop;
    apron.spot = {0.0f, runway.surfaceY() + drop, -40.0f}; // abeam the hangars
    if (variant >= 0) {
        apron.jet = &buildJetVariant(world, variant);
        apron.jet->transform().setPosition(apron.spot);
    }
    eng::GameObject& go = world.createObject("Main Camera");
    go.setTag("MainCamera");
    auto& cam = go.addComponent<eng::Camera>();
    cam.fieldOfView = 50.0f;
    cam.nearClipPlane = 0.5f;
    cam.farClipPlane = 9000.0f;
    auto& orbit = go.addComponent<OrbitCamera>();
    orbit.target = apron.spot + eng::Vec3(0, 1.0f, 0);
    orbit.distance = orbitDistance;
    orbit.height = orbitHeight;
    orbit.degreesPerSecond = 4.0f;
    orbit.angle = 250.0f;
    orbit.lateral = lateral;
    // Placing comes after the orbit's fields are filled in, so that the camera starts from these
    // values.
    orbit.place();
    go.addComponent<eng::AudioListener>();
    auto& music = go.addComponent<eng::AudioSource>();
    music.loop = true;
    music.playOnAwake = false;
    go.addComponent<game::MusicController>();
    apron.camera = &cam;
    return apron;
}

} // namespace content
