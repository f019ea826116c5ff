#include "src/services/util/numbers.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    lua.Static("GameHost.Util")
        .Function("Int", &Util::Int, {"o"})
        .Function("Float", &Util::Float, {"o"})
        .Function("Long", &Util::Long, {"o"})
        .Function("ConvertLongToString", &Util::ConvertLongToString, {"num"})
        .Function("RandomInt", [](int min, int max) { return Util::Random(min, max); }, {"min", "max"})
        .Function("Random", [](float min, float max) { return Util::Random(min, max); }, {"min", "max"})
        .Function("RandomInsideUnitCircle", &engine::Random::InsideUnitCircle)
        .Function("RandomInsideUnitSphere", &engine::Random::InsideUnitSphere)
        .Function("RandomOnUnitSphere", &engine::Random::OnUnitSphere)
        .Function("RandomRotation", &engine::Random::Rotation)
        .StaticField("Vector3IntUp", &Util::Vector3IntUp)
        .StaticField("Vector3IntDown", &Util::Vector3IntDown)
        .StaticField("Vector3IntLeft", &Util::Vector3IntLeft)
        .StaticField("Vector3IntRight", &Util::Vector3IntRight)
        .Function("Vector3IntNew", &Util::Vector3IntNew, {"x", "y", "z"})
        .Function("Vector3IntEquals", &Util::Vector3IntEquals, {"a", "b"})
        .Function("Vector3IntSum", &Util::Vector3IntSum, {"a", "b"})
        .Function("GetTime", &Util::GetTime)
        .Function("GetTime_Str", &Util::GetTime_Str);
}
