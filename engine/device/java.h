#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/base/object.h"
#include "engine/base/service.h"

namespace engine {

class JavaObject;

/// In Java's terms: void, boolean, int, long, float, String, String[] and Object.
using JavaValue =
    std::variant<std::monostate, bool, int, int64_t, float, std::string, std::vector<std::string>, Ref<JavaObject>>;

/// Keeps an object or a class of the Java side alive. Main thread only.
class JavaObject final : public Object {
public:
    /// Takes a global reference over. Made only by `Java`.
    JavaObject(void* reference, bool isClass) : reference_(reference), isClass_(isClass) {}
    ~JavaObject() override;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    /// Calls the method, a static one for a class, whose signature the C++ types give: see `JavaValue`. A null text or
    /// array comes back empty. A missing method and whatever Java throws become an `Error`.
    template <class Result = void, class... Args>
    Result Call(const char* method, const Args&... arguments) const {
        using Stored = std::conditional_t<std::is_void_v<Result>, std::monostate, Result>;
        JavaValue result(std::in_place_type<Stored>);
        Invoke(method, {JavaValue(std::in_place_type<Args>, arguments)...}, result);
        return static_cast<Result>(std::get<Stored>(std::move(result)));
    }

private:
    friend class Java;

    void Invoke(const char* method, std::initializer_list<JavaValue> arguments, JavaValue& result) const;

    void* reference_;
    bool isClass_;
};

/// A component that takes the messages which the Java side sends to its object.
class JavaReceiver {
public:
    /// Returns whether it knows the message.
    virtual bool OnJavaMessage(const std::string& message, const std::string& text) = 0;

protected:
    ~JavaReceiver() = default;
};

/// The Java side of the application; see docs/android.md. There is one if `JNI_OnLoad` has been called before this is
/// made. Otherwise there is no player class and no activity, and the host needs no Java.
class Java : public Service<Java> {
public:
    /// Finds the player class and gives it its native methods. What goes wrong is logged, and leaves no player class.
    Java();
    ~Java();

    /// By its dotted name. Throws `Error` when there is no such class, or no VM.
    Ref<JavaObject> FindClass(const std::string& name) const;
    const Ref<JavaObject>& PlayerClass() const { return player_; }
    /// Read anew at each call. Null when there is none.
    Ref<JavaObject> CurrentActivity() const;

    /// What a message from Java does once it has reached the main thread; it needs no VM. One that nothing takes is
    /// logged, without its text, which may hold a token.
    static void Deliver(const std::string& objectName, const std::string& message, const std::string& text);

private:
    void Connect();

    Ref<JavaObject> player_;
    bool attached_ = false;  ///< Whether the main thread was attached here, and so must be detached.
};

}  // namespace engine
