// Reading a printed PDF back with poppler's tools: its text laid out as printed (pages split at form feeds),
// its page count, fonts and images.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The standard output of a command; empty when it could not run.
inline std::string CommandOutput(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, read);
        pclose(pipe);
    }
    return output;
}

inline std::string Quoted(const std::string& path) {
    std::string quoted = "'";
    for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The text of each page as `pdftotext -layout` lays it out (UTF-8).
inline std::vector<std::string> PdfPages(const std::string& path) {
    const std::string text = CommandOutput("pdftotext -layout " + Quoted(path) + " - 2>/dev/null");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
        pages.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    return pages;
}

// The lines of a page's text.
inline std::vector<std::string> PageLines(const std::string& page) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = page.find('\n'); end != std::string::npos; end = page.find('\n', start)) {
        lines.push_back(page.substr(start, end - start));
        start = end + 1;
    }
    if (start < page.size()) lines.push_back(page.substr(start));
    return lines;
}

// `pdfimages -list` rows after its two heading lines: page, number, type, width, height, ...
inline std::vector<std::string> PdfImageRows(const std::string& path) {
    const std::vector<std::string> lines = PageLines(CommandOutput("pdfimages -list " + Quoted(path) + " 2>/dev/null"));
    return lines.size() > 2 ? std::vector<std::string>(lines.begin() + 2, lines.end()) : std::vector<std::string>{};
}

// The words of a line, split at blanks.
inline std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::string word;
    for (char c : line + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// `pdffonts` output.
inline std::string PdfFonts(const std::string& path) {
    return CommandOutput("pdffonts " + Quoted(path) + " 2>/dev/null");
}
