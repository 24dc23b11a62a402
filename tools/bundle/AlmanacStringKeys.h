// The almanac's keys of the game's string table with their placeholder texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Bundle {

std::vector<std::pair<std::string, std::string>> AlmanacStringTableKeys();

} // namespace Bundle
