/*
 * Turns live objects into plans, and plans into live objects. Of saves an object's tree, and
 * Describe reads one from stored values. Build first makes every object and component, then loads
 * their fields, and last marks the objects active and wakes their components. That order lets a
 * field refer to anything in the plan, and lets a failed build be undone before any component has
 * woken.
 */
#include "engine/scene/blueprint.h"

#include <unordered_map>

#include "engine/scene/world.h"

namespace engine {

// Carries a single build: MakeRoot for each root, then LoadFields once. It is also the resolver
// that the fields are loaded with, so references are looked up among the objects just made before
// the assets are asked.
class Blueprint::Builder final : public ReferenceResolver {
public:
    explicit Builder(ReferenceResolver* assets) : assets_(assets) {}

    void MakeRoot(const Blueprint& plan, Transform* parent, Scene& scene) {
        // Counts the parent and all above it, so the limit holds for the whole hierarchy: under a
        // parent that is itself a root, `depth` is 1 and the new object is made at 2.
        int depth = 0;
        for (const Transform* above = parent; above; above = above->Parent()) ++depth;
        Make(plan, parent, &scene, depth + 1, true);
    }

    void LoadFields() {
        // Every planned component is attached by now, so one that looks for a sibling it needs can
        // find the planned one.
        for (auto [component, part] : made_) component->Call(&Component::OnAttached);
        for (auto [component, part] : made_) {
            // Paths are resolved while the fields load, and relative ones start from this
            // component.
            current_ = component;
            try {
                Fields::Load(part->fields, this, [this](Fields& fields) { current_->Describe(fields); });
            } catch (const Error& error) {
                // Unlike an exception in the hooks around it, which Call logs, a field that cannot
                // be loaded ends the whole build. The message gains the class and the object's
                // path.
                throw Error("{} of \"{}\": {}", part->componentClass->name, component->GetObject().Path(),
                            error.what());
            }
        }
        for (auto [component, part] : made_) component->Call(&Component::OnFieldsLoaded);
    }

    Object* Resolve(const Value& reference, const ObjectType& type) override {
        if (const auto* held = reference.If<Ref<Object>>()) {
            // A reference into the copied tree leads to the copy, and any other stays as it is. A
            // copied door points to its own new handle, but to the same player outside it. Null is
            // never a key, so it stays null.
            auto copy = copies_.find(held->Get());
            return copy == copies_.end() ? held->Get() : copy->second;
        }
        const auto* path = reference.If<std::string>();
        if (!path) detail::ThrowMismatch("a path", reference);
        if (Transform* found = FindObject(*path)) {
            // The path names an object, but the field may want a component. Once an object is
            // found the assets are not tried, and a missing component is an error.
            if (type.matches(&found->GetObject())) return &found->GetObject();
            return &found->GetObject().Require(type);
        }
        if (!assets_) throw Error("there is no object \"{}\"", *path);
        return assets_->Resolve(reference, type);
    }

    std::vector<SceneObject*> roots;

private:
    void Make(const Blueprint& plan, Transform* parent, Scene* scene, int depth, bool isRoot) {
        if (depth > Transform::kMaxDepth)
            throw Error("objects cannot be nested more than {} deep", Transform::kMaxDepth);
        auto* object = new SceneObject(plan.name, parent, scene);
        // Listed before its components and children are made, so that Build can destroy the
        // unfinished tree if one of them throws.
        if (isRoot) roots.push_back(object);
        object->tag = plan.tag;
        object->SetLayer(plan.layer);
        // Set directly, as `enabled_` is below, so that nothing wakes before the fields are
        // loaded. Build does the waking.
        object->activeSelf_ = plan.active;
        Transform& transform = object->GetTransform();
        transform.SetLocalPosition(plan.position);
        transform.SetLocalRotation(plan.rotation);
        transform.SetLocalScale(plan.scale);
        if (plan.original_) {
            copies_[plan.original_] = object;
            // Of leaves the Transform out of the components, so references to it need an entry of
            // their own.
            copies_[&plan.original_->GetTransform()] = &transform;
        }

        for (const Part& part : plan.components) {
            Component& component = object->Attach(*part.componentClass);
            component.enabled_ = part.enabled;
            // Keeps a pointer into the plan, which must therefore stay unchanged until LoadFields
            // is done.
            made_.emplace_back(&component, &part);
            if (part.original) copies_[part.original] = &component;
        }
        for (const Blueprint& child : plan.children) Make(child, &transform, nullptr, depth + 1, false);
    }

    /// From the component's own object, through "." and ".."; or from a root, behind "/".
    Transform* FindObject(std::string_view path) const {
        Transform* from = &current_->GetTransform();
        // Cuts off the text before the next slash, and the slash: "a/b" gives "a" and leaves "b".
        // The last segment has no slash, hence the `min`.
        const auto takeSegment = [&] {
            const std::string_view segment = path.substr(0, path.find('/'));
            path.remove_prefix(std::min(path.size(), segment.size() + 1));
            return segment;
        };
        if (path.starts_with('/')) {
            // Drops the empty segment before the first slash. For "/Level/Door" the next one is
            // "Level", sought among this build's roots alone, where the first of that name wins.
            takeSegment();
            const std::string_view rootName = takeSegment();
            auto root =
                std::find_if(roots.begin(), roots.end(), [&](auto* object) { return object->name == rootName; });
            from = root == roots.end() ? nullptr : &(*root)->GetTransform();
        }
        // Handles leading dots only: "../../Door" climbs twice and leaves "Door" for Find.
        // Climbing past a root gives null, but from a plan built under a parent it can lead out
        // into that parent.
        while (from && (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../"))) {
            if (takeSegment() == "..") from = from->Parent();
        }
        return from ? from->Find(path) : nullptr;
    }

    ReferenceResolver* assets_;
    std::vector<std::pair<Component*, const Part*>> made_;
    std::unordered_map<const Object*, Object*> copies_;
    Component* current_ = nullptr;
};

Blueprint Blueprint::Of(const SceneObject& original) {
    const Transform& transform = original.GetTransform();
    Blueprint plan;
    // Build reads the original's Transform through this pointer, so the original must still exist
    // when the plan is built.
    plan.original_ = &original;
    plan.name = original.name;
    plan.tag = original.tag;
    plan.layer = original.Layer();
    plan.active = original.ActiveSelf();
    plan.position = transform.LocalPosition();
    plan.rotation = transform.LocalRotation();
    plan.scale = transform.LocalScale();
    for (Component* component : original.components_) {
        // The plan holds the Transform's values itself, and a new object already comes with one.
        if (component == &transform) continue;
        plan.components.push_back({&ComponentClass::Get(typeid(*component)), component->IsEnabled(),
                                   Fields::Save([&](Fields& fields) { component->Describe(fields); }), component});
    }
    for (const Transform* child : transform.Children()) plan.children.push_back(Of(child->GetObject()));
    return plan;
}

void Blueprint::Describe(Fields& fields) {
    // Files hold angles and the plan a quaternion. Without a "rotation" these zeros remain and
    // give no rotation.
    Vec3 eulerAngles(0);
    Values parts;
    fields("name", name)("tag", tag)("layer", layer)("active", active);
    fields("position", position)("rotation", eulerAngles)("scale", scale);
    fields("components", parts)("children", children);
    rotation = FromEuler(eulerAngles);

    for (const Value& entry : parts) {
        const Value* type = entry.Find("type");
        if (!type) throw Error("a component of \"{}\" has no \"type\"", name);
        Part& part = components.emplace_back(Part{&ComponentClass::Named(type->As<std::string>())});
        Value::Map stored;
        for (const auto& member : *entry.If<Value::Map>()) {
            if (member.first == "enabled") {
                part.enabled = member.second.As<bool>();
            } else if (member.first != "type") {
                // "type" and "enabled" belong to the plan, and the rest is kept for the
                // component's own Describe. From type, enabled and flipX, just flipX is stored.
                stored.push_back(member);
            }
        }
        part.fields = std::move(stored);
    }
}

SceneObject& Blueprint::Build(Transform* parent) const {
    return *Build({this, 1}, World::Get().ActiveScene(), parent, nullptr).front();
}

std::vector<SceneObject*> Blueprint::Build(std::span<const Blueprint> roots, Scene& scene, Transform* parent,
                                           ReferenceResolver* assets) {
    if (parent && parent->GetObject().ending_) throw Error("the parent was destroyed");
    Builder builder(assets);
    try {
        for (const Blueprint& root : roots) builder.MakeRoot(root, parent, scene);
        builder.LoadFields();
    } catch (const std::exception&) {
        // No component is awake yet, so winding down calls neither OnDisable nor OnDestroy.
        for (SceneObject* root : builder.roots) root->DestroyNow();
        throw;
    }
    if (parent) parent->Tell(&Component::OnChildrenChanged, false);

    std::vector<Component*> woken;
    for (SceneObject* root : builder.roots) {
        root->MarkActive(parent ? parent->GetObject().IsActiveInHierarchy() : !root->IsTemplate(), woken);
    }
    // Runs after all roots are marked, so an Awake finds the other roots active too. A component
    // that an earlier Awake destroyed is passed over by Reconcile.
    for (Component* component : woken) component->Reconcile();
    return builder.roots;
}

}  // namespace engine
