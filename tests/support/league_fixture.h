// Base fixture of every test: scripted services, start-up defaults and a private program and data folder.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/scripted_services.h"

class LeagueTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Full path of a file in the data folder.
    std::string DataFile(const std::string& name) const { return (m_root / "data" / name).string(); }
    std::string ProgramFile(const std::string& name) const { return (m_root / "program" / name).string(); }
    // Copies the shipped data file (data/SportsInfo.dat, data/SCHEDULE.DAT) into the program folder unless it holds
    // one already.
    void InstallShippedFile(const std::string& name) const;
    // Copies the shipped example league into the data folder, and the sports and reference schedule files into the
    // program folder.
    void InstallExampleLeague() const;
    // Opens the installed example league afresh, from the start-up defaults, award pop-ups off; true when it opened.
    bool OpenExampleLeague() const;
    // Installs the sports file, creates the empty league `name` in DataPath and opens it; true when it opened.
    bool OpenNewLeague(const std::string& name) const;

    ScriptedServices services;
    std::filesystem::path m_root;
};

// Reads a whole file as bytes; empty when it does not exist.
std::string ReadBytes(const std::string& path);
// Writes bytes to a file, replacing it.
void WriteBytes(const std::string& path, const std::string& bytes);
