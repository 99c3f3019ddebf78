// Reading and writing the game's sequential text files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/SeqFile.h"

using platform::SeqItem;
using platform::SeqNumber;
using platform::SeqReader;
using platform::SeqWriter;

namespace {

std::vector<std::string> Items(const std::string& text) {
  SeqReader r = SeqReader::FromText(text);
  std::vector<std::string> out;
  while (auto item = r.Next()) out.push_back(item->text);
  return out;
}

std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("zk-seq-" + std::to_string(::getpid()) + "-" + name)).string();
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

TEST(SeqReader, SplitsItemsAsTheGameReadsThem) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  } cases[] = {
      {"Montalvo\r\nRuiz\r\n", {"Montalvo", "Ruiz"}},
      {"Montalvo\nRuiz", {"Montalvo", "Ruiz"}},
      {"1,2, 3\r\n", {"1", "2", "3"}},
      {"   leading blanks\r\n", {"leading blanks"}},
      {"\"Vega, Jr.\"\r\nNext\r\n", {"Vega, Jr.", "Next"}},
      {"\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"a,,b\r\n", {"a", "", "b"}},
      {"\"-5\"\r\n", {"-5"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Items(c.text), c.items) << c.text;
}

TEST(SeqReader, ShortFileEndsWithNoItem) {
  SeqReader r = SeqReader::FromText("one\r\n");
  ASSERT_TRUE(r.Next());
  EXPECT_FALSE(r.Next());
  EXPECT_FALSE(SeqReader::Open("/nonexistent/zk/file"));
}

TEST(SeqReader, NumbersOfItems) {
  EXPECT_EQ(SeqNumber(SeqItem{"", false}), 0.0);
  EXPECT_EQ(SeqNumber(SeqItem{"-5", true}), -5.0);
  EXPECT_EQ(SeqNumber(SeqItem{"2.5", false}), 2.5);
  EXPECT_EQ(SeqNumber(SeqItem{" 7 ", false}), 7.0);
  EXPECT_FALSE(SeqNumber(SeqItem{"five", false}));
  EXPECT_FALSE(SeqNumber(SeqItem{"5x", false}));
}

TEST(SeqWriter, RoundTripWithQuotesAndCrLf) {
  std::string path = TempPath("roundtrip");
  SeqWriter w(path);
  w.Text("Dr. \"Bad\", the First");
  w.Number(std::int64_t{-1234567});
  w.Number(2.5);
  ASSERT_TRUE(w.Commit());
  EXPECT_EQ(Slurp(path), "\"Dr. \"\"Bad\"\", the First\"\r\n-1234567\r\n2.5\r\n");
  auto r = SeqReader::Open(path);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Next()->text, "Dr. \"Bad\", the First");
  EXPECT_EQ(SeqNumber(*r->Next()), -1234567.0);
  EXPECT_EQ(SeqNumber(*r->Next()), 2.5);
  std::filesystem::remove(path);
}

TEST(SeqWriter, FailedRewriteKeepsTheOldFile) {
  std::string path = TempPath("full");
  {
    SeqWriter w(path);
    w.Text("old table");
    ASSERT_TRUE(w.Commit());
  }
  SeqWriter w(path, /*byteLimit=*/5);  // the disk fills up half-way
  w.Text("a much longer new table");
  EXPECT_FALSE(w.Commit());
  EXPECT_EQ(Slurp(path), "\"old table\"\r\n");
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
  std::filesystem::remove(path);
}
