#pragma once

#include <map>
#include <string>
#include <vector>

#include "src/world/editor/workbook.h"

// The designers' tables of maps and tasks. In names, `j` is a longitude and `w` a latitude.

namespace GameHost {

struct MapData {
    int id = 0;
    std::string name;
    float start_j = 0, start_w = 0;  ///< The picture's top left corner, in BD-09.
    std::string city;
    std::string py;
};

struct TaskData {
    int id = 0;
    int nType = 0;
    float start_j = 0, start_w = 0;  ///< A longitude of 0 means that there is no such point.
    float end_j = 0, end_w = 0;
    int mapId = 0;
};

struct CityMaps {
    std::string city;
    std::vector<MapData> maps;
};

// Both keep the sheet's order, and throw an `Error` that names row and column for a cell that makes no sense.

std::vector<CityMaps> ReadMaps(const Sheet& sheet);
/// By map id.
std::map<int, std::vector<TaskData>> ReadTasks(const Sheet& sheet);

}  // namespace GameHost
