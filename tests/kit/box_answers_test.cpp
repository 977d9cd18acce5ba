// The answers each button set of a message box can give, and the scripted responder that holds tests to them.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "kit/services.h"
#include "support/scripted_services.h"

// Icon, default-button and modality flags are mixed in to show that they leave the list of answers
// unchanged.
TEST(BoxAnswers, EachButtonSetGivesItsOwnAnswersInButtonOrder) {
    using V = std::vector<int>;
    EXPECT_EQ(kit::BoxAnswers(kit::MbOk | kit::MbIconStop), V({kit::IdOk}));
    EXPECT_EQ(kit::BoxAnswers(kit::MbOkCancel), V({kit::IdOk, kit::IdCancel}));
    EXPECT_EQ(kit::BoxAnswers(kit::MbYesNoCancel | kit::MbDefButton3), V({kit::IdYes, kit::IdNo, kit::IdCancel}));
    EXPECT_EQ(kit::BoxAnswers(kit::MbYesNo | kit::MbTaskModal), V({kit::IdYes, kit::IdNo}));
    EXPECT_EQ(kit::BoxAnswers(kit::MbRetryCancel | kit::MbIconStop), V({kit::IdRetry, kit::IdCancel}));
}

// Without a default-button flag the first button answers; MbDefButton2 and MbDefButton3 pick the
// second and third, so Retry/Cancel with MbDefButton2 gives Cancel.
TEST(BoxAnswers, TheFallbackServicesTakeTheDefaultButton) {
    kit::InstallServices(nullptr);
    EXPECT_EQ(kit::Svc().MessageBox("", "", kit::MbRetryCancel), kit::IdRetry);
    EXPECT_EQ(kit::Svc().MessageBox("", "", kit::MbRetryCancel | kit::MbDefButton2), kit::IdCancel);
    EXPECT_EQ(kit::Svc().MessageBox("", "", kit::MbYesNoCancel | kit::MbDefButton3), kit::IdCancel);
    // The flag points past the only button, and the answer is still OK.
    EXPECT_EQ(kit::Svc().MessageBox("", "", kit::MbOk | kit::MbDefButton2), kit::IdOk);
}

// The responder's own failure is the expected result here, so EXPECT_NONFATAL_FAILURE catches it
// and the test passes only if it is reported.
TEST(BoxAnswers, AScriptedAnswerThatIsNotOneOfTheBoxsButtonsFailsTheTest) {
    ScriptedServices services;
    services.ExpectBox(kit::IdYes, "Backup");
    EXPECT_NONFATAL_FAILURE(services.MessageBox("Backup PROBLEM", "", kit::MbRetryCancel), "has no button");
    // A new expectation follows the rejected one: "Backup" matches the longer title "Backup
    // PROBLEM", and Retry is a button of this box.
    services.ExpectBox(kit::IdRetry, "Backup");
    EXPECT_EQ(services.MessageBox("Backup PROBLEM", "", kit::MbRetryCancel), kit::IdRetry);
    // Cancel is a valid answer for other sets, but an MbOk box offers only OK.
    services.ExpectBox(kit::IdCancel);
    EXPECT_NONFATAL_FAILURE(services.MessageBox("Saved", "", kit::MbOk), "has no button");
    // A box nobody expected answers with its last button.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(services.MessageBox("Sure?", "", kit::MbYesNoCancel), kit::IdCancel),
                            "Unexpected message box");
}
