#include <fmt/chrono.h>

#include "engine/base/files.h"
#include "engine/device/application.h"
#include "engine/device/device.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/label.h"
#include "src/ui/controls/button_ex.h"

namespace GameHost {
namespace {

/// Shows location and time, and has a button that saves the screen among the camera's photos.
class Test_EasyAR_Photo final : public engine::Component {
public:
    engine::Handle<engine::RichText> txt_J, txt_W, txt_Msg, txt_Time;
    engine::Handle<Button_Ex> btn_Photo;

    void Describe(engine::Fields& fields) override {
        fields("txt_J", txt_J)("txt_W", txt_W)("txt_Msg", txt_Msg)("txt_Time", txt_Time)("btn_Photo", btn_Photo);
    }

private:
    static constexpr int kLabelFrames = 30, kMessageFrames = 60;

    void Start() override {
        engine::Device::Get().StartLocation();
        txt_Msg->GetObject().SetActive(false);
        btn_Photo->m_ClickFunc = {this, [this](engine::SceneObject*) {
                                      frameMsg = kMessageFrames;
                                      ShowMessage(true);
                                  }};
    }

    void Update() override {
        if (++frame == kLabelFrames) {
            frame = 0;
            const engine::GeoLocation location = engine::Device::Get().LastLocation();
            txt_J->SetText(fmt::format("经度:{}", float(location.longitude)));
            txt_W->SetText(fmt::format("纬度:{}", float(location.latitude)));
            txt_Time->SetText(fmt::format("时间:{:%Y/%m/%d %H:%M:%S}", fmt::localtime(std::time(nullptr))));
        }
        if (frameMsg <= 0) return;
        if (frameMsg == kMessageFrames) engine::Guarded("the photo", SavePhoto);
        if (--frameMsg == 0) ShowMessage(false);
    }

    /// The message takes the button's place.
    void ShowMessage(bool shown) const {
        txt_Msg->GetObject().SetActive(shown);
        btn_Photo->GetObject().SetActive(!shown);
    }

    static void SavePhoto() {
        const std::string strTime = fmt::format("{:%Y_%m_%d_%H_%M_%S}", fmt::localtime(std::time(nullptr)));
        engine::LogInfo("strTime   {}", strTime);
        const std::string& data = engine::Application::Get().PersistentDataPath();
        const size_t storageEnd = data.find("Android");
        if (storageEnd == std::string::npos) throw engine::Error("{} is not on an Android handset's storage", data);
        const std::string folder = data.substr(0, storageEnd) + "/DCIM/Camera/";
        engine::MakeFolders(folder);
        engine::WriteFile(folder + strTime + ".jpg", engine::RenderSystem::Get().CaptureScreen()->EncodeToJpg());
    }

    int frame = 0, frameMsg = 0;
};

}  // namespace

ENGINE_COMPONENT(Test_EasyAR_Photo);

}  // namespace GameHost
