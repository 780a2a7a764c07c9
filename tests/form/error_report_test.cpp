// The error report's rules without a dialog: its text, and its states through OK, Abort, an
// error while the dialog is open, and the no-more-messages flag after Abort.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "form/error_report.h"
#include "numbers/errors.h"

namespace {

using form::ErrorReport;
using Kind = ErrorReport::Step::Kind;
using Choice = ErrorReport::Choice;

const std::string buttons =
    "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

TEST(ErrorReport, DialogText) {
    EXPECT_EQ(ErrorReport::dialogText("\"abc\" is an invalid float"),
              "\"abc\" is an invalid float." + buttons);
    EXPECT_EQ(ErrorReport::dialogText("Ends."), "Ends." + buttons);  // one full stop
    EXPECT_EQ(ErrorReport::dialogText(""), buttons);
    EXPECT_EQ(ErrorReport::dialogText(std::string("a\0b\r", 4)),
              std::string("a\0b\r.", 5) + buttons);
}

TEST(ErrorReport, OkGoesOnAndTheNextErrorShowsAgain) {
    ErrorReport report;
    EXPECT_EQ(report.nestingCount(), 0);
    const ErrorReport::Step shown = report.report("Floating point overflow");
    EXPECT_EQ(shown.kind, Kind::ShowDialog);
    EXPECT_EQ(shown.dialogText, "Floating point overflow." + buttons);
    EXPECT_TRUE(report.dialogOpen());
    EXPECT_EQ(report.answered(Choice::Ok), ErrorReport::Step{});
    EXPECT_EQ(report.nestingCount(), 0);
    EXPECT_EQ(report.report("Floating point overflow"), shown);
}

TEST(ErrorReport, AnErrorWhileTheDialogIsOpenEndsTheProgramOnce) {
    ErrorReport report;
    report.report("first");
    EXPECT_EQ(report.report("second").kind, Kind::EndProgram);
    EXPECT_EQ(report.nestingCount(), 2);
    EXPECT_EQ(report.report("third").kind, Kind::Nothing);
    EXPECT_EQ(report.answered(Choice::Ok).kind, Kind::Nothing);  // the dialog is gone with it
    EXPECT_EQ(report.report("fourth").kind, Kind::Nothing);
}

TEST(ErrorReport, AbortEndsTheProgramAndSetsTheFlag) {
    ErrorReport report;
    report.report("first");
    EXPECT_EQ(report.answered(Choice::Abort).kind, Kind::EndProgram);
    EXPECT_TRUE(report.noMoreMessages());
    EXPECT_FALSE(report.dialogOpen());
    // Where the program lives on after its end (a browser's page), nothing more is shown: one
    // more end, then nothing.
    EXPECT_EQ(report.report("second").kind, Kind::EndProgram);
    EXPECT_EQ(report.report("third").kind, Kind::Nothing);
    EXPECT_EQ(report.answered(Choice::Ok).kind, Kind::Nothing);
}

TEST(ErrorReport, AnAnswerWithNoDialogOpenDoesNothing) {
    ErrorReport report;
    EXPECT_EQ(report.answered(Choice::Abort).kind, Kind::Nothing);
    EXPECT_FALSE(report.noMoreMessages());
    EXPECT_EQ(report.answered(Choice::Ok).kind, Kind::Nothing);
    EXPECT_EQ(report.nestingCount(), 0);
}

TEST(FailureOf, EveryKindOfFailure) {
    EXPECT_EQ(form::failureOf([] {}), std::nullopt);
    EXPECT_EQ(form::failureOf([] { numbers::throwEntryError(std::string("a\0b", 3)); }),
              std::string("\"a\0b\" is an invalid float", 25));
    EXPECT_EQ(
        form::failureOf([] { numbers::throwFloatTrap(numbers::FloatTrap::Kind::DivisionByZero); }),
        "Floating point division by zero");
    EXPECT_EQ(form::failureOf([] { throw std::runtime_error("other"); }), "other");
    EXPECT_EQ(form::failureOf([] { throw 1; }), "Unknown error");
}

}  // namespace
