/*
 * Plays back three first-in, first-out queues, for message boxes, input boxes and paths, and
 * records what was asked. File, folder and printer dialogs share the path queue, so a test queues
 * their answers in the order the dialogs come up. An empty queue fails the test without stopping
 * it: the message box gets its last button, the input box a cancel, and a dialog an empty path,
 * which counts as cancelled.
 */
#include "support/scripted_services.h"

#include <gtest/gtest.h>

#include <algorithm>

void ScriptedServices::ExpectBox(int answer, std::string fragment) {
    m_boxes.push_back({answer, std::move(fragment)});
}

void ScriptedServices::ExpectInput(std::string value, bool cancelled) {
    m_inputs.push_back({std::move(value), cancelled});
}

void ScriptedServices::ExpectFile(std::string path, int filter) {
    m_files.push_back({std::move(path), filter});
}

int ScriptedServices::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    const int answer = ScriptedAnswer(text, caption, style);
    // A box shown for real may bring on another box while it is up: what was shown is recorded first.
    return ShowBox ? ShowBox({text, caption, style}, answer) : answer;
}

int ScriptedServices::ScriptedAnswer(const std::string& text, const std::string& caption, unsigned style) {
    Shown.push_back({text, caption, style});
    if (m_boxes.empty()) {
        ADD_FAILURE() << "Unexpected message box [" << caption << "]: " << text;
        // The box's last button: No, Cancel or OK.
        return kit::BoxAnswers(style).back();
    }
    BoxAnswer next = m_boxes.front();
    m_boxes.pop_front();
    // The fragment may be in the caption or the text; a mismatch fails the test, but the queued
    // answer is still used up and returned.
    if (!next.Fragment.empty() && caption.find(next.Fragment) == std::string::npos &&
        text.find(next.Fragment) == std::string::npos) {
        ADD_FAILURE() << "Message box [" << caption << "] \"" << text << "\" does not hold \"" << next.Fragment << "\"";
    }
    const std::vector<int> answers = kit::BoxAnswers(style);
    if (std::find(answers.begin(), answers.end(), next.Answer) == answers.end()) {
        ADD_FAILURE() << "Message box [" << caption << "] \"" << text << "\" has no button that answers "
                      << next.Answer;
    }
    return next.Answer;
}

bool ScriptedServices::InputBox(const std::string& prompt, const std::string& title, std::string& value) {
    Shown.push_back({prompt, title, 0});
    if (m_inputs.empty()) {
        ADD_FAILURE() << "Unexpected input box [" << title << "]: " << prompt;
        return false;
    }
    InputAnswer next = m_inputs.front();
    m_inputs.pop_front();
    // A cancel leaves the caller's value untouched.
    if (next.Cancelled) return false;
    value = next.Value;
    return true;
}

ScriptedServices::FileAnswer ScriptedServices::NextFile(const char* kind, const std::string& title) {
    if (m_files.empty()) {
        ADD_FAILURE() << "Unexpected " << kind << " dialog: " << title;
        // The empty path also ends the loop in AnswerFileDialog once the script runs dry.
        return {};
    }
    FileAnswer next = m_files.front();
    m_files.pop_front();
    return next;
}

std::string ScriptedServices::NextFilePath(const std::string& title) {
    return NextFile("file", title).Path;
}

std::string ScriptedServices::AnswerFileDialog(const char* kind, const kit::FileDialogRequest& request, bool save) {
    FileRequests.push_back(request);
    FileRequests.back().ChosenFilter = nullptr;  // the caller's, gone once it returns
    // The replacement gets the original request, with the caller's ChosenFilter still in place.
    if (ShowFileDialog) return ShowFileDialog(request, save);
    // Each pass is one answer given to the same open dialog. With a.txt and b.txt queued and only
    // b.txt found by FindChosen, the first pass goes round again and the second returns what
    // FindChosen gave for b.txt.
    for (;;) {
        const FileAnswer answer = NextFile(kind, request.Title);
        // Written before the path is looked at, so a cancelled dialog sets the filter too.
        if (request.ChosenFilter != nullptr) *request.ChosenFilter = answer.Filter;
        if (answer.Path.empty()) return answer.Path;
        if (save) {
            if (!request.PromptOverwrite || !request.ConfirmChosen || request.ConfirmChosen(answer.Path))
                return answer.Path;
            continue;
        }
        if (!request.FileMustExist || !request.FindChosen) return answer.Path;
        const std::string found = request.FindChosen(answer.Path);
        if (!found.empty()) return found;
    }
}

std::string ScriptedServices::OpenFileDialog(const kit::FileDialogRequest& request) {
    return AnswerFileDialog("open file", request, false);
}

std::string ScriptedServices::SaveFileDialog(const kit::FileDialogRequest& request) {
    return AnswerFileDialog("save file", request, true);
}

std::string ScriptedServices::FolderDialog(const std::string& title, const std::string&) {
    return NextFile("folder", title).Path;
}

bool ScriptedServices::PrinterDialog(kit::PrinterSetup& setup) {
    // Recorded before the answers below change the set-up.
    PrinterSetups.push_back(setup);
    std::string chosen = NextFile("printer", "printer set-up").Path;
    if (chosen.empty()) return false;
    setup.Name = chosen;
    if (PrinterCopies >= 0) setup.Copies = PrinterCopies;
    if (!PrinterPaper.empty()) setup.Paper = PrinterPaper;
    if (PrinterPortrait >= 0) setup.Portrait = PrinterPortrait != 0;
    return true;
}

std::unique_ptr<kit::PrintDevice> ScriptedServices::AttachPrinter(const std::string& name) {
    AttachedPrinters.push_back(name);
    return PrinterFactory ? PrinterFactory(name) : nullptr;
}

double ScriptedServices::Random() {
    // A small linear congruential sequence: repeatable for a given seed.
    m_seed = m_seed * 1103515245u + 12345u;
    // Drops the low eight bits and divides the next 24 by 2 to the 24th, so the result is at least
    // 0 and below 1. Seed 1 becomes 1103527590, which gives 4310654 and about 0.257.
    return static_cast<double>((m_seed >> 8) & 0xFFFFFF) / 16777216.0;
}
