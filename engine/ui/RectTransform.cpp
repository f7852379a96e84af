#include "engine/ui/RectTransform.h"

#include <cmath>

#include <glm/matrix.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace eng {

Vec2 RectTransform::anchoredPosition() const {
    const Vec3& p = transform().localPosition();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(const Vec2& p) {
    const Vec3& old = transform().localPosition();
    transform().setLocalPosition({p.x, p.y, old.z});
}

void RectTransform::stretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    setAnchoredPosition({0, 0});
}

RectTransform* RectTransform::parentRect() const {
    // Ancestors without a RectTransform are passed over, so their position, rotation and scale
    // play no part in localToCanvas.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* r = t->gameObject().getComponent<RectTransform>()) return r;
    return nullptr;
}

bool RectTransform::isRoot() const {
    if (!getComponent<Canvas>()) return false;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().getComponent<Canvas>()) return false;
    return true;
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    // The search goes on past the first match, so the outermost canvas wins.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().getComponent<Canvas>()) found = c;
    return found;
}

Vec4 RectTransform::rectOfSize(const Vec2& size) const {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::sizeIn(const Vec4& pr) const {
    return (anchorMax - anchorMin) * Vec2(pr.z, pr.w) + sizeDelta;
}

Vec4 RectTransform::rect() const {
    if (isRoot()) return rectOfSize(getComponent<Canvas>()->size());
    const RectTransform* parent = parentRect();
    return rectOfSize(sizeIn(parent ? parent->rect() : Vec4(0)));
}

ui::Mat3 RectTransform::placeIn(const Vec4& pr, const ui::Mat3& parentToCanvas) const {
    const Vec2 parentMin(pr.x, pr.y), parentSize(pr.z, pr.w);
    // Where the pivot sits in the parent: between the anchor corners, then offset.
    const Vec2 anchorRefMin = parentMin + anchorMin * parentSize;
    const Vec2 anchorRefMax = parentMin + anchorMax * parentSize;
    const Vec2 pivotInParent = anchorRefMin + (anchorRefMax - anchorRefMin) * pivot +
                               anchoredPosition();

    // Rotation and scale of the Transform, seen face-on (the screen is the x-y plane).
    const Quat q = transform().localRotation();
    const Vec3 ax = q * Vec3(1, 0, 0), ay = q * Vec3(0, 1, 0);
    const Vec3 s = transform().localScale();
    ui::Mat3 local(1.0f);
    local[0] = glm::vec3(ax.x * s.x, ax.y * s.x, 0);
    local[1] = glm::vec3(ay.x * s.y, ay.y * s.y, 0);
    local[2] = glm::vec3(pivotInParent, 1);
    return parentToCanvas * local;
}

ui::Mat3 RectTransform::localToCanvas() const {
    if (isRoot()) return ui::translation(pivot * getComponent<Canvas>()->size());
    const RectTransform* parent = parentRect();
    return placeIn(parent ? parent->rect() : Vec4(0),
                   parent ? parent->localToCanvas() : ui::Mat3(1.0f));
}

RectLayout RectTransform::layoutIn(const RectLayout* parent) const {
    const Vec4 pr = parent ? parent->rect : Vec4(0);
    return {rectOfSize(sizeIn(pr)), placeIn(pr, parent ? parent->toCanvas : ui::Mat3(1.0f))};
}

RectLayout RectTransform::layoutAsRoot(const Vec2& canvasSize) const {
    return {rectOfSize(canvasSize), ui::translation(pivot * canvasSize)};
}

ui::Mat3 canvasToScreen(const ui::Mat3& localToCanvas, float canvasScale) {
    return ui::scaling({canvasScale, canvasScale}) * localToCanvas;
}

ui::Mat3 RectTransform::localToScreen() const {
    const Canvas* canvas = rootCanvas();
    return canvasToScreen(localToCanvas(), canvas ? canvas->scale() : 1.0f);
}

void RectTransform::screenCorners(Vec2 out[4]) const {
    const Vec4 r = rect();
    const ui::Mat3 m = localToScreen();
    out[0] = ui::apply(m, {r.x, r.y});
    out[1] = ui::apply(m, {r.x, r.y + r.w});
    out[2] = ui::apply(m, {r.x + r.z, r.y + r.w});
    out[3] = ui::apply(m, {r.x + r.z, r.y});
}

bool RectTransform::containsScreenPoint(const Vec2& screenPoint) const {
    Vec2 local;
    return screenPointToLocalPointInRectangle(*this, screenPoint, local) &&
           ui::contains(rect(), local);
}

bool screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& screenPoint,
                                        Vec2& localPoint) {
    if (!rect.rootCanvas()) return false;
    return screenToLocal(rect.localToScreen(), screenPoint, localPoint);
}

bool screenToLocal(const ui::Mat3& m, const Vec2& screenPoint, Vec2& localPoint) {
    // A zero scale collapses the element: no point maps back into it.
    if (std::abs(glm::determinant(m)) < 1e-12f) return false;
    localPoint = ui::apply(glm::inverse(m), screenPoint);
    return true;
}

GameObject& createUiObject(World& world, std::string name, Transform* parent) {
    GameObject& obj = world.createObject(std::move(name), parent);
    obj.addComponent<RectTransform>();
    return obj;
}

} // namespace eng
