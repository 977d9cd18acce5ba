// Fixture of report tests: the league fixture with a fake printer installed as the only printer, a recording
// report view, and the engine and its generator table reset around every test.
#pragma once

#include <string>
#include <vector>

#include "reports/report_engine.h"
#include "support/fake_print_device.h"
#include "support/league_fixture.h"

// The report form as a test sees it: everything the engine shows is recorded, the options are set by the test.
class RecordingReportView final : public ReportView {
public:
    void AppendReportText(const std::string& text) override {
        Text += text;
        ++Appends;
    }
    void ClearReportText() override {
        Text.clear();
        ++Clears;
    }
    void SetReportCaption(const std::string& caption) override { Captions.push_back(caption); }
    void ShowInProgress(bool shown) override { InProgress.push_back(shown); }
    void ShowProgressBar(bool shown) override { ProgressBar.push_back(shown); }
    bool BoldChecked() const override { return Bold; }
    bool MarginChecked() const override { return Margin; }
    void ShowScreenDestination() override { ++ScreenDestinations; }
    void ShowReportStart() override { ++ReportStarts; }

    std::string Text;
    int Appends = 0;
    int Clears = 0;
    std::vector<std::string> Captions;
    std::vector<bool> InProgress;
    std::vector<bool> ProgressBar;
    bool Bold = false;
    bool Margin = false;
    // How often the destination shown went to the screen, and how often a run to the screen ended.
    int ScreenDestinations = 0;
    int ReportStarts = 0;
};

class ReportTest : public LeagueTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Destinations as the report form's Print To options set them.
    static void ToScreen();
    static void ToPrinter();
    static void ToFile();

    FakePrinter printer;
    RecordingReportView view;
};
