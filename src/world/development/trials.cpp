// Components with which developers try a feature on a handset. Only scenes name them.

#include "src/world/ar/image_target_controller.h"
#include "src/world/geodesy/gps_util.h"

namespace GameHost {
namespace {

/// Makes `target` track test.jpg.
class Test_EasyAR_Image final : public engine::Component {
public:
    engine::Handle<ImageTargetController> target;

    void Describe(engine::Fields& fields) override { fields("target", target); }

private:
    void Update() override {
        if (std::exchange(start, true)) return;
        target->ImageFileSource.Path = target->ImageFileSource.Name = "test.jpg";
        target->SetLoadTarget();
    }

    bool start = false;
};

/// Logs one conversion, and then what a map service gives for it.
class Test_GPS final : public engine::Component {
    void Start() override {
        for (const auto& [latitude, longitude] : {GPSUtil::BD09ToWGS84(30.634151, 104.00078), {30.631001, 103.99191}}) {
            engine::LogInfo("outLat {}", latitude);
            engine::LogInfo("outLan {}", longitude);
        }
    }
};

/// Does nothing; scenes still carry it.
class TestCompression final : public engine::Component {};

}  // namespace

ENGINE_COMPONENT(Test_EasyAR_Image);
ENGINE_COMPONENT(Test_GPS);
ENGINE_COMPONENT(TestCompression);

}  // namespace GameHost
