// Reading and checking effect files.
#include <gtest/gtest.h>

#include "decisions/EffectFile.h"
#include <optional>
#include <string>

namespace {

using zk::EffectFile;

// Parses text without touching the disk. Tests that don't need the reason for a failure leave out
// why.
std::optional<EffectFile> Parse(const std::string& text, std::string* why = nullptr) {
  return EffectFile::Parse(platform::SeqReader::FromText(text), why);
}

TEST(ActionEffectFile, KeepsEachFieldAsWrittenAndAsNumber) {
  // Two values on one line, an empty field, a quoted number, a fraction, a
  // text with a comma, and a value after the 22nd that is never read.
  std::string text = "3,-5\r\n\r\n\"-7\"\r\n 1.5\r\n";
  // Fills fields 6 to 19, so that the four texts added next fall on 20, 21, 22 and the unread
  // 23rd.
  for (int f = 6; f <= 19; ++f) text += "0\r\n";
  text += "\"the army\"\r\n\"Fewer schools, more tanks\"\r\n\"\"\r\n\"surplus\"\r\n";
  std::optional<EffectFile> file = Parse(text);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Text(1), "3");
  EXPECT_EQ(file->Text(2), "-5");
  EXPECT_EQ(file->Change(2), -5);
  EXPECT_EQ(file->Text(3), "");
  EXPECT_EQ(file->Change(3), 0);
  EXPECT_EQ(file->Text(4), "-7");
  EXPECT_EQ(file->Change(4), -7);
  EXPECT_EQ(file->Change(5), 1.5);
  EXPECT_EQ(file->Heading(), "the army");
  EXPECT_EQ(file->SideEffects(), "Fewer schools, more tanks");
  EXPECT_EQ(file->Outcome(), "");
}

// Fields 1 to 19 must be finite numbers and 20 to 22 are texts. A value that overflows a double,
// like 1e999, counts as no number.
TEST(ActionEffectFile, BrokenFilesAreReportedNotUsed) {
  std::string full;
  for (int f = 1; f <= 22; ++f) full += (f <= 19 ? "1" : "\"t\"") + std::string("\r\n");
  // Builds a complete file with just one field replaced, so the reason given must name that field.
  auto withField = [&](int field, const std::string& v) {
    std::string text;
    for (int f = 1; f <= 22; ++f) text += (f == field ? v : f <= 19 ? "1" : "\"t\"") + std::string("\r\n");
    return text;
  };
  struct Case {
    std::string text;
    std::string why;
  } cases[] = {
      {"", "holds only 0 of its 22 values"},
      {full.substr(0, full.rfind("\"t\"")), "holds only 21 of its 22 values"},
      {withField(7, "seven"), "has no number in field 7"},
      {withField(19, "\"x\""), "has no number in field 19"},
      {withField(3, "nan"), "has no number in field 3"},
      {withField(3, "1e999"), "has no number in field 3"},
  };
  // The undamaged file has to parse, or the refusals below would prove nothing about the damage.
  ASSERT_TRUE(Parse(full));
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Parse(c.text, &why)) << c.why;
    EXPECT_EQ(why, c.why);
  }
  std::string why;
  // A file that cannot be opened gives its own reason, separate from the ones about its contents.
  EXPECT_FALSE(EffectFile::Read("/nonexistent/Actions/7", &why));
  EXPECT_EQ(why, "cannot be read");
}

}  // namespace
