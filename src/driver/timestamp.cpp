/*
 * Turns the wall clock into one printed line. timestamp has timestring fill a fixed, blank-padded
 * field, whose text comes from local_time_now by way of format_timestring, then trims the padding.
 * The formatter depends on its argument alone, so a given LocalTime always yields the same text.
 */
#include "timestamp.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace morvax7::driver {

std::string format_timestring(const LocalTime& time) {
    static constexpr const char* month[12] = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};

    const char* suffix = "AM";
    int hour = time.hour;
    if (time.hour == 12) {
        // Milliseconds are not tested: 12:00:00.500 is still "Noon", 12:00:01 is "PM".
        suffix = (time.minute == 0 && time.second == 0) ? "Noon" : "PM";
    } else if (time.hour > 12) {
        suffix = "PM";
        hour = time.hour - 12;
    }

    // A month outside 1 to 12 prints as an empty name instead of indexing past the array.
    const char* name = (time.month >= 1 && time.month <= 12) ? month[time.month - 1] : "";
    char text[96];
    std::snprintf(text, sizeof text, "%s %2d %4d  %2d:%02d:%02d.%03d %s", name, time.day,
                  time.year, hour, time.minute, time.second, time.millisecond, suffix);
    return text;
}

LocalTime local_time_now() {
    using namespace std::chrono;
    // Seconds and milliseconds both derive from this single reading, so they describe the same
    // instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm broken_down{};
    localtime_r(&seconds, &broken_down);
    // The remainder is negative before the clock's epoch, hence the shift: -1 becomes 999.
    return LocalTime{broken_down.tm_year + 1900, broken_down.tm_mon + 1, broken_down.tm_mday,
                     broken_down.tm_hour,        broken_down.tm_min,     broken_down.tm_sec,
                     static_cast<int>(millis < 0 ? millis + 1000 : millis)};
}

void timestring(char* buffer, std::size_t length) {
    const std::string text = format_timestring(local_time_now());
    for (std::size_t i = 0; i < length; ++i) {
        buffer[i] = i < text.size() ? text[i] : ' ';
    }
}

void timestamp() {
    constexpr std::size_t length = 40;
    char buffer[length];
    timestring(buffer, length);
    std::size_t used = length;
    while (used > 0 && buffer[used - 1] == ' ') {
        --used;
    }
    // The precision bounds the read, since the buffer has no terminator.
    std::printf("%.*s\n", static_cast<int>(used), buffer);
}

}  // namespace morvax7::driver
