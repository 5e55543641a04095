#ifndef MORVAX7_TESTS_ACCURACY_DATA_HPP
#define MORVAX7_TESTS_ACCURACY_DATA_HPP

// The accuracy data of the functions: tests/data/NAME.csv, written by
// tools/accuracy/generate.py, one argument per line with its true value, the
// range of the function's method it falls in, and the scale errors are
// measured against where that is not the value's magnitude.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace morvax7::testing_support {

struct Point {
    double x;
    long double value;
    std::string range;
    long double scale;  // the magnitude errors are measured against
};

inline std::string data_path(const std::string& name) {
    return std::string(MORVAX7_DATA_DIR) + "/" + name + ".csv";
}

inline std::vector<Point> read_points(const std::string& name) {
    std::ifstream in(data_path(name));
    std::vector<Point> points;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        std::stringstream fields(line);
        std::string x, value, range, scale;
        std::getline(fields, x, ',');
        std::getline(fields, value, ',');
        std::getline(fields, range, ',');
        std::getline(fields, scale, ',');
        const long double v = std::strtold(value.c_str(), nullptr);
        points.push_back({std::strtod(x.c_str(), nullptr), v, range,
                          scale.empty() ? std::fabs(v) : std::strtold(scale.c_str(), nullptr)});
    }
    return points;
}

}  // namespace morvax7::testing_support

#endif  // MORVAX7_TESTS_ACCURACY_DATA_HPP
