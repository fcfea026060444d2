/*
 * Checks the editing side of the feedback form, with nothing submitted: which texts may be sent,
 * when counters appear, how fields are cut to their limits, and how the draft is written, reloaded
 * and deleted. Models made in one test share its draft path, so a second make() stands for a
 * reopened window and sees what the first one saved. The draft delay is stepped through with
 * test::advanceTime.
 */
#include "Penloom/foundation/Localization.h"
#include "tests/feedback/model/FeedbackTestEnvironment.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using Model = SubmitFeedbackViewModel;

// Repeats a whole piece, since the fill constructor of std::string repeats a single byte and can't
// build texts from multi-byte characters.
std::string repeated(std::string_view piece, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += piece;
    return text;
}

// GoogleTest builds a new fixture object for each test, so a draft or client script left by one
// test can't reach the next.
class FeedbackFormTest : public testing::Test, protected test::FeedbackModelFixture {};

TEST_F(FeedbackFormTest, StartsWithTheAccountNameAndTheDraft) {
    EXPECT_EQ(make()->feedback(), "");
    // The draft has to be on disk before make(), because a new model takes its starting text from
    // there, blanks included.
    FeedbackCache(draft).save("  An earlier attempt\n");
    const auto model = make();
    EXPECT_EQ(model->userName(), "Ada Lovelace");
    EXPECT_EQ(model->userEmail(), "");
    EXPECT_EQ(model->feedback(), "  An earlier attempt\n");
    EXPECT_FALSE(model->isSubmitting());
    EXPECT_FALSE(model->toastViewModel());
}

TEST_F(FeedbackFormTest, SendNeedsTenToFiveThousandCharactersOnceTrimmed) {
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    // Length is counted in characters as a reader sees them. One family emoji is five code points
    // and 18 bytes, so nine of them are 162 bytes and still too short, while "1234 56789" reaches
    // ten through its inner blank.
    const Case cases[] = {
        {"nine in blanks", " \n 123456789 \t\n", false},
        {"ten in blanks", " \n 1234567890 \n", true},
        {"inner blanks count", "1234 56789", true},
        {"ten combined letters", repeated("e\xCC\x81", 10), true},  // e and a combining accent: one each
        {"nine family emoji", repeated("👩‍👩‍👧", 9), false},
        {"five thousand", std::string(5000, 'a'), true},
        {"five thousand and one", std::string(5001, 'a'), false},
        {"five thousand in blanks", "  " + std::string(5000, 'a') + "\n\n", true},
        {"blanks only", std::string(40, ' '), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Model::isAcceptableFeedback(c.text), c.accepted);
    }

    const auto model = make();
    model->setUserName("");
    model->setUserEmail("");  // neither is needed
    model->setFeedback(" \n 1234567890 \n");
    EXPECT_FALSE(model->disableSubmit());
    EXPECT_FALSE(model->disableCancel());
    model->setFeedback(" \n 123456789 \n");
    EXPECT_TRUE(model->disableSubmit());
}

TEST_F(FeedbackFormTest, CountersShowFromEightyPercentOfEachLimit) {
    const auto model = make();
    model->setUserName(std::string(79, 'n'));
    EXPECT_EQ(model->nameCounterText(), std::nullopt);
    model->setUserName(std::string(80, 'n'));
    EXPECT_EQ(model->nameCounterText(), localizedFormat("Feedback.characterCountLabel%lld%lld", 80, 100));
    EXPECT_EQ(model->nameCounterText(), "80 / 100");

    // 80 of these take 160 bytes in UTF-8, so a counter working in bytes would already be past the
    // limit of 100.
    model->setUserEmail(repeated("é", 80));
    EXPECT_EQ(model->emailCounterText(), "80 / 100");

    model->setFeedback(std::string(3999, 'f'));
    EXPECT_EQ(model->feedbackCounterText(), std::nullopt);
    // The threshold is 80 percent of the field's own limit: 0.8 * 5000 = 4000, so 3999 shows
    // nothing.
    model->setFeedback(std::string(4000, 'f'));
    EXPECT_EQ(model->feedbackCounterText(), "4000 / 5000");
}

TEST_F(FeedbackFormTest, FieldsKeepTheirFirstCharactersUpToTheLimit) {
    const auto model = make();
    int changes = 0;
    const auto connection = model->changed.connect([&] { ++changes; });

    model->setUserName(std::string(150, 'x'));
    EXPECT_EQ(model->userName(), std::string(100, 'x'));
    // Thumb and skin tone are two code points forming one character; a cut between them would
    // change the last emoji.
    model->setUserEmail(repeated("👍🏽", 120));
    EXPECT_EQ(model->userEmail(), repeated("👍🏽", 100));  // never a broken character
    model->setFeedback(std::string(5100, 'y'));
    EXPECT_EQ(model->feedback(), std::string(5000, 'y'));
    EXPECT_EQ(changes, 3);

    model->setUserName(std::string(100, 'x'));  // the same text: no change
    EXPECT_EQ(changes, 3);
}

TEST_F(FeedbackFormTest, TypingIsKeptAsADraftOnceItRests) {
    const auto model = make();
    model->setFeedback("Half-written");
    test::advanceTime(Model::kDraftDelay / 2);
    model->setFeedback("Half-written thought");
    // A full delay has now passed since the first edit but just half since the second. No file may
    // exist yet, because each change of the text starts the wait again.
    test::advanceTime(Model::kDraftDelay / 2);
    EXPECT_FALSE(std::filesystem::exists(draft));
    test::advanceTime(Model::kDraftDelay);
    EXPECT_EQ(FeedbackCache(draft).load(), "Half-written thought");

    model->setFeedback("Closed before it rested");
    model->saveDraft();  // as the window does when it closes
    EXPECT_EQ(make()->feedback(), "Closed before it rested");

    model->setUserName("Someone Else");
    model->setUserEmail("someone@example.com");
    const auto reopened = make();
    EXPECT_EQ(reopened->userName(), "Ada Lovelace");  // the draft never holds name or e-mail address
    EXPECT_EQ(reopened->userEmail(), "");
}

TEST_F(FeedbackFormTest, ResetEmptiesTheFormAndDeletesTheDraft) {
    const auto model = make();
    model->setUserName("Someone Else");
    model->setUserEmail("someone@example.com");
    model->setFeedback("Never mind this one");
    model->saveDraft();
    // Gives resetForm() a toast to clear, just as saveDraft() above gives it a file to delete.
    model->setToastViewModel(orvane::ToastViewModel{.id = "x"});

    model->resetForm();
    EXPECT_EQ(model->userName(), "Ada Lovelace");
    EXPECT_EQ(model->userEmail(), "");
    EXPECT_EQ(model->feedback(), "");
    EXPECT_FALSE(model->toastViewModel());
    EXPECT_FALSE(std::filesystem::exists(draft));
    test::advanceTime(Model::kDraftDelay * 2);  // no pending save brings it back
    EXPECT_FALSE(std::filesystem::exists(draft));
}

}  // namespace
}  // namespace penloom
