#pragma once
// The order of names in every list: letter case ignored. Without Qt.
#include <string>
#include <vector>

namespace platform::fs {

// Name order without regard to letter case.
bool nameLess(const std::string& a, const std::string& b);
// The names in nameLess order, sorted quickly however many there are.
std::vector<std::string> sortedNames(std::vector<std::string> names);

} // namespace platform::fs
