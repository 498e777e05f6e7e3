/*
 * Checks how a transcript records, holds, streams and reads back numbered JSON lines stamped with
 * the looper's time and the current step. Lines are recorded through calls such as console and
 * hostCall, then can be let go from memory, sent to a listener or written to a file. Line numbers
 * count from the first line ever recorded, whatever has since been released or was not built. A
 * stream is opened with streamTo and ended with closeStream before the tests compare the whole
 * file text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "sim/Transcript.h"
#include "toolkit/Looper.h"

namespace {

using sim::Json;
namespace fs = std::filesystem;

class TranscriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the file name, so two tests in this fixture do not
        // write to the same file.
        file_ = fs::temp_directory_path() /
            ("opsui-transcript-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".jsonl");
        // A file left by an interrupted run would otherwise mix with what this test expects to
        // read.
        fs::remove(file_);
    }
    void TearDown() override { fs::remove(file_); }
    // Binary mode keeps line endings as written, so the text can be compared byte for byte. A
    // missing file gives an empty string.
    std::string fileText() const {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    tk::Looper looper_;
    // Built from looper_, so it must stay declared after it: members are constructed in
    // declaration order.
    sim::Transcript transcript_{looper_};
    fs::path file_;
};

TEST_F(TranscriptTest, a_streamed_transcript_writes_every_line_even_those_no_longer_held) {
    // Recorded with no stream open and no step begun. It still comes first in the file, with step
    // -1, because opening the stream writes the lines already held.
    transcript_.console("before the stream");
    ASSERT_TRUE(transcript_.streamTo(file_));
    transcript_.beginStep(0, "call");
    // Follows the step marker, so the file text checked next does not contain it yet.
    transcript_.hostCall("Logger.d", Json::array({"a"}));
    // Each step marker flushes: a reader sees every finished step whole.
    EXPECT_EQ(fileText(), "{\"t\": 0, \"step\": -1, \"console\": \"before the stream\"}\n"
                          "{\"t\": 0, \"step\": 0, \"begin\": \"call\"}\n");
    transcript_.release(transcript_.size());
    looper_.advance(5);
    transcript_.beginStep(1, "advance");
    transcript_.deliver("GPM_PAY");
    EXPECT_EQ(transcript_.size(), 5u);
    EXPECT_EQ(transcript_.firstHeld(), 3u);
    EXPECT_EQ(transcript_.lines().size(), 2u);
    EXPECT_EQ(transcript_.at(4), Json::parse(R"({"t": 5, "step": 1, "deliver": "GPM_PAY"})"));
    EXPECT_TRUE(transcript_.callsOf("Logger.d").empty());  // queries see what is held
    // What is no longer held is read back from the file, by the same line numbers.
    EXPECT_EQ(transcript_.readBack(2, 4), (std::vector<std::string>{
        "{\"t\": 0, \"step\": 0, \"host\": \"Logger.d\", \"args\": [\"a\"]}", "{\"t\": 5, \"step\": 1, \"begin\": \"advance\"}"}));
    EXPECT_EQ(transcript_.readBack(4, 100), (std::vector<std::string>{"{\"t\": 5, \"step\": 1, \"deliver\": \"GPM_PAY\"}"}));
    EXPECT_TRUE(transcript_.readBack(5, 9).empty());
    ASSERT_TRUE(transcript_.closeStream());
    EXPECT_EQ(fileText(), "{\"t\": 0, \"step\": -1, \"console\": \"before the stream\"}\n"
                          "{\"t\": 0, \"step\": 0, \"begin\": \"call\"}\n"
                          "{\"t\": 0, \"step\": 0, \"host\": \"Logger.d\", \"args\": [\"a\"]}\n"
                          "{\"t\": 5, \"step\": 1, \"begin\": \"advance\"}\n"
                          "{\"t\": 5, \"step\": 1, \"deliver\": \"GPM_PAY\"}\n");
}

TEST_F(TranscriptTest, holding_only_errors_counts_every_line_and_builds_only_those_someone_reads) {
    int made = 0;
    // Passed as a callable instead of a value, so the counter shows when the transcript really
    // needs the arguments.
    auto args = [&made] {
        ++made;
        return Json::array({"a"});
    };
    transcript_.holdEveryLine(false);
    EXPECT_FALSE(transcript_.wantsLines());
    transcript_.beginStep(0, "call");
    transcript_.hostCall("Logger.d", args);
    transcript_.console("a console line");
    transcript_.error("boom", "showDialogByFlag");
    transcript_.deliver("GPM_PAY");
    EXPECT_EQ(made, 0);
    // Line numbers stay those of a transcript holding everything; the error is held whole.
    EXPECT_EQ(transcript_.size(), 5u);
    // A line that was counted but not built reads as null, whereas a released one throws.
    EXPECT_TRUE(transcript_.at(1).is_null());
    EXPECT_EQ(transcript_.at(3), Json::parse(R"({"t": 0, "step": 0, "error": "boom", "call": "showDialogByFlag"})"));
    EXPECT_TRUE(transcript_.callsOf("Logger.d").empty());

    // A listener or a stream reads every line, so every line is built again.
    std::vector<std::string> heard;
    transcript_.setLineListener([&heard](const std::string& line) { heard.push_back(line); });
    EXPECT_TRUE(transcript_.wantsLines());
    transcript_.hostCall("Logger.d", args);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"{\"t\": 0, \"step\": 0, \"host\": \"Logger.d\", \"args\": [\"a\"]}"}));
    // With the listener gone, the stream opened next is the sole reason for the console line to be
    // built.
    transcript_.setLineListener(nullptr);
    ASSERT_TRUE(transcript_.streamTo(file_));
    transcript_.console("streamed");
    ASSERT_TRUE(transcript_.closeStream());
    // The lines never built are not written as nulls: the stream begins after them.
    EXPECT_EQ(fileText(), "{\"t\": 0, \"step\": 0, \"console\": \"streamed\"}\n");
    EXPECT_EQ(transcript_.text().find("null"), std::string::npos);
    EXPECT_FALSE(transcript_.wantsLines());
    transcript_.holdEveryLine(true);
    transcript_.hostCall("Logger.d", args);
    EXPECT_EQ(made, 2);
    // The two calls are the one built for the listener and the one made after holding resumed. The
    // first call of the test was never built, so it is missing.
    EXPECT_EQ(transcript_.callsOf("Logger.d"), (std::vector<Json>{Json::array({"a"}), Json::array({"a"})}));
}

TEST_F(TranscriptTest, lines_are_numbered_from_the_first_ever_recorded) {
    for (int i = 0; i < 4; ++i) transcript_.console(std::to_string(i));
    transcript_.release(2);
    transcript_.release(1);  // letting go is never undone
    EXPECT_EQ(transcript_.firstHeld(), 2u);
    EXPECT_EQ(transcript_.at(2)["console"], "2");
    EXPECT_EQ(transcript_.at(3)["console"], "3");
    EXPECT_THROW(transcript_.at(1), std::out_of_range);
    EXPECT_THROW(transcript_.at(4), std::out_of_range);
    transcript_.release(100);  // past the end lets every held line go, and no more
    EXPECT_EQ(transcript_.size(), 4u);
    EXPECT_TRUE(transcript_.lines().empty());
    transcript_.console("4");
    EXPECT_EQ(transcript_.at(4)["console"], "4");
}

TEST_F(TranscriptTest, the_stream_writes_each_line_as_its_writer_says) {
    // The writer returns the text without a line ending; the stream adds the newline.
    ASSERT_TRUE(transcript_.streamTo(file_, [](const Json& line) { return "<" + line.value("console", "") + ">"; }));
    transcript_.console("x");
    ASSERT_TRUE(transcript_.closeStream());
    EXPECT_EQ(fileText(), "<x>\n");
}

TEST_F(TranscriptTest, a_stream_that_cannot_be_opened_or_written_says_so) {
    EXPECT_FALSE(transcript_.streamTo(fs::temp_directory_path()));  // a folder
    // A failed open must not stop recording.
    transcript_.console("kept in memory all the same");
    EXPECT_EQ(transcript_.lines().size(), 1u);
    // On Linux this device opens normally but fails writes as if the disk were full. Other
    // platforms may lack it, so the check is conditional.
    if (fs::exists("/dev/full")) {
        ASSERT_TRUE(transcript_.streamTo("/dev/full"));
        for (int i = 0; i < 2000; ++i) transcript_.console(std::string(100, 'x'));
        // The failure is reported by closing and remains visible through streamGood afterwards.
        EXPECT_FALSE(transcript_.closeStream());
        EXPECT_FALSE(transcript_.streamGood());
    }
}

}  // namespace
