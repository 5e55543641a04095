#ifndef MORVAX7_DRIVER_TIMESTAMP_HPP
#define MORVAX7_DRIVER_TIMESTAMP_HPP

#include <cstddef>
#include <string>

namespace morvax7::driver {

// A local date and time, as read from the wall clock.
struct LocalTime {
    int year;
    int month;   // 1 to 12
    int day;     // 1 to 31
    int hour;    // 0 to 23
    int minute;
    int second;
    int millisecond;  // 0 to 999
};

// The timestamp text, e.g. "March  5 2024   9:07:03.045 AM": month name, day
// (2 characters), year (4), hour on the 12-hour clock (2; hour 0 stays 0),
// minutes, seconds and milliseconds zero-padded, then "AM", "Noon" (12:00:00
// exactly) or "PM". At most 36 characters.
std::string format_timestring(const LocalTime& time);

// The current local date and time, to the millisecond.
LocalTime local_time_now();

// Fills buffer[0..length) with the current timestamp text, padded with blanks
// (cut at length if it does not fit); no terminator is written.
void timestring(char* buffer, std::size_t length);

// Writes the current timestamp as one line on standard output.
void timestamp();

}  // namespace morvax7::driver

#endif  // MORVAX7_DRIVER_TIMESTAMP_HPP
