/*
 * Turns a MethodInfo into a single JSON object on a stdio stream. write_method walks the
 * description in a fixed order, from the NaN rule through rejections and pieces to the final
 * fallback, and write_test serves the tests found at several levels. JsonWriter keeps no nesting
 * stack, just one flag saying whether the next item is the first in its container. Callers must
 * therefore pair each begin with its matching end themselves.
 */
#include "method_description.hpp"

#include <charconv>
#include <cmath>
#include <cstring>

namespace morvax7::detail {

void JsonWriter::separate(const char* key) {
    if (!first_) {
        std::fputc(',', out_);
    }
    first_ = false;
    // A null key marks an array element or the outermost value, which gets a comma where needed
    // but no name.
    if (key != nullptr) {
        std::fprintf(out_, "\"%s\":", key);
    }
}

void JsonWriter::begin_object(const char* key) {
    separate(key);
    std::fputc('{', out_);
    first_ = true;
}

void JsonWriter::end_object() {
    std::fputc('}', out_);
    // The closed container is itself an item of its parent, so whatever follows needs a comma,
    // even if the container was empty.
    first_ = false;
}

void JsonWriter::begin_array(const char* key) {
    separate(key);
    std::fputc('[', out_);
    first_ = true;
}

void JsonWriter::end_array() {
    std::fputc(']', out_);
    first_ = false;
}

void JsonWriter::field(const char* key, const char* text) {
    separate(key);
    std::fprintf(out_, "\"%s\"", text);
}

void JsonWriter::field(const char* key, double number) {
    separate(key);
    // JSON has no literal for NaN or infinity, so these go out as quoted strings and a reader must
    // accept either type here.
    if (std::isnan(number)) {
        std::fputs("\"nan\"", out_);
    } else if (std::isinf(number)) {
        std::fputs(number > 0.0 ? "\"inf\"" : "\"-inf\"", out_);
    } else {
        // The shortest form of a double takes at most 24 characters, as in
        // -2.2250738585072014e-308, so 32 suffice. to_chars adds no terminator, hence the write by
        // length.
        char text[32];
        const auto end = std::to_chars(text, text + sizeof(text), number).ptr;
        std::fwrite(text, 1, static_cast<std::size_t>(end - text), out_);
    }
}

void JsonWriter::field(const char* key, std::int32_t number) {
    separate(key);
    std::fprintf(out_, "%d", static_cast<int>(number));
}

void JsonWriter::field(const char* key, bool flag) {
    separate(key);
    std::fputs(flag ? "true" : "false", out_);
}

void JsonWriter::value(double number) { field(nullptr, number); }

namespace {

void write_test(JsonWriter& out, const char* key, const TestInfo& t) {
    out.begin_object(key);
    if (t.variable != nullptr) {
        out.field("of", t.variable);
    }
    out.field("op", t.op);
    out.field("at", t.at);
    out.field("or_nan", t.or_nan);
    out.end_object();
}

const char* severity_text(morvax7_severity s) { return s == MORVAX7_FATAL ? "fatal" : "warning"; }

}  // namespace

void write_method(JsonWriter& out, const MethodInfo& m) {
    out.begin_object();
    out.field("function", m.function);
    out.field("report_name", m.report_name);
    out.field("symmetry", m.symmetry);
    if (m.reduction != nullptr) {
        out.field("reduction", m.reduction);
    }
    // nan_returned wins over nan_first, since the result is then the argument and not a fixed
    // nan_value. With neither set, the key is left out.
    if (m.nan_returned) {
        out.field("nan_first", "argument");
    } else if (m.nan_first) {
        out.field("nan_first", m.nan_value);
    }
    if (m.first_test.op != nullptr) {
        write_test(out, "tested_first", m.first_test);
    }
    out.begin_array("rejections");
    for (std::int32_t i = 0; i < m.rejection_count; ++i) {
        const RejectionInfo& r = m.rejections[i];
        out.begin_object();
        write_test(out, "when", r.when);
        out.field("severity", severity_text(r.severity));
        out.field("reason", r.reason);
        out.field("value", r.value);
        out.end_object();
    }
    out.end_array();
    out.begin_array("pieces");
    for (std::int32_t i = 0; i < m.piece_count; ++i) {
        const PieceInfo& p = m.pieces[i];
        out.begin_object();
        out.field("name", p.name);
        write_test(out, "bound", p.bound);
        out.begin_array("series");
        for (std::int32_t k = 0; k < p.series_count; ++k) {
            out.begin_object();
            out.field("terms", p.series[k].terms);
            out.field("coefficients", p.series[k].coefficients);
            out.end_object();
        }
        out.end_array();
        out.begin_object("array_split");
        out.field("classes", p.classes);
        out.field("by", p.split_by);
        out.begin_array("at");
        // With split_points 0 the array is written as [] and split_at is not read.
        for (std::int32_t k = 0; k < p.split_points; ++k) {
            out.value(p.split_at[k]);
        }
        out.end_array();
        out.end_object();
        out.end_object();
    }
    out.end_array();
    out.begin_object("otherwise");
    out.field("kind", m.otherwise_kind);
    if (m.otherwise_reason != nullptr) {
        out.field("severity", severity_text(m.otherwise_severity));
        out.field("reason", m.otherwise_reason);
    } else {
        out.field("name", m.otherwise_name);
    }
    // The value follows kind "value" or any fallback with a reason; kind "range" without a reason
    // yields just kind and name.
    if (std::strcmp(m.otherwise_kind, "value") == 0 || m.otherwise_reason != nullptr) {
        out.field("value", m.otherwise_value);
    }
    out.end_object();
    out.end_object();
}

}  // namespace morvax7::detail
