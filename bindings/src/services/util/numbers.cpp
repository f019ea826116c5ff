/*
 * Adds number conversion, random values, integer vectors and the wall clock to the Lua table
 * "GameHost.Util". The entries are class-wide functions that need no instance and no set-up call;
 * the only state exposed here is the four direction vectors.
 */
#include "src/services/util/numbers.h"

#include "bindings/bindings.h"

using namespace GameHost;

BINDINGS(lua) {
    // Halves go to the even neighbour, so `Int(2.5)` is 2 and `Int(3.5)` is 4. The two
    // `Util::Random` overloads get separate Lua names because their ranges differ: `RandomInt(1,
    // 4)` gives 1, 2 or 3, while `Random(1, 4)` can give 4 itself; the lambdas' parameter types
    // pick the overload. The direction vectors are bound by address, so assigning one changes it
    // for every later reader. `Vector3IntSum` wraps: 2147483647 plus 1 becomes -2147483648.
    lua.Static("GameHost.Util")
        .Function("Int", &Util::Int, {"o"},
                  "`o` as a 32-bit integer: nil is 0, a boolean 0 or 1, a number rounded to the nearest (halves to the "
                  "even neighbour), a text read as a whole decimal number (\"2.5\" is an error). Anything else, and "
                  "a value out of range, is an error.")
        .Function("Float", &Util::Float, {"o"},
                  "`o` as a single-precision number, read as `Int` reads it but with its fraction (a text too, "
                  "\"2.5\"), rounded to two decimal places.")
        .Function("Long", &Util::Long, {"o"},
                  "`o` as a 64-bit integer, read as `Int` reads it; the result is also logged.")
        .Function("ConvertLongToString", &Util::ConvertLongToString, {"num"},
                  "The decimal digits of the 64-bit integer `num`.")
        .Function(
            "RandomInt", [](int min, int max) { return Util::Random(min, max); }, {"min", "max"},
            "A random integer from the lower bound up to but not including the higher; equal bounds give that number.")
        .Function(
            "Random", [](float min, float max) { return Util::Random(min, max); }, {"min", "max"},
            "A random number from one bound to the other, both included.")
        .Function("RandomInsideUnitCircle", &engine::Random::InsideUnitCircle, {},
                  "A random point inside the circle of radius 1.")
        .Function("RandomInsideUnitSphere", &engine::Random::InsideUnitSphere, {},
                  "A random point inside the sphere of radius 1.")
        .Function("RandomOnUnitSphere", &engine::Random::OnUnitSphere, {}, "A random point on the sphere of radius 1.")
        .Function("RandomRotation", &engine::Random::Rotation, {}, "A random rotation.")
        .StaticField("Vector3IntUp", &Util::Vector3IntUp, "(0, 1, 0); scripts may assign another.")
        .StaticField("Vector3IntDown", &Util::Vector3IntDown, "(0, -1, 0).")
        .StaticField("Vector3IntLeft", &Util::Vector3IntLeft, "(-1, 0, 0).")
        .StaticField("Vector3IntRight", &Util::Vector3IntRight, "(1, 0, 0).")
        .Function("Vector3IntNew", &Util::Vector3IntNew, {"x", "y", "z"}, "An integer vector.")
        .Function("Vector3IntEquals", &Util::Vector3IntEquals, {"a", "b"},
                  "Whether the integer vectors are equal in every axis.")
        .Function("Vector3IntSum", &Util::Vector3IntSum, {"a", "b"},
                  "The sum of the integer vectors, each axis wrapping around at 32 bits.")
        .Function("GetTime", &Util::GetTime, {}, "Whole milliseconds since 1970-01-01 UTC, by the clock on the wall.")
        .Function("GetTime_Str", &Util::GetTime_Str, {}, "`GetTime()` as decimal digits.");
}
