#pragma once
// Engine systems plugged into a World: input, physics, audio, renderer. Each hook runs at its
// place in the frame.

#include <cstdint>

namespace eng {

class World;
class GameObject;
class Behaviour;
class Component;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // 1. Platform events into input state.
    virtual void beginFrame(World&) {}
    // 2. One fixed step, after the physics-step callbacks: step and report contacts.
    virtual void fixedStep(World&, float /*dt*/) {}
    // 6. Draw 3D and UI widgets (before the GUI pass).
    virtual void render(World&) {}
    // 6. Just before one behaviour's GUI call (the GUI's colour and matrix start afresh).
    virtual void beforeGUI(World&, Behaviour&) {}
    // 6. After the GUI pass: draw its commands, present.
    virtual void present(World&) {}
    // An object is about to be deleted.
    virtual void objectDestroyed(GameObject&) {}
    // Just marked for destruction: an object with everything under it, or one component on
    // its own; `retirements` is how many identities that retired in all (objects included).
    virtual void treeRetired(GameObject&, std::uint64_t /*retirements*/) {}
    virtual void componentRetired(Component&, std::uint64_t /*retirements*/) {}
    // A scene has just been built.
    virtual void sceneLoaded(World&) {}
};

} // namespace eng
