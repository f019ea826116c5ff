#pragma once

#include "bindings/bindings.h"

namespace bindings {

/// Binds a field whose owner must hear of each change: `Watch<&T::field, &T::SetDirty>(binder, "field")`.
template <auto field, auto changed, class T>
void Watch(engine::ClassBinder<T>& binder, const char* name, engine::Doc doc = {}) {
    using Type = std::remove_cvref_t<decltype(std::declval<T>().*field)>;
    binder.Property(
        name, [](T& self) { return self.*field; },
        [](T& self, Type value) {
            self.*field = std::move(value);
            (self.*changed)();
        },
        doc);
}

}  // namespace bindings
