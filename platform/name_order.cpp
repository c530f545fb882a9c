#include "platform/name_order.h"

#include "platform/case_folding.h"

#include <algorithm>
#include <cstdint>

namespace platform::fs {

bool nameLess(const std::string& a, const std::string& b)
{
    const std::string foldedA = foldedName(a);
    const std::string foldedB = foldedName(b);
    return foldedA != foldedB ? foldedA < foldedB : a < b;
}

// Sorted by the folded names, then by the names as they are. The folded names lie in one
// buffer and the sort moves small keys, not strings. Each key also holds the eight bytes
// of its folded name that follow the part all names share, so that most comparisons look
// at no name at all: a folder of 100,000 files sorts without 100,000 allocations.
std::vector<std::string> sortedNames(std::vector<std::string> names)
{
    struct Key {
        uint64_t head;   // eight bytes after the shared part, the first most significant
        size_t offset;
        size_t length;
        size_t index;
    };
    std::string folded;
    std::vector<Key> keys;
    keys.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        const size_t offset = folded.size();
        appendFolded(folded, names[i]);
        keys.push_back({0, offset, folded.size() - offset, i});
    }
    const char* text = folded.data();
    size_t shared = keys.empty() ? 0 : keys[0].length;
    for (const Key& key : keys) {
        size_t same = 0;
        while (same < shared && same < key.length && text[key.offset + same] == text[same])
            ++same;
        shared = same;
    }
    // No name holds a zero byte, so a name that ends early sorts first, as it should.
    for (Key& key : keys) {
        for (size_t i = shared; i < shared + 8; ++i) {
            const unsigned char byte = i < key.length ? text[key.offset + i] : 0;
            key.head = (key.head << 8) | byte;
        }
    }
    const size_t compared = shared + 8;
    std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
        if (a.head != b.head)
            return a.head < b.head;
        if (a.length > compared && b.length > compared) {
            const int order = std::char_traits<char>::compare(
                text + a.offset + compared, text + b.offset + compared,
                std::min(a.length, b.length) - compared);
            if (order != 0)
                return order < 0;
        }
        if (a.length != b.length)
            return a.length < b.length;
        return names[a.index] < names[b.index];
    });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const Key& key : keys)
        sorted.push_back(std::move(names[key.index]));
    return sorted;
}

} // namespace platform::fs
