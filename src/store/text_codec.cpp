// The text form of the league's sequential files: writer and forgiving reader.
#include "store/text_codec.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <system_error>

namespace {

// Writes a finite value from its shortest round-trip digits. precision is the number of integer digits a
// fixed-form number may have (7 for singles, 15 for doubles).
template <typename Number>
std::string FormatNumber(Number value, int precision) {
    // Negative zero compares equal to zero, so it also becomes "0" without a sign; infinities and
    // NaN have no number text.
    if (!std::isfinite(value) || value == 0) return "0";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);  // "-d.ddde+XX"

    std::string text;
    std::size_t i = 0;
    if (scientific[i] == '-') {
        text += '-';
        ++i;
    }
    std::string digits;
    for (; i < scientific.size() && scientific[i] != 'e'; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    // Here i stands on the 'e', and stoi takes the sign and leading zeros that follow: "e-05"
    // gives -5.
    const int exponent = std::stoi(scientific.substr(i + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = static_cast<int>(digits.size());

    // One digit, the point and the rest, with an exponent of at least two digits: digits "15" and
    // exponent -7 give "1.5E-07".
    std::string exponentForm = digits.substr(0, 1);
    if (count > 1) exponentForm += "." + digits.substr(1);
    exponentForm += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) exponentForm += '0';
    exponentForm += std::to_string(magnitude);

    // The exponent is one less than the number of integer digits, so for singles 9999999 (exponent
    // 6) stays fixed and 10000000 (exponent 7) becomes "1E+07".
    if (exponent >= precision) return text + exponentForm;
    std::string fixedForm;
    if (exponent >= 0) {
        // All digits lie before the point, and zeros fill the places up to it: 1500 has digits
        // "15" and exponent 3, so two zeros are added.
        if (count <= exponent + 1) {
            fixedForm = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            // The point falls inside the digits: 181.5 has digits "1815" and exponent 2, so three
            // digits go before it.
            fixedForm = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                        digits.substr(static_cast<std::size_t>(exponent + 1));
        }
        return text + fixedForm;
    }
    fixedForm = "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    // On equal length the fixed form wins: 0.0001 gives ".0001" rather than "1E-04", while 0.00001
    // gives the shorter "1E-05".
    return text + (fixedForm.size() <= exponentForm.size() ? fixedForm : exponentForm);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Checks that text is one decimal number: sign, digits with an optional point, optional exponent (E or D).
bool NormaliseNumber(const std::string& text, std::string& number) {
    number.clear();
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A leading plus is dropped because from_chars refuses one; the plus of an exponent it
        // does accept.
        if (text[i] == '-') number += '-';
        ++i;
    }
    int digits = 0;
    while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && IsDigit(text[i])) number += text[i++], ++digits;
    }
    // Digits on either side of the point are enough, so ".5" and "5." pass, but a lone sign or
    // point does not.
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) number += text[i++], ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    // Anything left over, as in "12x", makes the whole item invalid instead of being cut off.
    return i == text.size();
}

}  // namespace

std::string FormatSingle(float value) {
    // The 7 limits integer digits only and rounds nothing: 1234567.5 keeps all eight of its
    // digits.
    return FormatNumber(value, 7);
}

std::string FormatDouble(double value) {
    return FormatNumber(value, 15);
}

// Runs before each item, so a comma stands between items but not before the first one of a line.
void TextWriter::Separate() {
    if (m_lineStarted) m_bytes += ',';
    m_lineStarted = true;
}

void TextWriter::Text(const std::string& text, char quoteReplacement) {
    FixedText(text, text.size(), quoteReplacement);
}

void TextWriter::FixedText(const std::string& text, std::size_t width, char quoteReplacement) {
    Separate();
    m_bytes += '"';
    const std::size_t start = m_bytes.size();
    // Copies at most width characters; the next append adds the blanks still lacking, two for
    // "abc" at width 5.
    m_bytes.append(text, 0, width);
    m_bytes.append(start + width - m_bytes.size(), ' ');
    // Starts behind the opening quote, which must stay. One character replaces one character, so
    // the width holds.
    std::replace(m_bytes.begin() + static_cast<std::ptrdiff_t>(start), m_bytes.end(), '"', quoteReplacement);
    m_bytes += '"';
}

void TextWriter::Whole(int32_t value) {
    Separate();
    m_bytes += std::to_string(value);
}

void TextWriter::Single(float value) {
    Separate();
    m_bytes += FormatSingle(value);
}

void TextWriter::Double(double value) {
    Separate();
    m_bytes += FormatDouble(value);
}

void TextWriter::EndLine() {
    m_bytes += "\r\n";
    m_lineStarted = false;
}

void TextReader::SkipToItem() {
    while (m_position < m_bytes.size() && (IsBlank(m_bytes[m_position]) || IsLineEnd(m_bytes[m_position])))
        ++m_position;
}

bool TextReader::AtEnd() {
    SkipToItem();
    return m_position >= m_bytes.size();
}

bool TextReader::NextRawItem(std::string& item) {
    item.clear();
    SkipToItem();
    if (m_position >= m_bytes.size()) return false;
    // The item's bounds are kept before the position moves on, so trimming blanks cannot affect
    // where the next read starts.
    std::size_t begin = m_position;
    std::size_t end = ItemEnd();
    m_position = end;
    SkipPastSeparator();
    while (begin < end && IsBlank(m_bytes[begin])) ++begin;
    while (end > begin && IsBlank(m_bytes[end - 1])) --end;
    item.assign(m_bytes, begin, end - begin);
    return true;
}

std::size_t TextReader::ItemEnd() const {
    std::size_t end = m_position;
    while (end < m_bytes.size() && m_bytes[end] != ',' && !IsLineEnd(m_bytes[end])) ++end;
    return end;
}

void TextReader::SkipPastSeparator() {
    while (m_position < m_bytes.size() && m_bytes[m_position] != ',' && !IsLineEnd(m_bytes[m_position])) ++m_position;
    if (m_position < m_bytes.size()) {
        // One separator ends the item: a comma, or a line end with CR LF counted once.
        if (m_bytes[m_position] == '\r' && m_position + 1 < m_bytes.size() && m_bytes[m_position + 1] == '\n')
            ++m_position;
        // Only one separator is taken, so "1,,2" yields an empty item between the two numbers.
        ++m_position;
    }
}

std::string TextReader::Text() {
    std::string text;
    Text(text);
    return text;
}

void TextReader::Text(std::string& text) {
    SkipToItem();
    if (m_position >= m_bytes.size()) {
        // The caller's string may still hold an earlier item, which must not pass for this one.
        text.clear();
        Fail(TextErrorPastEnd);
        return;
    }
    if (m_bytes[m_position] != '"') {
        NextRawItem(text);
        return;
    }
    // The search crosses commas and line ends. Without a closing quote the rest of the file is
    // given up, and later reads also report the end.
    const std::size_t close = m_bytes.find('"', m_position + 1);
    if (close == std::string::npos) {
        text.clear();
        m_position = m_bytes.size();
        Fail(TextErrorPastEnd);
        return;
    }
    text.assign(m_bytes, m_position + 1, close - m_position - 1);
    m_position = close + 1;
    // Anything between the closing quote and the separator is not part of the text.
    SkipPastSeparator();
}

std::string TextReader::FixedText(std::size_t width) {
    std::string text;
    FixedText(text, width);
    return text;
}

void TextReader::FixedText(std::string& text, std::size_t width) {
    Text(text);
    // Cuts and pads in one step; the empty text of a failed read becomes width blanks.
    text.resize(width, ' ');
}

bool TextReader::NumberItem(std::string& number) {
    std::string item;
    if (!NextRawItem(item)) {
        Fail(TextErrorPastEnd);
        return false;
    }
    if (item.empty()) {
        number = "0";
        return true;
    }
    if (!NormaliseNumber(item, number)) {
        // The position is already past the bad item, so the next read continues with the item
        // after it.
        Fail(TextErrorBadItem);
        return false;
    }
    return true;
}

// Parses straight into the wanted type. Going through double for a float would round twice and
// could miss the value that was written.
template <typename Number>
std::optional<Number> TextReader::NextNumber() {
    std::string number;
    if (!NumberItem(number)) return std::nullopt;
    Number value = 0;
    // NormaliseNumber has already checked the whole text, so only the error code is examined, not
    // where parsing stopped.
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // Infinities and NaN are no numbers of any field.
    if (result.ec != std::errc() || !std::isfinite(static_cast<double>(value))) {
        Fail(TextErrorOverflow);
        return std::nullopt;
    }
    return value;
}

int32_t TextReader::Whole() {
    // Most whole numbers are plain digits with at most a sign: read them in place. Every other item goes the
    // general way below.
    SkipToItem();
    // ItemEnd only looks ahead. The position stays at the item's start, so the general way can
    // still read it from there.
    const std::size_t end = ItemEnd();
    std::size_t last = end;
    while (last > m_position && IsBlank(m_bytes[last - 1])) --last;
    std::size_t digit = m_position;
    if (digit < last && (m_bytes[digit] == '-' || m_bytes[digit] == '+')) ++digit;
    // Nine digits reach at most 999999999, which fits in 32 bits, so the loop needs no overflow
    // check. An empty item or a lone sign fails this test.
    if (last > digit && last - digit <= 9 &&
        std::all_of(m_bytes.begin() + static_cast<std::ptrdiff_t>(digit),
                    m_bytes.begin() + static_cast<std::ptrdiff_t>(last), IsDigit)) {
        int32_t value = 0;
        for (std::size_t i = digit; i < last; ++i) value = value * 10 + (m_bytes[i] - '0');
        // The sign must be read before the position moves off the item.
        const bool negative = m_bytes[m_position] == '-';
        m_position = end;
        SkipPastSeparator();
        return negative ? -value : value;
    }
    const std::optional<double> number = NextNumber<double>();
    if (!number) return 0;
    const double value = std::nearbyint(*number);
    // The range is tested after rounding: 2147483647.4 is accepted, but 2147483647.5 rounds to
    // 2147483648 and fails.
    if (!(value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())) {
        Fail(TextErrorOverflow);
        return 0;
    }
    return static_cast<int32_t>(value);
}

float TextReader::Single() {
    // A stored 0 and a failed read look alike here; LastError tells them apart, and later
    // successful reads do not reset it.
    return NextNumber<float>().value_or(0.0f);
}

double TextReader::Double() {
    return NextNumber<double>().value_or(0.0);
}
