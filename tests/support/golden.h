// Golden outputs: a test compares what it produced with tests/golden/<name> byte for byte. To accept new output
// on purpose, run the tests once with SCOREWARDEN_UPDATE_GOLDEN=1 and review the diff of tests/golden/.
#pragma once

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

inline std::string GoldenPath(const std::string& name) {
    return std::string(SCOREWARDEN_SOURCE_DIR) + "/tests/golden/" + name;
}

inline void ExpectMatchesGolden(const std::string& name, const std::string& actual) {
    const std::string path = GoldenPath(name);
    if (const char* update = std::getenv("SCOREWARDEN_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << "missing golden file " << path << " (SCOREWARDEN_UPDATE_GOLDEN=1 writes it)";
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected) << "output differs from " << path;
}
