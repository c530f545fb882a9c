#pragma once
// Which file names a listing shows: wildcards, or one name taken literally, letter case
// ignored. Without Qt.
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

// Whether a name matches one of the ";"-separated wildcards ("*", "?"), letter case
// ignored; "*.*" matches every name, also names without a dot.
bool matchesPattern(const std::string& name, const std::string& pattern);

// Which file names a listing shows: the ";"-separated wildcards of a pattern (blanks around
// each part ignored; an empty pattern matches nothing), or one name taken literally, where
// "*" and "?" are plain characters. Letter case is ignored either way. Made once per
// listing, so that a folder of many files is matched quickly.
class NameFilter {
public:
    static NameFilter wildcards(const std::string& pattern);
    static NameFilter literal(const std::string& name);
    bool matches(std::string_view name) const;

private:
    struct Part {
        std::u32string text;         // letter case folded
        std::string bytes;           // the same as UTF-8, for matching plain ASCII names
        bool dotStarOptional = false; // ends in ".*", which a name without a dot may lack
    };
    std::vector<Part> parts_;
    bool literal_ = false;
    bool asciiParts_ = true;         // every part is plain ASCII
    bool everyName_ = false;         // a part is "*" or "*.*"
};

} // namespace platform::fs
