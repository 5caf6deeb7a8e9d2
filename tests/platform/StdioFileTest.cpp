/*
 * Checks text-mode reading of files. TranslateTextMode turns each CR LF pair into LF and cuts the
 * text at Ctrl-Z. CStdioFile::ReadString hands out pieces that end at a line feed or when the
 * buffer is full, and returns false for a missing path or a folder.
 */
#include "platform/StdioFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(TextModeTest, TranslationOfLineEndsAndEndOfFile)
{
    const struct {
        std::string raw;
        std::string text;
    } cases[] = {
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\nb", "a\nb"},
        {"a\rb\r", "a\rb\r"},   // a lone CR stays
        {"a\r\r\nb", "a\r\nb"}, // only the CR right before the LF goes
        {"a\x1A\r\nb", "a"},    // Ctrl-Z ends the file
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslateTextMode(c.raw), c.text);
}

TEST(TextModeTest, PiecesEndAfterALineFeedOrWhenTheBufferIsFull)
{
    TempFolder folder;
    // With a size of 5 each piece holds at most four characters. The seven x's therefore split
    // into "xxxx" and "xxx\n", and the last piece has no line feed.
    const std::string path = folder.Write("f.txt", "abc\r\n" + std::string(7, 'x') + "\nlast");
    CStdioFile file;
    ASSERT_TRUE(file.Open(path));
    std::vector<std::string> pieces;
    std::string piece;
    while (file.ReadString(piece, 5))
        pieces.push_back(piece);
    EXPECT_EQ(pieces, (std::vector<std::string>{"abc\n", "xxxx", "xxx\n", "last"}));

    EXPECT_FALSE(file.Open(folder.Path() + "/missing.txt"));
    // After a failed Open, ReadString fails as well.
    EXPECT_FALSE(file.ReadString(piece));
    EXPECT_FALSE(file.Open(folder.Path())); // a folder is no file
}

} // namespace
