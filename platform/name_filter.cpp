#include "platform/name_filter.h"

#include "platform/case_folding.h"

namespace platform::fs {

namespace {

// "*" any run of characters, "?" one character; everything else stands for itself.
template <class Char>
bool wildcardMatch(const Char* pattern, size_t patternLength,
                   const std::basic_string<Char>& name)
{
    size_t p = 0, n = 0;
    size_t star = std::basic_string<Char>::npos, resume = 0;
    while (n < name.size()) {
        if (p < patternLength && pattern[p] == Char('*')) {
            star = p++;
            resume = n;
        } else if (p < patternLength && (pattern[p] == Char('?') || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star != std::basic_string<Char>::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < patternLength && pattern[p] == Char('*'))
        ++p;
    return p == patternLength;
}

// A part's folded text in the form of the folded name: code points, or ASCII bytes.
template <class Part>
const std::u32string& partText(const Part& part, const std::u32string&)
{
    return part.text;
}
template <class Part>
const std::string& partText(const Part& part, const std::string&)
{
    return part.bytes;
}

// Whether a folded name matches one of the parts: equals it when the parts are literal
// names, else matches its wildcards.
template <class Parts, class Text>
bool anyPartMatches(const Parts& parts, bool literal, const Text& folded)
{
    using Char = typename Text::value_type;
    for (const auto& part : parts) {
        const Text& text = partText(part, folded);
        if (literal) {
            if (text == folded)
                return true;
            continue;
        }
        if (wildcardMatch(text.data(), text.size(), folded))
            return true;
        // "x.*" also takes "x": a name without a dot has an empty extension.
        if (part.dotStarOptional && folded.find(Char('.')) == Text::npos &&
            wildcardMatch(text.data(), text.size() - 2, folded))
            return true;
    }
    return false;
}

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

NameFilter NameFilter::wildcards(const std::string& pattern)
{
    NameFilter filter;
    std::string::size_type start = 0;
    while (start <= pattern.size()) {
        auto end = pattern.find(';', start);
        if (end == std::string::npos)
            end = pattern.size();
        const std::string part = trimmed(pattern.substr(start, end - start));
        if (!part.empty()) {
            Part compiled;
            decodeFolded(part, compiled.text);
            appendFolded(compiled.bytes, part);
            const auto& text = compiled.text;
            compiled.dotStarOptional =
                text.size() >= 2 && text[text.size() - 2] == U'.' && text.back() == U'*';
            filter.asciiParts_ = filter.asciiParts_ && isAscii(part);
            filter.everyName_ = filter.everyName_ || text == U"*" || text == U"*.*";
            filter.parts_.push_back(std::move(compiled));
        }
        start = end + 1;
    }
    return filter;
}

NameFilter NameFilter::literal(const std::string& name)
{
    NameFilter filter;
    filter.literal_ = true;
    Part compiled;
    decodeFolded(name, compiled.text);
    appendFolded(compiled.bytes, name);
    filter.asciiParts_ = isAscii(name);
    filter.parts_.push_back(std::move(compiled));
    return filter;
}

bool NameFilter::matches(std::string_view name) const
{
    if (everyName_)
        return true;
    // Most names are plain ASCII: their bytes are matched as they are, without decoding.
    if (asciiParts_ && isAscii(name)) {
        thread_local std::string folded;
        folded.clear();
        appendFolded(folded, name);
        return anyPartMatches(parts_, literal_, folded);
    }
    thread_local std::u32string folded;
    decodeFolded(name, folded);
    return anyPartMatches(parts_, literal_, folded);
}

bool matchesPattern(const std::string& name, const std::string& pattern)
{
    return NameFilter::wildcards(pattern).matches(name);
}

} // namespace platform::fs
