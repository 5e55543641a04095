#ifndef MORVAX7_METHOD_DESCRIPTION_HPP
#define MORVAX7_METHOD_DESCRIPTION_HPP

#include <cstdint>
#include <cstdio>

#include "morvax7/failure.h"
#include "morvax7/function_list.h"

namespace morvax7::detail {

// A small writer of JSON to a stdio stream, for the methods' descriptions:
// keys and strings as given (they hold no character that needs escaping),
// numbers in their shortest round-trip form, a non-finite one as the string
// "nan", "inf" or "-inf".
class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}

    void begin_object(const char* key = nullptr);
    void end_object();
    void begin_array(const char* key = nullptr);
    void end_array();
    void field(const char* key, const char* text);
    void field(const char* key, double number);
    void field(const char* key, std::int32_t number);
    void field(const char* key, bool flag);
    void value(double number);

private:
    void separate(const char* key);
    std::FILE* out_;
    bool first_ = true;
};

// A method's description, as constant data (made from the method object in
// method-inl.h, so that it cannot differ from what the function does).
struct TestInfo {
    const char* op;        // v op at
    double at;
    bool or_nan;           // a NaN passes the test too
    const char* variable;  // tested in place of v (null: v itself)
};
struct SeriesInfo {
    std::int32_t terms;         // summed
    std::int32_t coefficients;  // held
};
struct PieceInfo {
    const char* name;
    TestInfo bound;
    const SeriesInfo* series;
    std::int32_t series_count;
    std::int32_t classes;  // of the array kernel
    const char* split_by;  // "none", "recurrence", "points" or "scalar" (no class)
    const double* split_at;
    std::int32_t split_points;
};
struct RejectionInfo {
    TestInfo when;
    morvax7_severity severity;
    const char* reason;
    double value;
};
struct MethodInfo {
    const char* function;
    const char* report_name;
    const char* symmetry;  // "none", "odd" or "even"
    bool nan_first;        // a NaN returns nan_value before any other test
    double nan_value;
    const RejectionInfo* rejections;
    std::int32_t rejection_count;
    const PieceInfo* pieces;
    std::int32_t piece_count;
    // Beyond the last piece: "range" (of that name, a class of the array
    // kernel), "scalar" (scalar code of that name), "value" (that name and
    // value), "rejection" (that reason, severity and value) or "nothing"
    // (the rejections leave no argument there).
    const char* otherwise_kind;
    const char* otherwise_name;
    const char* otherwise_reason;
    morvax7_severity otherwise_severity;
    double otherwise_value;
    // How x is reduced to the v that the pieces test (null: it is not).
    const char* reduction;
    // The index of the piece the function takes at x, as its scalar form
    // decides; piece_count beyond the last, -1 for a NaN or rejected x.
    int (*piece_of)(double x);
    bool nan_returned;  // a NaN (nan_first) is returned as it is
    // The test the scalar function makes first, beyond which it skips the
    // rejections and pieces that cannot hold (op null: none).
    TestInfo first_test;
};

// Writes m as one JSON object.
void write_method(JsonWriter& out, const MethodInfo& m);

// The description of each function's method (method-inl.h).
#define MORVAX7_DECLARE_DESCRIPTION(name) const MethodInfo* describe_##name();
MORVAX7_FUNCTIONS(MORVAX7_DECLARE_DESCRIPTION)
#undef MORVAX7_DECLARE_DESCRIPTION

// The description of each precise function (src/precise/forms.hpp).
#define MORVAX7_DECLARE_PRECISE_DESCRIPTION(name) const MethodInfo* describe_precise_##name();
MORVAX7_PRECISE_FUNCTIONS(MORVAX7_DECLARE_PRECISE_DESCRIPTION)
#undef MORVAX7_DECLARE_PRECISE_DESCRIPTION

}  // namespace morvax7::detail

#endif  // MORVAX7_METHOD_DESCRIPTION_HPP
