// Windows-1252 <-> UTF-8 conversion without Qt, so that core code and tests can use it.
#include "kit/text_encoding.h"

#include <array>

namespace kit {
namespace {

// Characters of the bytes 0x80..0x9F; the other bytes are the Latin-1 characters of the same number.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The value's range picks a form of one to four bytes: the lead byte's high bits tell the length,
// and each later byte carries six bits under the mark 0x80. For example, 0x20AC takes the
// three-byte form and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t Windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return HighControlRange[byte - 0x80];
    return byte;
}

int UnicodeToWindows1252(char32_t character) {
    // 0x80..0x9F is left to the table search: 0x81 finds itself there, but 0x80 has no entry and
    // gives -1.
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) return static_cast<int>(character);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        // The index is the byte's offset from 0x80, so 0x2122 at index 25 gives 0x99.
        if (HighControlRange[i] == character) return static_cast<int>(0x80 + i);
    }
    return -1;
}

std::string Windows1252ToUtf8(const std::string& bytes) {
    std::string out;
    // A lower bound only, as each byte from 0x80 up grows to two or three.
    out.reserve(bytes.size());
    for (char byte : bytes) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return out;
}

std::string Utf8ToWindows1252(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A continuation byte (0x80..0xBF) or one from 0xF8 up cannot lead a sequence and gets
        // length 0, which counts as malformed.
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        // Checked before the loop reads ahead, so a sequence cut off by the end of the text is
        // never read past it.
        bool valid = length > 0 && i + length <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are malformed as well.
        if (valid && ((length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000) ||
                      (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)) {
            valid = false;
        }
        if (!valid) {
            out += '?';
            ++i;
            continue;
        }
        const int byte = UnicodeToWindows1252(c);
        // A well-formed character without a byte gives a single "?", since the whole sequence is
        // then stepped over.
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += length;
    }
    return out;
}

std::string PathForText(const std::string& path) {
    return Utf8ToWindows1252(path);
}

}  // namespace kit
