/*
 * Folds the letter case of UTF-8 text so that names can be compared without regard to case.
 * decodeAt takes one code point at a time from the text, foldChar lowers it, and the result is
 * either kept as a code point or written back by appendUtf8. Malformed bytes travel the same path
 * under reserved code points, so they come out unchanged.
 */
#include "platform/case_folding.h"

#include <algorithm>
#include <clocale>
#include <locale.h>
#include <wctype.h>

namespace platform::fs {

namespace {

// Bytes that are not UTF-8 stand for themselves, as code points no valid text has.
constexpr char32_t RawByteBase = 0xDC00;

// Only bytes from 0x80 up can be malformed, hence 0xDC80 to 0xDCFF. These are surrogates, which
// decodeAt refuses as decoded text, so a raw byte cannot be mistaken for a character.
bool isRawByte(char32_t c) { return c >= RawByteBase + 0x80 && c <= RawByteBase + 0xFF; }

// Full simple case mapping comes from the C.UTF-8 locale, whatever the program's own
// locale is; ASCII alone where that locale is missing.
locale_t foldingLocale()
{
    // Made on the first call and kept for the whole run; a null result is kept too, and foldChar
    // then leaves letters beyond ASCII as they are.
    static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    return locale;
}

char32_t foldChar(char32_t c)
{
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    if (isRawByte(c))
        return c;
    const locale_t locale = foldingLocale();
    return locale ? static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), locale)) : c;
}

// Decodes one UTF-8 sequence at text[i]; a malformed one yields its first byte, raw.
char32_t decodeAt(std::string_view text, size_t& i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // The smallest code point that needs this length. 0xC0 0x80 would decode to 0, below 0x80, and
    // is refused as an overlong spelling.
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, least = 0x10000;
    }
    // Length is still 0 for a stray continuation byte or a lead of 0xF8 and up; a sequence cut off
    // by the end of the text fails here as well.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
        const unsigned char next = byte(i + k);
        valid = (next & 0xC0) == 0x80;
        // Each continuation byte adds six bits: 0xC3 0x89 starts as 3 and becomes 3 * 64 + 9 =
        // 0xC9.
        code = (code << 6) | (next & 0x3F);
    }
    valid = valid && code >= least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
    if (!valid) {
        // Steps over one byte only, so the bytes after a bad lead are each tried as a new start.
        ++i;
        return RawByteBase + lead;
    }
    i += length;
    return code;
}

void appendUtf8(std::string& out, char32_t c)
{
    // Must come before the width tests, which would write a raw byte's code point as three bytes.
    if (isRawByte(c)) {
        out.push_back(static_cast<char>(c - RawByteBase));
    } else if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

void decodeFolded(std::string_view text, std::u32string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size();)
        out.push_back(foldChar(decodeAt(text, i)));
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Appends the name with its letter case folded, as UTF-8.
void appendFolded(std::string& out, std::string_view name)
{
    // Gives what the loop below would give for ASCII, without decoding or the locale.
    if (isAscii(name)) {
        for (const char c : name)
            out.push_back((c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c);
        return;
    }
    for (size_t i = 0; i < name.size();)
        appendUtf8(out, foldChar(decodeAt(name, i)));
}

std::string foldedName(const std::string& name)
{
    std::string out;
    appendFolded(out, name);
    return out;
}

} // namespace platform::fs
