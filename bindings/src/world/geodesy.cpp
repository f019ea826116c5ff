#include "bindings/bindings.h"
#include "engine/script/any_number.h"
#include "src/world/geodesy/gps_util.h"

using namespace GameHost;

namespace {

/// The conversions never fail: NaN goes through them.
template <auto function, class... Numbers>
auto OfAnyNumbers(Numbers... numbers) {
    return function(numbers.value...);
}

using Number = engine::AnyNumber;

}  // namespace

BINDINGS(lua) {
    using G = GPSUtil;
    lua.Class<G>("GPSUtil")
        .Constructor()
        .StaticField("status", &G::status)
        .StaticField("desiredAccuracy", &G::desiredAccuracy)
        .Function("OutOfChina", &OfAnyNumbers<&G::OutOfChina, Number, Number>, {"lat", "lon"})
        .Function("WGS84ToGCJ02", &OfAnyNumbers<&G::WGS84ToGCJ02, Number, Number>, {"lat", "lon"})
        .Function("GCJ02ToWGS84", &OfAnyNumbers<&G::GCJ02ToWGS84, Number, Number>, {"lat", "lon"})
        .Function("GCJ02ToWGS84Exact", &OfAnyNumbers<&G::GCJ02ToWGS84Exact, Number, Number>, {"lat", "lon"})
        .Function("GCJ02ToBD09", &OfAnyNumbers<&G::GCJ02ToBD09, Number, Number>, {"lat", "lon"})
        .Function("BD09ToGCJ02", &OfAnyNumbers<&G::BD09ToGCJ02, Number, Number>, {"lat", "lon"})
        .Function("WGS84ToBD09", &OfAnyNumbers<&G::WGS84ToBD09, Number, Number>, {"lat", "lon"})
        .Function("BD09ToWGS84", &OfAnyNumbers<&G::BD09ToWGS84, Number, Number>, {"lat", "lon"})
        .Function("Distance", &OfAnyNumbers<&G::Distance, Number, Number, Number, Number>,
                  {"LatA", "LonA", "LatB", "LonB"})
        .Function("IsLongitude", &G::IsLongitude, {"text"})
        .Function("IsLatitude", &G::IsLatitude, {"text"});
}
