/*
 * Tests the database file readers against small files written to a temporary program folder. The
 * ComputeFileChecksum cases pin down a 16-bit sum of signed bytes taken over the text-mode
 * reading. The ReadSectionText cases pin down how a "[name]" header line is matched and what body
 * text is appended. Missing files must end the process with exit code 1, and the messages shown
 * are read back from the folder's host.
 */
#include "app/DatabaseFiles.h"
#include "support/TestProgramFolder.h"

#include <gtest/gtest.h>

namespace {

// Gives text repeated the given number of times; zero or fewer times gives an empty string.
std::string Repeated(const std::string& text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

// One checksum case: its name, printed on failure, the file's bytes and the expected sum.
struct SumCase {
    const char* name;
    std::string bytes;
    std::uint16_t sum;
};

TEST(ComputeFileChecksumTest, SignedByteSumOfTheTextModeReading)
{
    // Worked cases: "ab\r\n" reads as "ab\n", giving 97 + 98 + 10 = 205. "\xC8" is -56 as a signed
    // char, which is 65480 modulo 65536.
    const SumCase cases[] = {
        {"CR LF counts as one LF", "ab\r\n", 205},
        {"LF alone", "ab\n", 205},
        {"lone CR counts", "a\rb", 97 + 13 + 98},
        {"Ctrl-Z ends the file",
         std::string("ab\x1A"
                     "cd"),
         195},
        {"NUL ends its piece only", std::string("a\0b\nc", 5), 97 + 99},
        {"high bytes count negative", "\xC8", std::uint16_t(-56)},
        {"empty file", "", 0},
        {"wraps modulo 65536", std::string(700, '\x7F'), std::uint16_t(700 * 127)},
        {"long run of high bytes, odd length", std::string(1001, '\x80'),
         std::uint16_t(1001 * -128)},
        // Deep in a long file, where the bytes are taken many at a time.
        {"CR LF deep in the file", std::string(5000, 'a') + "\r\n" + std::string(5000, 'b'),
         std::uint16_t(5000 * 97 + 10 + 5000 * 98)},
        {"Ctrl-Z in a later part of the file", std::string(20000, 'a') + "\x1A" + "bc",
         std::uint16_t(20000 * 97)},
        {"NUL deep in a long line", std::string(3000, 'a') + std::string("\0b\n", 3),
         std::uint16_t(3000 * 97)},
        {"high and low bytes mixed",
         Repeated("\x80\x7F\xC8"
                  "a",
                  250) +
             "\xFF",
         std::uint16_t(250 * (-128 + 127 - 56 + 97) - 1)},
        // A NUL in the second 1,999-character piece of a long line stops only that piece.
        {"long line pieces", std::string(1999, 'a') + std::string("b\0c\nd", 5),
         std::uint16_t(1999 * 97 + 98 + 100)},
    };
    TestProgramFolder program;
    for (const auto& c : cases) {
        // Every case rewrites the same file, so each sum comes from that case's bytes alone.
        const std::string path = program.m_folder.Write("sum.txt", c.bytes);
        EXPECT_EQ(ComputeFileChecksum(path), c.sum) << c.name;
    }
    // No case may show a message on the host.
    EXPECT_TRUE(program.m_host.m_messages.empty());
}

TEST(ComputeFileChecksumTest, EveryOtherByteValueOverSeveralPartsOfALongFile)
{
    // Each value but the three the text mode reads apart, in a file longer than two of
    // the parts the sum is taken in, with an uneven end.
    std::string bytes;
    std::uint16_t sum = 0;
    // The loop stops at 2 * 16384 + 77 bytes: two whole 16384-byte parts and a 77-byte tail.
    for (int i = 0; bytes.size() < 2 * 16384 + 77; ++i) {
        // 1 + i % 255 runs from 1 to 255 and is never 0, so NUL is never written, while CR and
        // Ctrl-Z are skipped below.
        const auto value = static_cast<unsigned char>(1 + i % 255);
        if (value == '\r' || value == 0x1A)
            continue;
        bytes += char(value);
        // The expected sum adds each byte as a signed char, so 0x80 adds -128, and the total wraps
        // to 16 bits.
        sum = std::uint16_t(sum + std::uint16_t(static_cast<signed char>(value)));
    }
    TestProgramFolder program;
    EXPECT_EQ(ComputeFileChecksum(program.m_folder.Write("sum.txt", bytes)), sum);
    // The same bytes with a carriage return at the very end read as they are plus it.
    EXPECT_EQ(ComputeFileChecksum(program.m_folder.Write("sum.txt", bytes + "\r")),
              std::uint16_t(sum + 13));
}

TEST(ComputeFileChecksumTest, CrLfAndLfVersionsOfAFileAgree)
{
    TestProgramFolder program;
    const std::string lf = "[Database]\nSeries=Tavrel/x\nGroup=Tavrel/2A Group\n";
    std::string crlf;
    // Each LF becomes CR LF. The sums must match because text mode reads CR LF as LF.
    for (const char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(ComputeFileChecksum(program.m_folder.Write("lf.ini", lf)),
              ComputeFileChecksum(program.m_folder.Write("crlf.ini", crlf)));
}

TEST(ComputeFileChecksumTest, MissingAndUnreadableFilesEndTheProcess)
{
    TestProgramFolder program;
    const std::string missing = program.m_folder.Path() + "/gone.ini";
    // Both calls must end the process with exit code 1.
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { ComputeFileChecksum(missing); }), 1);
    // A folder exists but does not open as a file.
    const std::string folder = program.m_folder.Path();
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { ComputeFileChecksum(folder); }), 1);
    // The missing file and the folder show different messages, in the order of the calls.
    EXPECT_EQ(program.m_host.m_messages,
              (std::vector<std::string>{"Missing Files to read: \"" + missing +
                                            "\"..\n\nApplication will now exit!",
                                        "Error opening file: \"" + folder + "\""}));
}

struct SectionCase {
    const char* name;
    std::string file;
    std::string section;
    std::string expected;
};

TEST(ReadSectionTextTest, HeaderIsTheWholeLineAndTheBodyEndsAtABracket)
{
    // The header must be the whole trimmed line. "[XINT0_G]" and a line that merely names INT0_G
    // do not match, letter case counts, and bodies written with CR LF come back with LF.
    const SectionCase cases[] = {
        {"plain", "[A]\nx=1\ny=2\n[B]\nz=3\n", "A", "x=1\ny=2\n"},
        {"last section runs to the end", "[A]\nx=1\n[B]\nz=3", "B", "z=3"},
        {"absent section", "[A]\nx=1\n", "C", ""},
        {"a longer name is another section", "[XINT0_G]\nx=1\n[INT0_G]\ny=2\n", "INT0_G", "y=2\n"},
        {"a line mentioning the name is no header", "note INT0_G here\n[INT0_G]\ny=2\n", "INT0_G",
         "y=2\n"},
        {"blanks around the header", "  [A]  \r\nx=1\r\n", "A", "x=1\n"},
        {"case as written", "[a]\nx=1\n[A]\ny=2\n", "A", "y=2\n"},
        {"comment and blank lines kept raw", "[A]\n//c\n\n   \nx=1\n", "A", "//c\n\n   \nx=1\n"},
        {"group names with slashes", "[P0_Tavrel/2A Group]\nDialog=port\n", "P0_Tavrel/2A Group",
         "Dialog=port\n"},
        {"Ctrl-Z ends the file", "[A]\nx=1\n\x1Ay=2\n", "A", "x=1\n"},
    };
    TestProgramFolder program;
    for (const auto& c : cases) {
        const std::string path = program.m_folder.Write("g.ini", c.file);
        // The "kept:" prefix checks that the body is appended to the text rather than assigned.
        std::string text = "kept:";
        EXPECT_EQ(ReadSectionText(c.section, text, path), 0) << c.name;
        EXPECT_EQ(text, "kept:" + c.expected) << c.name;
    }
}

TEST(ReadSectionTextTest, MissingFileEndsTheProcessAndAnUnopenableOneReturns1)
{
    TestProgramFolder program;
    std::string text;
    const std::string missing = program.m_folder.Path() + "/none.ini";
    // A missing file ends the process, while a folder that exists but cannot be opened returns 1
    // and leaves the text empty.
    EXPECT_EQ(TestProgramFolder::ExitCodeOf([&] { ReadSectionText("A", text, missing); }), 1);
    EXPECT_EQ(ReadSectionText("A", text, program.m_folder.Path()), 1);
    EXPECT_EQ(text, "");
    EXPECT_EQ(program.m_host.m_messages,
              (std::vector<std::string>{
                  "Missing Files to read: \"" + missing + "\"..\n\nApplication will now exit!",
                  "Error opening file: \"" + program.m_folder.Path() + "\""}));
}

TEST(ReadSectionTextTest, AZeroByteEndsItsPieceOfTheLine)
{
    // A zero byte drops the rest of its piece together with the line feed, joining "x=1" to the
    // next line to give "x=1y=2\n".
    const SectionCase cases[] = {
        {"the rest of the line and its line feed go", std::string("[A]\nx=1\0junk\ny=2\n", 17), "A",
         "x=1y=2\n"},
        {"a header followed by a zero", std::string("[A]\0tail\nx=1\n", 13), "A", "x=1\n"},
        {"only the piece of the zero",
         "[A]\n" + std::string(1999, 'a') + std::string("b\0c\nd\n", 6), "A",
         std::string(1999, 'a') + "bd\n"},
    };
    TestProgramFolder program;
    for (const auto& c : cases) {
        const std::string path = program.m_folder.Write("z.ini", c.file);
        std::string text;
        EXPECT_EQ(ReadSectionText(c.section, text, path), 0) << c.name;
        EXPECT_EQ(text, c.expected) << c.name;
    }
}

TEST(ReadSectionTextTest, AFileChangedSinceTheLastReadingIsReadAgain)
{
    TestProgramFolder program;
    const std::string path = program.m_folder.Write("g.ini", "[A]\nx=1\n[B]\ny=2\n");
    std::string a, b;
    ReadSectionText("A", a, path);
    ReadSectionText("B", b, path);
    EXPECT_EQ(a + b, "x=1\ny=2\n");
    // The rewrite after two reads must be seen, since a reading kept from before would give
    // "x=1\n".
    program.m_folder.Write("g.ini", "[A]\nx=333\n");
    std::string again;
    ReadSectionText("A", again, path);
    EXPECT_EQ(again, "x=333\n");
}

} // namespace
