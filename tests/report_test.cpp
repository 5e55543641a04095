// The report program: line formatting, the timestamp, and the whole report.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "report_format.hpp"
#include "test_table.hpp"
#include "timestamp.hpp"

namespace morvax7::driver {
namespace {

TEST(ReportFormat, ArgumentField) {
    // Fields are 15 characters wide, right-aligned, with ten decimals. 99999.0 would need 16
    // characters, so the field is filled with asterisks instead.
    const struct {
        double x;
        const char* text;
    } cases[] = {
        {0.001953125, "   0.0019531250"},
        {-125.0, "-125.0000000000"},  // the widest argument fills the field
        {50.0, "  50.0000000000"},
        {0.0, "   0.0000000000"},
        {0.00048828125, "   0.0004882812"},  // an exact tie rounds to even
        {99999.0, "***************"},
        {HUGE_VAL, "       Infinity"},
        {-HUGE_VAL, "      -Infinity"},
        {NAN, "            NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_fixed(c.x), c.text) << c.x;
    }
}

TEST(ReportFormat, ErrorField) {
    // The mantissa is written as 0.ddddd, so 1.25e-17 becomes 0.12500 with exponent -16. A
    // three-digit exponent takes the place of the D: 4.94e-324 is 0.49407 times ten to the -323,
    // written 0.49407-323.
    const struct {
        double v;
        const char* text;
    } cases[] = {
        {0.0, "    0.00000D+00"},
        {1.25e-17, "    0.12500D-16"},
        {1.0, "    0.10000D+01"},
        {0.22204460492503131e-15, "    0.22204D-15"},
        {9.99996e-5, "    0.10000D-03"},  // rounding carries into the exponent
        {0.125, "    0.12500D+00"},
        {-3.0, "   -0.30000D+01"},
        {4.9406564584124654e-324, "    0.49407-323"},
        {1.7976931348623157e308, "    0.17977+309"},
        {HUGE_VAL, "       Infinity"},
        {NAN, "            NaN"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_exponent(c.v), c.text) << c.v;
    }
}

TEST(ReportFormat, LineIsFiftySevenCharacters) {
    // The width is 2 blanks + 15 for the argument + 2 blanks + 15 for the first error + 8 blanks +
    // 15 for the second error = 57.
    const std::string line = report_line(-125.0, 0.0, 1.0);
    EXPECT_EQ(line, "  -125.0000000000      0.00000D+00            0.10000D+01");
    EXPECT_EQ(line.size(), 57u);
}

TEST(Timestamp, DayHalvesAndPadding) {
    // Midnight keeps hour 0 with AM, hour 12 stays 12, and 13 becomes 1 PM. Noon replaces PM at
    // 12:00:00.000; one second or one minute later the suffix is PM again.
    const struct {
        LocalTime time;
        const char* text;
    } cases[] = {
        {{2024, 3, 5, 9, 7, 3, 45}, "March  5 2024   9:07:03.045 AM"},
        {{2024, 9, 12, 12, 0, 0, 0}, "September 12 2024  12:00:00.000 Noon"},
        {{2024, 9, 12, 12, 0, 1, 0}, "September 12 2024  12:00:01.000 PM"},
        {{2024, 9, 12, 12, 1, 0, 0}, "September 12 2024  12:01:00.000 PM"},
        {{2025, 1, 1, 0, 0, 0, 999}, "January  1 2025   0:00:00.999 AM"},
        {{2025, 12, 31, 13, 59, 59, 5}, "December 31 2025   1:59:59.005 PM"},
        {{2025, 7, 4, 23, 10, 9, 100}, "July  4 2025  11:10:09.100 PM"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(format_timestring(c.time), c.text);
    }
    // The longest text the layout can produce still leaves the 40-character
    // buffer ending in blanks.
    EXPECT_EQ(format_timestring({2024, 9, 28, 12, 0, 0, 0}).size(), 36u);
}

// Whether text is a timestamp: it must read back as a date and time that
// formats to exactly the same text.
bool is_timestamp(const std::string& text) {
    static constexpr const char* months[] = {"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
    // The sizes leave room for the terminating null after the %15s and %7s conversions below.
    char month[16] = {};
    char suffix[8] = {};
    // Zero initialisation matters: a month still 0 after the lookup means the name matched
    // nothing.
    LocalTime t{};
    // Blanks in the format match runs of any length, so this step accepts wrong padding and also
    // ignores trailing text. The final comparison catches both.
    if (std::sscanf(text.c_str(), "%15s %d %d %d:%d:%d.%d %7s", month, &t.day, &t.year, &t.hour,
                    &t.minute, &t.second, &t.millisecond, suffix) != 8) {
        return false;
    }
    for (int m = 0; m < 12; ++m) {
        if (std::string(month) == months[m]) {
            t.month = m + 1;
        }
    }
    // Undoes the 12-hour clock: 1:59 PM becomes hour 13, while 12 PM stays 12. AM and Noon hours
    // already equal the 24-hour value.
    if (std::string(suffix) == "PM" && t.hour != 12) {
        t.hour += 12;
    }
    // The month test comes first so that an unmatched name is never formatted. Reformatting then
    // exposes what sscanf tolerated: a single blank before day 5 would come back as two.
    return t.month != 0 && format_timestring(t) == text;
}

// Whether field is an error field: blanks, then 0.ddddd, D, sign, 2 digits.
bool is_error_field(const std::string& field) {
    // The length is checked first because the fixed offsets below rely on it: dropping 4 blanks
    // leaves 11 characters, indices 0 to 10.
    if (field.size() != 15) {
        return false;
    }
    const std::string mantissa = field.substr(4);
    // In 0.12500D-16 the D is at index 7 and the sign at 8. A negative value puts its minus sign
    // in the fourth column and fails the blank test; a three-digit exponent has no D and fails
    // too.
    if (field.substr(0, 4) != "    " || mantissa.substr(0, 2) != "0." ||
        mantissa[7] != 'D' || (mantissa[8] != '+' && mantissa[8] != '-')) {
        return false;
    }
    for (int i : {2, 3, 4, 5, 6, 9, 10}) {
        // isdigit is undefined for negative values other than EOF, which a plain char may hold,
        // hence the cast.
        if (!std::isdigit(static_cast<unsigned char>(mantissa[static_cast<std::size_t>(i)]))) {
            return false;
        }
    }
    return true;
}

// Whether line is a report line: the argument reads back as the same field,
// and both error fields are well formed.
bool is_report_line(const std::string& line) {
    // Columns start at 2, 19 and 42, with blank gaps at 0, 17 and 34. Checking the length first
    // keeps every substr below in range and full width.
    if (line.size() != 57 || line.substr(0, 2) != "  " || line.substr(17, 2) != "  " ||
        line.substr(34, 8) != "        ") {
        return false;
    }
    const std::string argument = line.substr(2, 15);
    // strtod skips the leading blanks, and the reformatted value must match all 15 characters. A
    // field of asterisks reads as 0 and so fails.
    return format_fixed(std::strtod(argument.c_str(), nullptr)) == argument &&
           is_error_field(line.substr(19, 15)) && is_error_field(line.substr(42, 15));
}

TEST(ReportFormat, ShapeCheckersRejectMalformedLines) {
    EXPECT_TRUE(is_report_line("  -125.0000000000      0.00000D+00            0.10000D+01"));
    // Each bad line keeps the length of 57, so the field checks must reject it: first an E in
    // place of D, then an argument with only nine decimals.
    EXPECT_FALSE(is_report_line("  -125.0000000000      0.00000E+00            0.10000D+01"));
    EXPECT_FALSE(is_report_line("   -125.000000000      0.00000D+00            0.10000D+01"));
    EXPECT_TRUE(is_timestamp("September 12 2024  12:00:00.000 Noon"));
    // Both bad timestamps parse completely and fail only in the round trip, the first because
    // exact noon formats with its own suffix, the second because of the day's padding.
    EXPECT_FALSE(is_timestamp("September 12 2024  12:00:00.000 PM"));
    EXPECT_FALSE(is_timestamp("March 5 2024   9:07:03.045 AM"));
}

TEST(Timestamp, BufferIsPaddedWithBlanks) {
    char buffer[40];
    timestring(buffer, sizeof buffer);
    // The length is passed explicitly, so the string covers the whole buffer and does not depend
    // on a terminating null.
    const std::string text(buffer, sizeof buffer);
    // For an all-blank buffer this is npos, and end + 1 wraps to 0, so the checker gets an empty
    // string and the test fails rather than throws.
    const std::size_t end = text.find_last_not_of(' ');
    EXPECT_TRUE(is_timestamp(text.substr(0, end + 1))) << text;
    EXPECT_EQ(text.back(), ' ');
}

// Runs the report command and returns its standard output split at newlines, without them. status
// receives the result of pclose, or -1 with no lines if the pipe cannot be opened.
std::vector<std::string> report_lines(int& status) {
    std::vector<std::string> lines;
    FILE* pipe = popen(MORVAX7_PRB_COMMAND, "r");
    if (pipe == nullptr) {
        status = -1;
        return lines;
    }
    std::string line;
    // c is an int so that EOF stays distinct from every byte value.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += static_cast<char>(c);
        }
    }
    EXPECT_EQ(line, "") << "the report must end with a newline";
    // pclose waits for the command and returns its wait status, not the bare exit code; 0 means a
    // normal exit with code 0.
    status = pclose(pipe);
    return lines;
}

// The whole report: timestamp, title, one block per test, closing lines,
// timestamp; every report line 57 characters; no failure report.
TEST(ReportProgram, WritesTheWholeReportAndExitsZero) {
    int status = 0;
    const std::vector<std::string> lines = report_lines(status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(test_count, 37u);
    // 4 opening lines + 37 blocks of 26 + 4 closing lines + the final timestamp = 971. This must
    // be an ASSERT: front, back and the indexing below are undefined on a shorter vector.
    ASSERT_EQ(lines.size(), 971u);

    EXPECT_TRUE(is_timestamp(lines.front())) << lines.front();
    EXPECT_TRUE(is_timestamp(lines.back())) << lines.back();
    EXPECT_EQ(lines[1], " ");
    EXPECT_EQ(lines[2], "MORVAX7_PRB:");
    EXPECT_EQ(lines[3], "  Test the uncommon special function routines in MORVAX7.");

    // Index of the current block's first line, just past the timestamp, the blank line and the two
    // title lines.
    std::size_t at = 4;
    const struct {
        const char* title;
        const char* testing;
    } headers[] = {
        {"TEST01", "  Testing function ABRAM0"},
        {"TEST02", "  Testing function ABRAM1"},
        {"TEST03", "  Testing function ABRAM2"},
        {"TEST04", "  Testing function AIRY_AI_INT"},
        {"TEST05", "  Testing function AIRY_BI_INT"},
        {"TEST06", "  Testing function AIRY_GI"},
        {"TEST07", "  Testing function AIRY_HI"},
        {"TEST08", "  Testing function ARCTAN_INT"},
        {"TEST09", "  Testing function BESSEL_I0_INT"},
        {"TEST10", "  Testing function BESSEL_J0_INT"},
        {"TEST11", "  Testing function BESSEL_K0_INT"},
        {"TEST12", "  Testing function BESSEL_Y0_INT"},
        {"TEST13", "  Testing function CLAUSEN"},
        {"TEST14", "  Testing function DEBYE1"},
        {"TEST15", "  Testing function DEBYE2"},
        {"TEST16", "  Testing function DEBYE3"},
        {"TEST17", "  Testing function DEBYE4"},
        {"TEST18", "  Testing function EXP3_INT"},
        {"TEST19", "  Testing function GOODWIN"},
        {"TEST20", "  Testing function I0ML0"},
        {"TEST21", "  Testing function I1ML1"},
        {"TEST22", "  Testing function LOBACHEVSKY"},
        {"TEST23", "  Testing function STROMGEN"},
        {"TEST24", "  Testing function STRUVE_H0"},
        {"TEST25", "  Testing function STRUVE_H1"},
        {"TEST26", "  Testing function STRUVE_L0"},
        {"TEST27", "  Testing function STRUVE_L1"},
        {"TEST28", "  Testing function SYNCH1"},
        {"TEST29", "  Testing function SYNCH2"},
        {"TEST30", "  Testing function TRAN02"},
        {"TEST31", "  Testing function TRAN03"},
        {"TEST32", "  Testing function TRAN04"},
        {"TEST33", "  Testing function TRAN05"},
        {"TEST34", "  Testing function TRAN06"},
        {"TEST35", "  Testing function TRAN07"},
        {"TEST36", "  Testing function TRAN08"},
        {"TEST37", "  Testing function TRAN09"}
    };
    for (const auto& header : headers) {
        const char* title = header.title;
        EXPECT_EQ(lines[at], " ");
        EXPECT_EQ(lines[at + 1], title);
        EXPECT_EQ(lines[at + 2], header.testing);
        EXPECT_EQ(lines[at + 3], " ");
        EXPECT_EQ(lines[at + 4], "     Argument             Abs. error             Rel. error");
        EXPECT_EQ(lines[at + 5], " ");
        // Six heading lines precede the 20 table entries, which makes the block 26 lines long.
        for (std::size_t k = at + 6; k < at + 26; ++k) {
            EXPECT_EQ(lines[k].size(), 57u) << title << ": " << lines[k];
            EXPECT_TRUE(is_report_line(lines[k])) << title << ": " << lines[k];
        }
        at += 26;
    }
    EXPECT_EQ(lines[at], " ");
    EXPECT_EQ(lines[at + 1], "MORVAX7_PRB:");
    EXPECT_EQ(lines[at + 2], "  Normal end of execution.");
    EXPECT_EQ(lines[at + 3], " ");
}

}  // namespace
}  // namespace morvax7::driver
