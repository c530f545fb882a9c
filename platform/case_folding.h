#pragma once
// Letter case folded alike for every name that is matched, sorted or searched, without Qt.
#include <string>
#include <string_view>

namespace platform::fs {

// The name with its letter case folded, as UTF-8: names that differ only in case fold
// alike. Bytes that are not UTF-8 are kept as they are.
std::string foldedName(const std::string& name);

// The same folding for many names without a new string for each:
// appends the name folded, as UTF-8 (what foldedName gives);
void appendFolded(std::string& out, std::string_view name);
// the name folded, as code points in place of what out held; a byte that is not UTF-8
// stands for itself, as a code point no valid text has.
void decodeFolded(std::string_view text, std::u32string& out);
// Whether a text is plain ASCII, which folds byte by byte.
bool isAscii(std::string_view text);

} // namespace platform::fs
