#include "engine/render/DrawList.h"

namespace cubby {

std::vector<std::pair<const char*, TextAlign>> cubbyEnumNames(TextAlign) {
    return {{"UpperLeft", TextAlign::UpperLeft},       {"UpperCenter", TextAlign::UpperCenter},
            {"UpperRight", TextAlign::UpperRight},     {"MiddleLeft", TextAlign::MiddleLeft},
            {"MiddleCenter", TextAlign::MiddleCenter}, {"MiddleRight", TextAlign::MiddleRight},
            {"LowerLeft", TextAlign::LowerLeft},       {"LowerCenter", TextAlign::LowerCenter},
            {"LowerRight", TextAlign::LowerRight}};
}

}  // namespace cubby
