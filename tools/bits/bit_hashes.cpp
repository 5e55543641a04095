// Hashes of every function's result bits, scalar and array form, on a fixed
// set of arguments, with the failure reports each function makes there: the
// check that a change of the code leaves every bit as it was. Build it
// against two trees and compare the outputs (tools/bits/compare).
//
//     g++ -O2 -std=c++17 -I include tools/bits/bit_hashes.cpp build/libmorvax7.a -lhwy
//     ./a.out [--precise] [DATA_DIR]
//
// With --precise it hashes the precise functions (morvax7::precise) instead,
// on the same arguments and also every argument of tests/data/precise/NAME.csv
// (the worst points of the search) with its neighbours.
//
// Per function: 400,000 random bit patterns (every exponent, both signs,
// NaNs included), 100,000 points uniform on each of [-5, 5], [-50, 50] and
// [-1000, 1000], 150,000 log-spread over 1e-320 .. 1e308 of either sign,
// every argument of tests/data/NAME.csv (the accuracy data, which holds each
// range end approached from both sides) with its 8 neighbours on either side,
// the integers and halves of [-64, 64] with their neighbours, and the special
// values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "morvax7/failure.h"
#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#if __has_include("morvax7/precise.hpp")  // an older tree has no precise tier
#include "morvax7/precise.hpp"
#endif

namespace {

struct Hash {
    std::uint64_t h = 1469598103934665603ULL;
    void add(std::uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xff;
            h *= 1099511628211ULL;
        }
    }
    void add(double d) {
        std::uint64_t v;
        std::memcpy(&v, &d, sizeof v);
        add(v);
    }
};

Hash* reports = nullptr;

void record(const morvax7_failure* f, void*) {
    for (const char* p = f->function; *p; ++p) reports->add(static_cast<std::uint64_t>(*p));
    for (const char* p = f->reason; *p; ++p) reports->add(static_cast<std::uint64_t>(*p));
    reports->add(static_cast<std::uint64_t>(f->severity));
    reports->add(f->argument);
}

void neighbours(std::vector<double>& xs, double x, int k) {
    double lo = x, hi = x;
    xs.push_back(x);
    for (int i = 0; i < k; ++i) {
        lo = std::nextafter(lo, -std::numeric_limits<double>::infinity());
        hi = std::nextafter(hi, std::numeric_limits<double>::infinity());
        xs.push_back(lo);
        xs.push_back(hi);
    }
}

// Every argument of a data file (its first column; the first line, comment
// lines and the column names skipped) with its 8 neighbours on either side.
void data_arguments(std::vector<double>& xs, const std::string& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.rfind('#', 0) == 0 || line.rfind("x,", 0) == 0) continue;
        neighbours(xs, std::strtod(line.c_str(), nullptr), 8);
    }
}

std::vector<double> arguments(const std::string& name, const char* data_dir, bool precise) {
    std::vector<double> xs;
    std::mt19937_64 g(0x6d6f7276617837ULL);
    for (int i = 0; i < 400000; ++i) {
        std::uint64_t b = g();
        double d;
        std::memcpy(&d, &b, sizeof d);
        xs.push_back(d);
    }
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (int i = 0; i < 100000; ++i) xs.push_back(5.0 * u(g));
    for (int i = 0; i < 100000; ++i) xs.push_back(50.0 * u(g));
    for (int i = 0; i < 100000; ++i) xs.push_back(1000.0 * u(g));
    for (int i = 0; i < 150000; ++i) {
        const double e = -320.0 + 628.0 * (0.5 * (u(g) + 1.0));
        xs.push_back((i % 2 ? -1.0 : 1.0) * std::pow(10.0, e));
    }
    data_arguments(xs, std::string(data_dir) + "/" + name + ".csv");
    if (precise) data_arguments(xs, std::string(data_dir) + "/precise/" + name + ".csv");
    for (int i = -128; i <= 128; ++i) neighbours(xs, 0.5 * i, 4);
    const double specials[] = {0.0, -0.0, std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               std::numeric_limits<double>::denorm_min(),
                               -std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               -std::numeric_limits<double>::min(),
                               std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::max()};
    for (double s : specials) neighbours(xs, s, 4);
    return xs;
}

template <class Scalar, class Array>
void hash_function(const char* name, Scalar scalar, Array array, const char* data_dir,
                   bool precise) {
    const std::vector<double> xs = arguments(name, data_dir, precise);
    Hash hs, ha, rs, ra;
    reports = &rs;
    for (double x : xs) hs.add(scalar(x));
    std::vector<double> y(xs.size());
    reports = &ra;
    // Array calls of every length from 1 to 37 in turn, so that chunk ends
    // and vector tails fall everywhere.
    for (std::size_t i = 0, len = 1; i < xs.size(); i += len, len = len % 37 + 1) {
        const std::size_t n = std::min(len, xs.size() - i);
        array(xs.data() + i, y.data() + i, n);
    }
    for (double v : y) ha.add(v);
    std::printf("%-14s %zu args  scalar %016llx  array %016llx  reports %016llx %s\n", name,
                xs.size(), static_cast<unsigned long long>(hs.h),
                static_cast<unsigned long long>(ha.h), static_cast<unsigned long long>(rs.h),
                hs.h == ha.h && rs.h == ra.h ? "" : "ARRAY DIFFERS FROM SCALAR");
}

}  // namespace

int main(int argc, char** argv) {
    const bool precise = argc > 1 && std::string(argv[1]) == "--precise";
    const char* data_dir = argc > 1 + precise ? argv[1 + precise] : "tests/data";
    morvax7_set_default_handler(morvax7_handler{record, nullptr});
#define MORVAX7_HASH(space, name)                                                      \
    hash_function(                                                                     \
        #name, [](double x) { return space::name(x); },                               \
        [](const double* x, double* y, std::size_t n) { space::name(x, y, n); }, data_dir, \
        precise);
#define MORVAX7_HASH_STANDARD(name) MORVAX7_HASH(morvax7, name)
#define MORVAX7_HASH_PRECISE(name) MORVAX7_HASH(morvax7::precise, name)
    if (precise) {
#ifdef MORVAX7_PRECISE_FUNCTIONS
        MORVAX7_PRECISE_FUNCTIONS(MORVAX7_HASH_PRECISE)
#endif
    } else {
        MORVAX7_FUNCTIONS(MORVAX7_HASH_STANDARD)
    }
#undef MORVAX7_HASH_PRECISE
#undef MORVAX7_HASH_STANDARD
#undef MORVAX7_HASH
    return 0;
}
