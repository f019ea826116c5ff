#pragma once

#include "engine/scene/component.h"

namespace engine {
class UIRect;
}

namespace GameHost {

/// Moves a map's picture under a fixed marker, so that the marker is where the device is, and turns the marker with the
/// compass. In names, `J` is a longitude and `W` a latitude.
class Map final : public engine::Component {
public:
    engine::Handle<engine::UIRect> transMap, transSelf;  ///< The picture and the marker.

    /// The picture's top left corner; from the start on, its centre.
    float _MapStart_J = 103.99599f, _MapStart_W = 30.638706f;
    float _MapScale_J = 333528.38f, _MapScale_W = -386805.56f;  ///< Units of the picture to a degree.
    float _MapStart_R_J = 0.00887f, _MapStart_R_W = 0.00315f;   ///< Added to the device's location.

    void Describe(engine::Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void FollowLocation();
    void FollowCompass();

    int frame = 0;
    float tempdushu = 0;  ///< The heading that the marker shows.
};

}  // namespace GameHost
