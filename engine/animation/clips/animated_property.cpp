/*
 * Holds the table of properties that animation clips can drive by name. Each entry has a function
 * that finds the right component on an object, and a getter and a setter that work on it. Every
 * value travels as a `Vec4`, so one signature serves numbers, vectors, colours and switches alike.
 * Built-in entries come first and registered ones follow, and `Named` searches them in that order.
 */
#include "engine/animation/clips/animated_property.h"

#include <list>

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"

namespace engine {
namespace {

// Unused components are filled with zeros, so 2.5 becomes (2.5, 0, 0, 0), and the setter reads
// back only the part it needs.
Vec4 Widen(float value) { return {value, 0, 0, 0}; }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }

// Returning the base pointer gives every holder type the same function signature, which the table
// requires.
template <class Holder>
Component* Find(SceneObject& object) {
    return object.GetComponent<Holder>();
}

// The accessors are template arguments, so the lambdas capture nothing and can be stored as plain
// function pointers in a constexpr table. Their casts are unchecked: the component passed in must
// be the one that this entry's finder returned.
template <class Holder, auto get, auto set>
constexpr AnimatedProperty Through(std::string_view name, bool isRotation = false) {
    return {name, &Find<Holder>,
            [](Component& holder, std::string_view) { return Widen((static_cast<Holder&>(holder).*get)()); },
            [](Component& component, std::string_view, Vec4 value) {
                auto& holder = static_cast<Holder&>(component);
                using Type = std::remove_cvref_t<decltype((holder.*get)())>;
                // A float takes `x`; any vector type is built from the `Vec4` and drops the
                // components it lacks.
                if constexpr (std::is_same_v<Type, float>) {
                    (holder.*set)(value.x);
                } else {
                    (holder.*set)(Type(value));
                }
            },
            isRotation};
}

// An object with both kinds is tinted through its `Graphic`. `GetTint` and `SetTint` test in the
// same order and treat whatever is not a `Graphic` as a `SpriteRenderer`.
Component* FindTinted(SceneObject& object) {
    Component* graphic = Find<Graphic>(object);
    return graphic ? graphic : Find<SpriteRenderer>(object);
}

Vec4 GetTint(Component& holder, std::string_view) {
    const auto* graphic = dynamic_cast<Graphic*>(&holder);
    return (graphic ? graphic->GetColor() : static_cast<SpriteRenderer&>(holder).color).ToVec4();
}

void SetTint(Component& holder, std::string_view, Vec4 value) {
    if (auto* graphic = dynamic_cast<Graphic*>(&holder)) return graphic->SetColor(Color::FromVec4(value));
    static_cast<SpriteRenderer&>(holder).color = Color::FromVec4(value);
}

// Reads the shared material, and gives zeros when the renderer has none.
Vec4 GetMaterialValue(Component& holder, std::string_view property) {
    const Material* material = static_cast<Renderer&>(holder).SharedMaterial();
    return material ? material->GetVector(property) : Vec4(0);
}

// Writes go to `OwnMaterial` and not to the shared material that the getter reads. Without a
// material the value is dropped.
void SetMaterialValue(Component& holder, std::string_view property, Vec4 value) {
    if (Material* material = static_cast<Renderer&>(holder).OwnMaterial()) material->SetVector(property, value);
}

// Only `localEulerAngles` is marked as a rotation. `active` looks up the `Transform` merely to
// reach its object, and switches at one half: 0.49 turns the object off, 0.5 turns it on.
constexpr AnimatedProperty kProperties[] = {
    Through<Transform, &Transform::LocalPosition, &Transform::SetLocalPosition>("localPosition"),
    Through<Transform, &Transform::LocalScale, &Transform::SetLocalScale>("localScale"),
    Through<Transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>("localEulerAngles", true),
    Through<UIRect, &UIRect::AnchoredPosition, &UIRect::SetAnchoredPosition>("anchoredPosition"),
    Through<UIRect, &UIRect::SizeDelta, &UIRect::SetSizeDelta>("sizeDelta"),
    Through<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>("alpha"),
    Through<Image, &Image::FillAmount, &Image::SetFillAmount>("fillAmount"),
    {"color", &FindTinted, &GetTint, &SetTint},
    {"material", &Find<Renderer>, &GetMaterialValue, &SetMaterialValue},
    {"active", &Find<Transform>,
     [](Component& holder, std::string_view) { return Widen(holder.GetObject().ActiveSelf() ? 1.f : 0.f); },
     [](Component& holder, std::string_view, Vec4 value) { holder.GetObject().SetActive(value.x >= 0.5f); }},
};

// The list is built on first use, so `Register` works even during static initialisation. A
// `std::list` never moves its elements, so references handed out by `Named` survive later
// registrations.
std::list<AnimatedProperty>& Properties() {
    static std::list<AnimatedProperty> properties(std::begin(kProperties), std::end(kProperties));
    return properties;
}

}  // namespace

// The constant result lets a registration serve as the initialiser of a static variable. Entries
// go to the end, so one that reuses an existing name is never found.
bool AnimatedProperty::Register(const AnimatedProperty& property) {
    Properties().push_back(property);
    return true;
}

const AnimatedProperty& AnimatedProperty::Named(std::string_view name) {
    for (const AnimatedProperty& property : Properties()) {
        if (property.name == name) return property;
    }
    throw Error("\"{}\" is no property that a clip can drive", name);
}

}  // namespace engine
