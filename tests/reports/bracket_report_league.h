// The league of the bracket report tests: four teams of two and a substitute, and four brackets of every status,
// with byes, TBD slots and a played round; a fake printer and a recording view are installed, generators
// registered, and the date fixed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "brackets/bracket_league.h"
#include "reports/report_engine.h"
#include "reports/report_form_state.h"
#include "reports/report_generators.h"
#include "store/bracket_file.h"
#include "support/report_fixture.h"
#include "support/report_to_file.h"

class BracketReportLeague : public ReportToFile<BracketLeague> {
protected:
    void SetUp() override {
        BracketLeague::SetUp();
        services.Clock = {2026, 10, 9, 14, 30, 0};
        RegisterReportGenerators();
        services.PrinterNames = {printer.Name};
        services.PrinterSource = [this](const std::string&) { return printer.Attach(); };
        InstallReportView(&view);
        BuildBracketLeague();
    }
    void TearDown() override {
        ResetReportEngine();
        BracketLeague::TearDown();
    }

    // Four teams of two and a substitute, four of twelve weeks processed in session 2 of 2, and four brackets:
    //  1 a seeded team bracket of 4 that has not started;
    //  2 an individual bracket of 5 with substitutes, beat-the-offset, in round 2 after a played round 1;
    //  3 a completed bracket of 3 with plain byes, won by the phantom;
    //  4 a bracket of 2100 at the highest fee, not seeded.
    void BuildBracketLeague() {
        MakeTeams(4, 2);
        league.LeagueName = FixedText("  Tuesday Mixed", 30);
        league.ScheduledWeeks = 12;
        league.WeeksProcessed = 4;
        league.SessionCount = 2;
        league.CurrentSession = 2;
        league.WeekDates[4] = "09-29-26";
        league.SubCount = 1;
        league.SubList[1] = 200;
        league.NameTable[200] = FixedText("SAM SPARE", 20);

        const int first = NewBracket(
            {{bracket::BracketStartWeek, 6}, {bracket::BracketStatus, bracket::NotStarted}, {bracket::StatLength, 0}});
        ResetBracketMatches(first, 4);
        BracketSetting(first, bracket::BracketStatus) = bracket::NotStarted;
        Seed(1, 0, TeamRow(1), 166);
        Seed(1, 1, TeamRow(4), 194);
        Seed(2, 0, TeamRow(2), 176);
        Seed(2, 1, TeamRow(3), 186);
        WriteBracketMatches(first);

        const int second = NewBracket({{bracket::BracketType, 1},
                                       {bracket::IncludeSubs, 1},
                                       {bracket::BeatOffset, -20},
                                       {bracket::FeeCents, 1050}});
        ResetBracketMatches(second, 5);
        for (auto [field, value] :
             std::vector<std::pair<bracket::Field, int>>{{bracket::BracketStatus, bracket::InProgress},
                                                         {bracket::CurrentRound, 2},
                                                         {bracket::BracketStartWeek, 3},
                                                         {bracket::TieBreaker, 0}})
            BracketSetting(second, field) = value;
        // Round 1: T1P1 beats the offset's target; T2P1 loses to SAM SPARE; T4P2 beats T3P1 on a tie (high stat).
        Seed(1, 0, Player(1, 1), 480, 512, 1);
        Seed(1, 1, bracket::Bye, 480, 460, 0);
        Seed(2, 0, Player(2, 1), 505, 498, 0);
        Seed(2, 1, 200, 470, 530, 1);
        Seed(3, 0, Player(3, 1), 512, 540, 0);
        Seed(3, 1, Player(4, 2), 520, 540, 1);
        // Round 2: the winners, the phantom's target not set yet; round 3 still to come.
        Seed(4, 0, Player(1, 1), 480);
        Seed(5, 0, 200, 470);
        Seed(5, 1, Player(4, 2), 520);
        WriteBracketMatches(second);

        const int third =
            NewBracket({{bracket::UnopposedRule, 0}, {bracket::FeeCents, 100000}, {bracket::SeedingMethod, 2}});
        ResetBracketMatches(third, 3);
        for (auto [field, value] :
             std::vector<std::pair<bracket::Field, int>>{{bracket::BracketStatus, bracket::Completed},
                                                         {bracket::CurrentRound, 2},
                                                         {bracket::WinnerIndex, bracket::Bye},
                                                         {bracket::BracketStartWeek, 2}})
            BracketSetting(third, field) = value;
        Seed(1, 0, TeamRow(1), 170);
        Seed(2, 0, TeamRow(2), 175);
        Seed(2, 1, TeamRow(3), 185);
        WriteBracketMatches(third);

        const int fourth = NewBracket({{bracket::FeeCents, 100000}, {bracket::StatKind, 0}});
        ResetBracketMatches(fourth, 2100);
        WriteBracketMatches(fourth);
        // The form's last bracket shown stays the loaded one.
        ReadBracketMatches(first);
        ResetReportFormState();
        reportForm.Lists[ReportSessionList] = MakeReportBracketItems();
    }

    // One slot of the loaded grid: participant, stat, result, win flag.
    static void Seed(int match, int side, int participant, int stat, int result = 0, int won = -1) {
        MatchCell(match, side, bracket::Participant) = participant;
        MatchCell(match, side, bracket::SeedStat) = stat;
        MatchCell(match, side, bracket::MatchResult) = result;
        MatchCell(match, side, bracket::WinFlag) = won;
    }

    static void SelectBrackets(std::initializer_list<int> brackets) {
        for (ReportListItem& item : reportForm.Lists[ReportSessionList]) {
            item.Selected = false;
            for (int b : brackets) item.Selected = item.Selected || item.Value == b;
        }
    }

    // The printed pages, each line ended by CR LF and each page after the first begun by a form-feed line.
    std::string RunToPrinter(int reportType) {
        program.ReportType = reportType;
        program.PrintToPrinter = 1;
        program.PrintToFile = 0;
        program.PrintCopies = 1;
        services.ExpectBox(kit::IdNo, "Conserve paper");
        RunReport();
        EXPECT_TRUE(services.AllUsed());
        std::string text;
        for (std::size_t p = 0; p < printer.Pages.size(); ++p) {
            if (p > 0) text += "\f\r\n";
            for (const std::string& line : printer.Pages[p]) text += line + "\r\n";
        }
        return text;
    }

    FakePrinter printer;
    RecordingReportView view;
};
