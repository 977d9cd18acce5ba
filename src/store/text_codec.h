// The text form of the league's sequential files: write statements of items joined by ",", texts in double quotes
// without escapes, numbers in decimal, CR LF after each statement; and the forgiving reader of that form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Error numbers the text form reports.
inline constexpr int TextErrorBadItem = 54;    // an item that is not a number where a number belongs
inline constexpr int TextErrorOverflow = 6;    // a whole number outside the 32-bit range
inline constexpr int TextErrorPastEnd = 62;    // an item asked for after the end of the file
inline constexpr int TextErrorOutOfRange = 9;  // a count or index read from a file outside its table

// Number texts as the files hold them: no leading blank, "-" when negative, no zero before the point (".5"),
// fixed form while the number has no more integer digits than its precision, else "d.dddE+XX"; below 1 the
// shorter of the fixed and the exponent form. Singles use the fewest significant digits (7 suffice for almost
// every value) that read back to the same float; doubles the same with 15.
std::string FormatSingle(float value);
std::string FormatDouble(double value);

// Builds a file's text one write statement at a time.
class TextWriter {
public:
    TextWriter() = default;
    // Builds the text in room's storage (its contents are dropped); Release gives the storage back.
    explicit TextWriter(std::string room) : m_bytes(std::move(room)) { m_bytes.clear(); }

    // A quoted text; every double quote in it becomes quoteReplacement, so no stored text can break the file.
    void Text(const std::string& text, char quoteReplacement);
    // The same of the text cut or blank-padded to width characters, as FixedText gives it.
    void FixedText(const std::string& text, std::size_t width, char quoteReplacement);
    void Whole(int32_t value);
    void Single(float value);
    void Double(double value);
    // Ends the statement with CR LF.
    void EndLine();

    const std::string& Bytes() const { return m_bytes; }
    std::string Release() { return std::move(m_bytes); }

private:
    void Separate();

    std::string m_bytes;
    bool m_lineStarted = false;
};

// Reads the items of a file's text in order. An item ends at a comma or a line end (CR LF, LF or CR); blank
// lines and blanks before an item are skipped. A failed read yields 0 or an empty text, remembers its error
// number and lets the next item be tried.
class TextReader {
public:
    explicit TextReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    // Gives back the text's storage; nothing is left to read.
    std::string Release() {
        m_position = 0;
        return std::move(m_bytes);
    }

    // A quoted text up to its closing quote (commas and line breaks inside belong to it), or an unquoted item
    // with its surrounding blanks removed.
    std::string Text();
    // The same read into text, whose storage is reused.
    void Text(std::string& text);
    // A text cut or blank-padded to width; all blanks when the read failed.
    std::string FixedText(std::size_t width);
    void FixedText(std::string& text, std::size_t width);
    // A number in any decimal form, rounded to the nearest whole number (halves to even).
    int32_t Whole();
    float Single();
    double Double();

    // True when nothing but blanks and line ends is left.
    bool AtEnd();
    // The error number of the last failed read, 0 when every read succeeded.
    int LastError() const { return m_lastError; }
    void Fail(int errorNumber) { m_lastError = errorNumber; }

private:
    void SkipToItem();
    // Moves past the separator that ends the current item, skipping anything before it.
    void SkipPastSeparator();
    // The raw text of the next unquoted item; false at the end of the file.
    bool NextRawItem(std::string& item);
    // Where the item from the current position ends: at its separator or the end of the file.
    std::size_t ItemEnd() const;
    // The next item as a checked number text ("D" exponents made "E", a leading "+" dropped); false when the
    // read failed. An empty item is the number 0.
    bool NumberItem(std::string& number);
    // The next item as a float or double; none when the read failed.
    template <typename Number>
    std::optional<Number> NextNumber();

    std::string m_bytes;
    std::size_t m_position = 0;
    int m_lastError = 0;
};
