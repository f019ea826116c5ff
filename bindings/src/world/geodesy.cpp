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
    lua.Class<G>("GPSUtil",
                 "Converts points between the datums of Chinese map services: WGS-84 (what the device reports), "
                 "GCJ-02 and BD-09; and measures distances. A point is latitude first, then longitude, in degrees, and "
                 "a conversion returns the two as two numbers. Nothing fails: NaN goes through.")
        .Constructor({}, "An instance, which holds nothing: every member belongs to the class.")
        .StaticField("status", &G::status,
                     "A location status for the scripts to keep, `Stopped` at first; the host neither reads nor sets "
                     "it.")
        .StaticField("desiredAccuracy", &G::desiredAccuracy,
                     "A number for the scripts to keep, 70 at first; the host does not read it.")
        .Function("OutOfChina", &OfAnyNumbers<&G::OutOfChina, Number, Number>, {"lat", "lon"},
                  "True outside latitudes 0.8293 to 55.8271 and longitudes 72.004 to 137.8347; a point on the border "
                  "is inside.")
        .Function("WGS84ToGCJ02", &OfAnyNumbers<&G::WGS84ToGCJ02, Number, Number>, {"lat", "lon"},
                  "The GCJ-02 point of a WGS-84 one; outside China (`OutOfChina`) the point itself.")
        .Function("GCJ02ToWGS84", &OfAnyNumbers<&G::GCJ02ToWGS84, Number, Number>, {"lat", "lon"},
                  "The WGS-84 point of a GCJ-02 one, quickly: the offset is taken at the GCJ-02 point, so the answer "
                  "is a few millionths of a degree off. Outside China the point itself.")
        .Function("GCJ02ToWGS84Exact", &OfAnyNumbers<&G::GCJ02ToWGS84Exact, Number, Number>, {"lat", "lon"},
                  "The WGS-84 point whose GCJ-02 point is within a millionth of a degree of the input on both axes, "
                  "found by halving a box 0.01 degrees each way around the input; where the answer lies outside "
                  "it, the search starts again around where it ended, up to four boxes of 31 halvings. Outside China "
                  "the point itself.")
        .Function("GCJ02ToBD09", &OfAnyNumbers<&G::GCJ02ToBD09, Number, Number>, {"lat", "lon"},
                  "The BD-09 point of a GCJ-02 one. It applies everywhere: there is no test for China.")
        .Function("BD09ToGCJ02", &OfAnyNumbers<&G::BD09ToGCJ02, Number, Number>, {"lat", "lon"},
                  "The GCJ-02 point of a BD-09 one. It applies everywhere: there is no test for China.")
        .Function("WGS84ToBD09", &OfAnyNumbers<&G::WGS84ToBD09, Number, Number>, {"lat", "lon"},
                  "`GCJ02ToBD09` of `WGS84ToGCJ02`.")
        .Function("BD09ToWGS84", &OfAnyNumbers<&G::BD09ToWGS84, Number, Number>, {"lat", "lon"},
                  "`GCJ02ToWGS84` (the quick one) of `BD09ToGCJ02`.")
        .Function("Distance", &OfAnyNumbers<&G::Distance, Number, Number, Number, Number>,
                  {"LatA", "LonA", "LatB", "LonB"},
                  "Metres along the great circle from A to B, on a sphere 6,371 km in radius; 0 for a point and "
                  "itself.")
        .Function("IsLongitude", &G::IsLongitude, {"text"},
                  "Whether `text` is a decimal number from -180 to 180; spaces around it are allowed.")
        .Function("IsLatitude", &G::IsLatitude, {"text"},
                  "Whether `text` is a decimal number from -90 to 90; spaces around it are allowed.");
}
