/*
 * Carries calls between C++ and Java through JNI. `JNI_OnLoad` comes first and stores the VM and a
 * class loader, which later steps read as globals; making `Java` then looks up the player class
 * and registers the native methods on it. Outward calls open an `Errand`, which needs an attached
 * thread, owns a frame of local references and turns exceptions into `Error`; results that must
 * outlast it become `JavaObject`s. Inward calls may come on any thread, so they copy their
 * arguments and post the work to `MainQueue`, where `Java::Deliver` or `Device` takes over.
 */
#include "engine/device/java.h"

#include <jni.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/base/threads/main_queue.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// Null until `RememberVm` sets it. Null means running without Java: the `Java` constructor then
// connects nothing, and making an `Errand` throws.
JavaVM* theVm = nullptr;
/// A thread that native code has attached finds only the system's classes by itself.
jobject applicationLoader = nullptr;

/// Null when the calling thread is not attached.
JNIEnv* CurrentEnv() {
    void* env = nullptr;
    // `GetEnv` does not attach a thread; for one that the VM does not know it returns an error
    // code, which becomes null here.
    return theVm && theVm->GetEnv(&env, kJniVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

// Texts cross as UTF-16: what JNI calls UTF-8 differs from it for NUL and beyond the basic plane.
std::string ReadText(JNIEnv* env, jobject text) {
    if (!text) return "";
    // The length counts UTF-16 units, so a character beyond the basic plane counts as 2. The
    // region is copied into the string's own buffer, which leaves nothing to release.
    std::u16string units(size_t(env->GetStringLength(jstring(text))), 0);
    env->GetStringRegion(jstring(text), 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
    return ToUtf8(units);
}

/// One errand into Java. It frees the local references made meanwhile, which nothing else would on a native thread.
class Errand {
public:
    // A constructor that throws gets no destructor call, so pushes and pops stay paired: without
    // an environment nothing is pushed, and a failed push leaves an exception pending that `Check`
    // reports.
    Errand(JNIEnv* env, std::string what) : env_(env), what_(std::move(what)) {
        if (!env_) throw Error("{}: there is no Java VM", what_);
        env_->PushLocalFrame(32);
        Check();
    }
    explicit Errand(std::string what) : Errand(CurrentEnv(), std::move(what)) {}
    // Local references made during the errand end here. Whatever must live longer goes through
    // `Keep` first, or is copied into C++ values by `Read`.
    ~Errand() { env_->PopLocalFrame(nullptr); }
    Errand(const Errand&) = delete;
    Errand& operator=(const Errand&) = delete;

    JNIEnv* operator->() const { return env_; }

    /// Turns a pending exception into an `Error`.
    void Check() const {
        const jthrowable thrown = env_->ExceptionOccurred();
        if (!thrown) return;
        // Cleared before `toString` is called, because JNI forbids most calls while an exception
        // is pending. `toString` may throw too; that second exception is also cleared, and a fixed
        // text takes the place of the description.
        env_->ExceptionClear();
        const jmethodID describe = env_->GetMethodID(env_->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        const jobject text = describe ? env_->CallObjectMethod(thrown, describe) : nullptr;
        const bool described = !env_->ExceptionCheck();
        env_->ExceptionClear();
        throw Error("{}: {}", what_, described ? ReadText(env_, text) : "a Java exception");
    }
    // The JNI call passed as the argument has run before the body starts, so its exception is
    // caught here, before its result reaches the next JNI call.
    template <class T>
    T Checked(T result) const {
        Check();
        return result;
    }

    /// For an instance method that returns an object.
    template <class... Args>
    jobject Ask(jobject object, const char* method, const char* signature, Args... arguments) const {
        const jmethodID id = Checked(env_->GetMethodID(env_->GetObjectClass(object), method, signature));
        return Checked(env_->CallObjectMethod(object, id, arguments...));
    }

    jstring NewText(const std::string& text) const {
        const std::u16string units = ToUtf16(text);
        return Checked(env_->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size())));
    }

    jobjectArray NewTexts(const std::vector<std::string>& texts) const {
        const jclass element = Checked(env_->FindClass("java/lang/String"));
        const jobjectArray array = Checked(env_->NewObjectArray(jsize(texts.size()), element, nullptr));
        for (size_t i = 0; i < texts.size(); ++i) {
            const jstring text = NewText(texts[i]);
            env_->SetObjectArrayElement(array, jsize(i), text);
            Check();
            // The array holds the text by now. Without this, 100 texts would leave 100 local
            // references in a frame that was asked to hold 32.
            env_->DeleteLocalRef(text);
        }
        return array;
    }

    void Read(jobject from, std::string& to) const { to = ReadText(env_, from); }
    void Read(jobject from, std::vector<std::string>& to) const {
        // A null array counts as 0 elements and leaves `to` as it was, which for
        // `JavaObject::Call` is an empty vector. A null element becomes an empty text.
        for (jsize i = 0, count = from ? env_->GetArrayLength(jarray(from)) : 0; i < count; ++i) {
            const jobject text = Checked(env_->GetObjectArrayElement(jobjectArray(from), i));
            to.push_back(ReadText(env_, text));
            env_->DeleteLocalRef(text);
        }
    }
    // Marked as an object even when it is a `java.lang.Class`, so calls on it reach the instance
    // methods of `Class`. Calling a class's static methods takes a `JavaObject` from `FindClass`.
    void Read(jobject from, Ref<JavaObject>& to) const { to = Keep(from, false); }

    // Makes a global reference, which outlives the errand's frame, and hands it to the
    // `JavaObject`, whose destructor deletes it. Null stays null.
    Ref<JavaObject> Keep(jobject object, bool isClass) const {
        return object ? New<JavaObject>(env_->NewGlobalRef(object), isClass) : nullptr;
    }

private:
    JNIEnv* env_;
    std::string what_;
};

const char* Descriptor(const JavaValue& value) {
    // In the order of the alternatives of `JavaValue`, as the index picks the entry: an `int` is
    // alternative 2 and gives "I". The assertion compares only the counts, so reordering one list
    // alone would still compile and give wrong signatures.
    constexpr const char* descriptors[] = {
        "V", "Z", "I", "J", "F", "Ljava/lang/String;", "[Ljava/lang/String;", "Ljava/lang/Object;"};
    static_assert(std::size(descriptors) == std::variant_size_v<JavaValue>);
    return descriptors[value.index()];
}

// The player class's native methods. Any thread may be in them.

void JNICALL SendMessage(JNIEnv* env, jclass, jstring objectName, jstring message, jstring text) {
    Guarded("sendMessage", [&] {
        // The texts are read at once, on the calling thread, because `env` and the references are
        // valid only there and during this call. The posted function owns copies.
        MainQueue::Post([objectName = ReadText(env, objectName), message = ReadText(env, message),
                         text = ReadText(env, text)] { Java::Deliver(objectName, message, text); });
    });
}

void JNICALL ReportLocation(JNIEnv*, jclass, jdouble latitude, jdouble longitude) {
    MainQueue::Post([=] { Device::Get().SetLocation(latitude, longitude); });
}

void JNICALL ReportHeading(JNIEnv*, jclass, jfloat trueHeading, jfloat magneticHeading, jfloat accuracy) {
    MainQueue::Post([=] { Device::Get().SetHeading(trueHeading, magneticHeading, accuracy); });
}

// The cast drops the function's type, so the compiler cannot compare it with the signature. Keep
// them alike by hand: "(DD)V" stands for the two `jdouble` parameters after the environment and
// the class, and no result.
template <class Function>
JNINativeMethod Native(const char* name, const char* signature, Function* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

void RememberVm(JavaVM* vm) {
    // Must come before the errand, whose environment is found through `theVm`.
    theVm = vm;
    const Errand java("JNI_OnLoad");
    const jclass threads = java.Checked(java->FindClass("java/lang/Thread"));
    const jmethodID current = java.Checked(java->GetStaticMethodID(threads, "currentThread", "()Ljava/lang/Thread;"));
    const jobject thread = java.Checked(java->CallStaticObjectMethod(threads, current));
    // Needs a global reference, since the local one ends with this errand. A thread without a
    // context loader leaves this null, and `FindClass` then uses JNI's own lookup.
    applicationLoader = java->NewGlobalRef(java.Ask(thread, "getContextClassLoader", "()Ljava/lang/ClassLoader;"));
}

}  // namespace

JavaObject::~JavaObject() {
    // Class-wide fields can outlast the host, and then the VM may be gone too.
    if (JNIEnv* env = Java::Find() ? CurrentEnv() : nullptr) env->DeleteGlobalRef(jobject(reference_));
}

// Derives the Java signature from the alternatives held by the arguments and by `result`, which
// the caller has preset to the type it expects. An `int` and a text with a `bool` result give
// "(ILjava/lang/String;)Z". Java looks methods up by this exact string, so passing an `int` where
// the method takes a `long` finds nothing and throws.
void JavaObject::Invoke(const char* method, std::initializer_list<JavaValue> arguments, JavaValue& result) const {
    const Errand java(method);
    std::string signature = "(";
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        signature += Descriptor(argument);
        jvalue& value = values.emplace_back();
        if (const auto* flag = std::get_if<bool>(&argument)) value.z = *flag;
        if (const auto* whole = std::get_if<int>(&argument)) value.i = *whole;
        if (const auto* wide = std::get_if<int64_t>(&argument)) value.j = *wide;
        if (const auto* real = std::get_if<float>(&argument)) value.f = *real;
        if (const auto* text = std::get_if<std::string>(&argument)) value.l = java.NewText(*text);
        if (const auto* texts = std::get_if<std::vector<std::string>>(&argument)) value.l = java.NewTexts(*texts);
        if (const auto* object = std::get_if<Ref<JavaObject>>(&argument)) {
            value.l = *object ? jobject((*object)->reference_) : nullptr;
        }
    }
    signature.append(")").append(Descriptor(result));

    const auto self = jobject(reference_);
    const jmethodID id =
        java.Checked(isClass_ ? java->GetStaticMethodID(jclass(self), method, signature.c_str())
                              : java->GetMethodID(java->GetObjectClass(self), method, signature.c_str()));
    // Calling through member pointers needs the environment itself, which the errand keeps
    // private. It is not null here, as the errand could not have been made otherwise.
    JNIEnv* env = CurrentEnv();
    const auto call = [&](auto onObject, auto onClass) {
        return isClass_ ? (env->*onClass)(jclass(self), id, values.data()) : (env->*onObject)(self, id, values.data());
    };
    // Writes into the alternative that `result` already holds, so the type chosen for the
    // signature also chooses the JNI function.
    const auto callFor = [&]<class T>(T& to) {
        if constexpr (std::is_same_v<T, std::monostate>) {
            call(&JNIEnv::CallVoidMethodA, &JNIEnv::CallStaticVoidMethodA);
        } else if constexpr (std::is_same_v<T, bool>) {
            to = call(&JNIEnv::CallBooleanMethodA, &JNIEnv::CallStaticBooleanMethodA);
        } else if constexpr (std::is_same_v<T, int>) {
            to = call(&JNIEnv::CallIntMethodA, &JNIEnv::CallStaticIntMethodA);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            to = call(&JNIEnv::CallLongMethodA, &JNIEnv::CallStaticLongMethodA);
        } else if constexpr (std::is_same_v<T, float>) {
            to = call(&JNIEnv::CallFloatMethodA, &JNIEnv::CallStaticFloatMethodA);
        } else {
            // Checked before `Read`, which makes JNI calls of its own and so must not run with an
            // exception pending.
            java.Read(java.Checked(call(&JNIEnv::CallObjectMethodA, &JNIEnv::CallStaticObjectMethodA)), to);
        }
    };
    std::visit(callFor, result);
    // Covers void and primitive results. After an exception the value stored above means nothing,
    // but the `Error` keeps `Call` from returning it.
    java.Check();
}

Java::Java() {
    if (theVm) Guarded("the Java side", [this] { Connect(); });
}

Java::~Java() {
    // A thread that was already attached when `Connect` ran belongs to the VM or to other code,
    // and is left attached.
    if (attached_) theVm->DetachCurrentThread();
}

void Java::Connect() {
    if (!CurrentEnv()) {
#ifdef __ANDROID__
        JNIEnv* env = nullptr;
#else
        void* env = nullptr;
#endif
        // Failure is not handled here: `attached_` stays false, and `FindClass` below throws
        // because the thread still has no environment.
        attached_ = theVm->AttachCurrentThread(&env, nullptr) == JNI_OK;
    }
    const auto name = Application::Get().Setting<std::string>("playerClass", "com.mirelake.Player");
    const Ref<JavaObject> player = FindClass(name);
    const JNINativeMethod natives[] = {
        Native("sendMessage", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", &SendMessage),
        Native("reportLocation", "(DD)V", &ReportLocation), Native("reportHeading", "(FFF)V", &ReportHeading)};
    const Errand java(name);
    // Throws if the class does not declare a native method with one of these names and signatures.
    java.Checked(java->RegisterNatives(jclass(player->reference_), natives, jint(std::size(natives))));
    // Set last, so that a failure in any earlier step leaves no player class and `CurrentActivity`
    // returns null.
    player_ = player;
}

Ref<JavaObject> Java::FindClass(const std::string& name) const {
    const Errand java(name);
    // The two lookups spell names differently: `loadClass` takes "java.lang.Thread", JNI's
    // `FindClass` takes "java/lang/Thread".
    const jobject found = applicationLoader ? java.Ask(applicationLoader, "loadClass",
                                                       "(Ljava/lang/String;)Ljava/lang/Class;", java.NewText(name))
                                            : java.Checked(java->FindClass(ReplaceAll(name, ".", "/").c_str()));
    return java.Keep(found, true);
}

Ref<JavaObject> Java::CurrentActivity() const {
    if (!player_) return nullptr;
    // By reflection, so that the field may be declared with any type.
    const Errand java("currentActivity");
    // `getField` finds public fields only, and the field must be static, since `get` is handed
    // null for the object. A missing field throws `Error`; a null value gives a null result.
    const jobject field = java.Ask(jobject(player_->reference_), "getField",
                                   "(Ljava/lang/String;)Ljava/lang/reflect/Field;", java.NewText("currentActivity"));
    return java.Keep(java.Ask(field, "get", "(Ljava/lang/Object;)Ljava/lang/Object;", jobject(nullptr)), false);
}

void Java::Deliver(const std::string& objectName, const std::string& message, const std::string& text) {
    const SceneObject* object = SceneObject::Find(objectName);
    if (!object) return LogError("message {} from Java: there is no object \"{}\"", message, objectName);
    bool taken = false;
    for (JavaReceiver* receiver : object->GetComponents<JavaReceiver>()) {
        // The call stands before `|| taken`, so each receiver gets the message even after another
        // has taken it. One that throws counts as having taken it, which avoids a second,
        // misleading log line.
        const bool ended = Guarded(message, [&] { taken = receiver->OnJavaMessage(message, text) || taken; });
        taken = taken || !ended;
    }
    if (!taken) LogError("message {} from Java: nothing on \"{}\" takes it", message, objectName);
}

}  // namespace engine

// The VM calls this when it loads the library. Returning `JNI_ERR` makes the loading fail, so Java
// does not go on with a library that has no class loader stored.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    return engine::Guarded("the Java side", [&] { engine::RememberVm(vm); }) ? engine::kJniVersion : JNI_ERR;
}
