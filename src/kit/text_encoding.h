// Windows-1252, the single-byte character set of the league files and the program's own texts, to and from
// UTF-8. Every byte converts both ways: the five bytes that Windows-1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, as the system conversion does.
#pragma once

#include <string>

namespace kit {

// The Unicode character of a Windows-1252 byte.
char32_t Windows1252ToUnicode(unsigned char byte);
// The Windows-1252 byte of a Unicode character, or -1 when the character set has none.
int UnicodeToWindows1252(char32_t character);

std::string Windows1252ToUtf8(const std::string& bytes);
// Characters without a Windows-1252 byte, and malformed UTF-8 sequences, become "?".
std::string Utf8ToWindows1252(const std::string& utf8);

// A file-system path (UTF-8 bytes) as the program's own text, to be joined into a message or label: characters
// without a Windows-1252 byte show as "?".
std::string PathForText(const std::string& path);

}  // namespace kit
