// The extension module morvax7._ufuncs: every function of the library as a
// NumPy ufunc, the failure control that morvax7.errstate sets, and the
// reference tables.
//
// Each ufunc has two loops: float64, calling the library's array form, so
// that the results are the C++ function's bits; and float32, widening the
// argument to double (exactly) and rounding the double result once. A NaN
// argument gives that NaN back without reaching the function: NumPy users
// take NaN for missing data, whereas several of the C++ functions give a
// number (and some a report) for it. A rejected argument gives NaN or an
// infinity, as rejected_values.py says per function and reason (scipy.special
// users test results with numpy.isfinite), unless the caller asks for the
// C++ fixed value.
//
// Failures: NumPy releases the GIL around the loops, so they must not call
// Python. Each ufunc call is wrapped instead (its vectorcall entry point is
// replaced by call_ufunc): the wrapper reads the caller's errstate, installs
// a thread handler of the C++ library that counts the rejected arguments of
// the call per reason (and keeps the text of their reports, for "print"),
// runs NumPy's own call, and turns the counts into one warning per reason or
// one exception once NumPy has taken the GIL back.
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "morvax7_ufunc_data.h"

namespace {

struct Function {
    const char* name;
    double (*scalar)(double);
    void (*array)(const double*, double*, std::size_t);
    void (*values)(std::int32_t&, double&, double&);
};

// Each list of functions of the library, as one module's ufuncs: the
// standard tier (morvax7) and the precise tier (morvax7.precise), which
// shares the standard functions' reference tables.
#define MORVAX7_FUNCTION_ENTRY(tier, name)                                                    \
    Function{#name, tier::name,                                                               \
             static_cast<void (*)(const double*, double*, std::size_t)>(tier::name),          \
             morvax7::name##_values},
#define MORVAX7_STANDARD_ENTRY(name) MORVAX7_FUNCTION_ENTRY(morvax7, name)
#define MORVAX7_PRECISE_ENTRY(name) MORVAX7_FUNCTION_ENTRY(morvax7::precise, name)
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_STANDARD_ENTRY)};
const Function precise_functions[] = {MORVAX7_PRECISE_FUNCTIONS(MORVAX7_PRECISE_ENTRY)};
#undef MORVAX7_PRECISE_ENTRY
#undef MORVAX7_STANDARD_ENTRY
#undef MORVAX7_FUNCTION_ENTRY
constexpr std::size_t function_count = sizeof functions / sizeof functions[0];

// A ufunc's loop data: its function and the values its rejections give.
struct Ufunc {
    const Function* function;
    std::vector<const RejectedValue*> rejected;
    void* data[2];  // the loop data of each loop: this
};

// ---------------------------------------------------------------------------
// Failure control
// ---------------------------------------------------------------------------

// The actions of morvax7.errstate, in the order of their names.
enum class Action { ignore, warn, raise, print };
const char* const action_names[] = {"ignore", "warn", "raise", "print"};

// The two categories are the library's two severities.
const char* const category_names[] = {"fatal", "warning"};
static_assert(MORVAX7_FATAL == 0 && MORVAX7_WARNING == 1, "categories index by severity");

// The rejections of one call for one reason.
struct Reason {
    const char* line;  // the library's reason line, as reported (a static string)
    morvax7_severity severity;
    Given given;
    std::size_t count;
    double argument;   // the first rejected argument
};

// One ufunc call: the settings in force and what its loops rejected.
struct Call {
    const Ufunc* ufunc = nullptr;
    Action action[2] = {Action::warn, Action::warn};
    bool fixed_values = false;  // give the C++ fixed values
    std::vector<Reason> reasons;  // in the order first met
    std::size_t failures = 0;
    std::string printed;        // the reports, for "print"
    bool out_of_memory = false; // for them, or for the reasons
    bool single = false;        // the float32 loop ran: the values given are rounded to float
};

// The call in progress on this thread, for the loops to fill.
thread_local Call* current_call = nullptr;

// The rejected arguments of one block of a loop, in index order (the order
// in which the array form reports them), with the value kind each gets.
constexpr std::size_t block_size = 4096;
struct Block {
    std::size_t count = 0;
    std::uint64_t argument[block_size];
    Given given[block_size];
};

std::uint64_t bits(double x) {
    std::uint64_t b;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The value a rejected argument gets in place of the fixed value.
double given_value(Given given, double fixed) {
    return given == Given::overflow ? std::copysign(HUGE_VAL, fixed)
                                    : std::numeric_limits<double>::quiet_NaN();
}

// A reason line without its leading blanks.
const char* trimmed(const char* line) {
    while (*line == ' ') {
        ++line;
    }
    return line;
}

// The thread's loop workspace: kept off the stack, which a caller's thread
// may have little of.
struct Workspace {
    Block rejected;
    double x[block_size];  // a block's arguments other than NaN
    double y[block_size];  // and their results
};
thread_local Workspace workspace;

// The calling thread's workspace. Not inlined: GCC computes the address of
// a shared object's thread_local anew at each use, in the loops too.
__attribute__((noinline)) Workspace& thread_workspace() {
    return workspace;
}

// Counts a rejected argument of a call and keeps what its report needs.
void count(Call& call, const morvax7_failure& f) {
    ++call.failures;
    auto r = std::find_if(call.reasons.begin(), call.reasons.end(),
                          [&](const Reason& known) { return known.line == f.reason; });
    if (r == call.reasons.end()) {
        // Reasons missing from the table give NaN: the tests check there are none.
        Given given = Given::nan;
        for (const RejectedValue* v : call.ufunc->rejected) {
            if (std::strcmp(v->reason, trimmed(f.reason)) == 0) {
                given = v->given;
            }
        }
        call.reasons.push_back(Reason{f.reason, f.severity, given, 0, f.argument});
        r = call.reasons.end() - 1;
    }
    ++r->count;
    Block& block = thread_workspace().rejected;
    if (block.count < block_size) {  // one report per argument at most
        block.argument[block.count] = bits(f.argument);
        block.given[block.count] = r->given;
        ++block.count;
    }
    if (call.action[f.severity] == Action::print) {
        // The library's own report text, written to sys.stdout after the call.
        const int length = morvax7_format_failure(&f, nullptr, 0);
        if (length > 0) {
            const std::size_t at = call.printed.size();
            call.printed.resize(at + static_cast<std::size_t>(length) + 1);
            morvax7_format_failure(&f, &call.printed[at], static_cast<std::size_t>(length) + 1);
            call.printed.resize(at + static_cast<std::size_t>(length));
        }
    }
}

// The thread handler installed for a call; runs inside the loops, so it
// calls no Python, and throws nothing through the library.
void collect(const morvax7_failure* failure, void* context) noexcept {
    Call& call = *static_cast<Call*>(context);
    try {
        count(call, *failure);
    } catch (const std::bad_alloc&) {
        call.out_of_memory = true;
    }
}

PyObject* errstate_var = nullptr;       // contextvars.ContextVar of the settings
PyObject* warning_class = nullptr;      // morvax7.SpecialFunctionWarning
PyObject* error_class = nullptr;        // morvax7.SpecialFunctionError
PyObject* warn_function = nullptr;      // warnings.warn
vectorcallfunc numpy_call = nullptr;    // NumPy's own call of a ufunc

// The caller's settings, from the context variable that morvax7.errstate
// sets (its values are checked there): (fatal, warning, fixed_values).
bool read_settings(Call& call) {
    PyObject* state = nullptr;
    if (PyContextVar_Get(errstate_var, nullptr, &state) < 0) {
        return false;
    }
    bool ok = PyTuple_Check(state) && PyTuple_GET_SIZE(state) == 3 &&
              PyBool_Check(PyTuple_GET_ITEM(state, 2));
    for (Py_ssize_t c = 0; ok && c < 2; ++c) {
        PyObject* name = PyTuple_GET_ITEM(state, c);
        ok = false;
        for (std::size_t a = 0; a < 4 && PyUnicode_Check(name); ++a) {
            if (PyUnicode_CompareWithASCIIString(name, action_names[a]) == 0) {
                call.action[c] = static_cast<Action>(a);
                ok = true;
            }
        }
    }
    if (ok) {
        call.fixed_values = PyTuple_GET_ITEM(state, 2) == Py_True;
    }
    Py_DECREF(state);
    if (!ok) {
        PyErr_SetString(PyExc_RuntimeError, "morvax7: the error state is corrupt");
    }
    return ok;
}

// The warning or exception for one reason of one call, with its details as
// attributes; the message of a warning is fixed per function and reason,
// so that Python shows it once per place.
PyObject* rejection(PyObject* cls, const Call& call, const Reason& r, PyObject* message) {
    const Function& fn = *call.ufunc->function;
    double result = 0.0;
    {
        // The value given for the first rejected argument: the fixed value,
        // recomputed quietly (it does not depend on the handler).
        morvax7::ScopedFailureHandler quiet(morvax7_ignore_failure);
        result = fn.scalar(r.argument);
    }
    if (!call.fixed_values) {
        result = given_value(r.given, result);
    }
    if (call.single) {
        result = static_cast<float>(result);
    }
    const char* const names[] = {"function", "category", "reason", "count", "argument", "result"};
    PyObject* const details[] = {
        PyUnicode_FromString(fn.name), PyUnicode_FromString(category_names[r.severity]),
        PyUnicode_FromString(trimmed(r.line)), PyLong_FromSize_t(r.count),
        PyFloat_FromDouble(r.argument), PyFloat_FromDouble(result),
    };
    PyObject* instance = nullptr;
    if (message != nullptr && std::all_of(std::begin(details), std::end(details),
                                          [](PyObject* d) { return d != nullptr; })) {
        instance = PyObject_CallOneArg(cls, message);
        for (std::size_t i = 0; instance != nullptr && i < std::size(names); ++i) {
            if (PyObject_SetAttrString(instance, names[i], details[i]) < 0) {
                Py_CLEAR(instance);
            }
        }
    }
    Py_XDECREF(message);
    for (PyObject* d : details) {
        Py_XDECREF(d);
    }
    return instance;
}

// Writes the reports kept for "print" through sys.stdout, where Python's
// own output goes (redirect_stdout, notebooks).
bool print_reports(const Call& call) {
    if (call.printed.empty()) {
        return true;
    }
    PyObject* out = PySys_GetObject("stdout");  // borrowed; None or absent without a console
    if (out == nullptr || out == Py_None) {
        return true;
    }
    PyObject* done = PyObject_CallMethod(out, "write", "s#", call.printed.data(),
                                         static_cast<Py_ssize_t>(call.printed.size()));
    Py_XDECREF(done);
    return done != nullptr;
}

// Reports the rejections of a finished call as its settings say: one
// warning per reason whose category warns, then one exception naming each
// reason whose category raises, with its count. False with a Python error
// set if the call must fail.
bool report(const Call& call) {
    if (call.out_of_memory) {
        PyErr_NoMemory();
        return false;
    }
    if (!print_reports(call)) {
        return false;
    }
    const char* const name = call.ufunc->function->name;
    for (const Reason& r : call.reasons) {
        if (call.action[r.severity] != Action::warn) {
            continue;
        }
        PyObject* w = rejection(warning_class, call, r,
                                PyUnicode_FromFormat("%s: arguments rejected: %s", name,
                                                     trimmed(r.line)));
        PyObject* done = w == nullptr ? nullptr : PyObject_CallOneArg(warn_function, w);
        Py_XDECREF(w);
        Py_XDECREF(done);
        if (done == nullptr) {
            return false;  // warnings turned into errors end the call
        }
    }
    PyObject* message = nullptr;
    const Reason* first = nullptr;
    for (const Reason& r : call.reasons) {
        if (call.action[r.severity] != Action::raise) {
            continue;
        }
        PyObject* argument = PyFloat_FromDouble(r.argument);
        PyObject* part = argument == nullptr
            ? nullptr
            : PyUnicode_FromFormat("%s%zu argument%s rejected (%s), first x = %R",
                                   first == nullptr ? "" : "; ", r.count,
                                   r.count == 1 ? "" : "s", trimmed(r.line), argument);
        Py_XDECREF(argument);
        if (first == nullptr) {
            first = &r;
            message = PyUnicode_FromFormat("%s: ", name);
        }
        PyUnicode_AppendAndDel(&message, part);
        if (message == nullptr) {
            return false;
        }
    }
    if (first == nullptr) {
        return true;
    }
    PyObject* e = rejection(error_class, call, *first, message);
    if (e != nullptr) {
        PyErr_SetObject(error_class, e);
        Py_DECREF(e);
    }
    return false;
}

// A ufunc's call: NumPy's own, with this call's failures collected on the
// calling thread (where NumPy runs the loops) and reported afterwards.
PyObject* call_ufunc(PyObject* ufunc, PyObject* const* args, std::size_t nargsf,
                     PyObject* kwnames) {
    Call call;
    call.ufunc = static_cast<const Ufunc*>(reinterpret_cast<PyUFuncObject*>(ufunc)->data[0]);
    if (!read_settings(call)) {
        return nullptr;
    }
    PyObject* result = nullptr;
    {
        morvax7::ScopedFailureHandler guard(collect, &call);
        Call* const outer = current_call;  // a nested call (xarray's) has its own
        current_call = &call;
        result = numpy_call(ufunc, args, nargsf, kwnames);
        current_call = outer;
    }
    if (result != nullptr && !report(call)) {
        Py_CLEAR(result);
    }
    return result;
}

// ---------------------------------------------------------------------------
// The loops
// ---------------------------------------------------------------------------

// The values of the rejected arguments among x[0..m), in the results
// y[0..m) of the array form, which hold the fixed values: NaN or an
// infinity, or the fixed value itself, which for a float result is rounded
// here without raising a floating-point flag (beyond float's range it is the
// whole answer, not an overflow NumPy should warn of).
template <typename T>
void put_rejected_values(const Call& call, const Block& rejected, const double* x, double* y,
                         std::size_t m) {
    for (std::size_t k = 0, r = 0; r < rejected.count && k < m; ++k) {
        if (bits(x[k]) != rejected.argument[r]) {
            continue;
        }
        if (!call.fixed_values) {
            y[k] = given_value(rejected.given[r], y[k]);
        } else if (std::is_same_v<T, float>) {
            std::fexcept_t flags;
            std::fegetexceptflag(&flags, FE_ALL_EXCEPT);
            volatile double wide = y[k];
            volatile float narrow = static_cast<float>(wide);
            y[k] = narrow;
            std::fesetexceptflag(&flags, FE_ALL_EXCEPT);
        }
        ++r;
    }
}

// y = f(x) for the m <= block_size contiguous doubles of a block without
// NaN, y not overlapping x: the array form where they are.
void evaluate_direct(const Call& call, const Block& rejected, const double* x, double* y,
                     std::size_t m) {
    call.ufunc->function->array(x, y, m);
    put_rejected_values<double>(call, rejected, x, y, m);
}

// The same for m arguments and results of type T spaced by the given steps
// in bytes (out may be in), through the workspace: one array call for the
// block's arguments other than NaN, gathered, whose results are then put
// back in place between the NaNs.
template <typename T>
void evaluate_buffered(const Call& call, Workspace& w, const char* in, npy_intp in_step,
                       char* out, npy_intp out_step, std::size_t m) {
    std::size_t count = 0;
    const char* x = in;
    for (std::size_t k = 0; k < m; ++k, x += in_step) {
        T value;
        std::memcpy(&value, x, sizeof value);
        w.x[count] = value;
        count += !std::isnan(value);
    }
    call.ufunc->function->array(w.x, w.y, count);
    put_rejected_values<T>(call, w.rejected, w.x, w.y, count);
    for (std::size_t k = 0, j = 0; k < m; ++k, in += in_step, out += out_step) {
        T value;
        std::memcpy(&value, in, sizeof value);
        if (!std::isnan(value)) {
            value = static_cast<T>(w.y[j++]);
        }
        std::memcpy(out, &value, sizeof value);
    }
}

bool disjoint(const double* x, const double* y, std::size_t m) {
    return x + m <= y || y + m <= x;
}

// One call of the ufunc loop for type T within the call `call`, by blocks:
// contiguous doubles without NaN are evaluated where they are, anything
// else through the workspace.
template <typename T>
void run(Call& call, char** args, const npy_intp* dimensions, const npy_intp* steps) {
    const auto n = static_cast<std::size_t>(dimensions[0]);
    const std::size_t failures = call.failures;
    if (std::is_same_v<T, float>) {
        call.single = true;
    }
    const bool contiguous = std::is_same_v<T, double> && steps[0] == sizeof(double) &&
                            steps[1] == sizeof(double);
    Workspace& w = thread_workspace();
    const char* in = args[0];
    char* out = args[1];
    for (std::size_t start = 0; start < n; start += block_size) {
        const std::size_t m = std::min(block_size, n - start);
        w.rejected.count = 0;
        const auto* x = reinterpret_cast<const double*>(in);
        auto* y = reinterpret_cast<double*>(out);
        if (contiguous && disjoint(x, y, m) && std::none_of(x, x + m, [](double v) {
                return std::isnan(v);
            })) {
            evaluate_direct(call, w.rejected, x, y, m);
        } else {
            evaluate_buffered<T>(call, w, in, steps[0], out, steps[1], m);
        }
        in += static_cast<npy_intp>(m) * steps[0];
        out += static_cast<npy_intp>(m) * steps[1];
    }
    // The value given for a rejected argument is the whole answer: an
    // invalid operation on the way to the rejection (struve_l0 of an
    // infinity forms inf - inf) must not make NumPy warn as well. Accepted
    // arguments raise no invalid flag.
    if (call.failures != failures && std::fetestexcept(FE_INVALID)) {
        std::feclearexcept(FE_INVALID);
    }
}

// The ufunc loop for type T. Within a call through call_ufunc it adds to
// that call; otherwise NumPy runs it for ufunc.at, one element at a time,
// which has no call of its own: it then reads the errstate and reports
// itself, taking the GIL for that. NumPy's ufunc.at passes no exception out
// of a loop, so there "raise" warns, and an error the warning becomes is
// shown as unraisable.
template <typename T>
void loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    if (current_call != nullptr) {
        run<T>(*current_call, args, dimensions, steps);
        return;
    }
    const PyGILState_STATE gil = PyGILState_Ensure();
    Call call;
    call.ufunc = static_cast<const Ufunc*>(data);
    if (read_settings(call)) {
        for (Action& a : call.action) {
            a = a == Action::raise ? Action::warn : a;
        }
        const morvax7::ScopedFailureHandler guard(collect, &call);
        current_call = &call;
        run<T>(call, args, dimensions, steps);
        current_call = nullptr;
    }  // the handler is the caller's again while the report runs Python
    if (PyErr_Occurred() || !report(call)) {
        PyErr_WriteUnraisable(nullptr);
    }
    PyGILState_Release(gil);
}

PyUFuncGenericFunction loops[] = {loop<float>, loop<double>};
char types[] = {NPY_FLOAT, NPY_FLOAT, NPY_DOUBLE, NPY_DOUBLE};

// ---------------------------------------------------------------------------
// The module
// ---------------------------------------------------------------------------

// reference_table(i) -> (x, fx): the reference table of the function
// numbered i in morvax7.functions (the package resolves names).
PyObject* reference_table(PyObject*, PyObject* arg) {
    const Py_ssize_t i = PyLong_AsSsize_t(arg);
    if (i == -1 && PyErr_Occurred()) {
        return nullptr;
    }
    if (i < 0 || static_cast<std::size_t>(i) >= function_count) {
        PyErr_SetString(PyExc_IndexError, "no function of that number");
        return nullptr;
    }
    std::vector<double> xs;
    std::vector<double> fxs;
    std::int32_t cursor = 0;
    for (;;) {
        double x = 0.0;
        double fx = 0.0;
        functions[i].values(cursor, x, fx);
        if (cursor == 0) {
            break;
        }
        xs.push_back(x);
        fxs.push_back(fx);
    }
    npy_intp count = static_cast<npy_intp>(xs.size());
    PyObject* x_array = PyArray_SimpleNew(1, &count, NPY_DOUBLE);
    PyObject* fx_array = PyArray_SimpleNew(1, &count, NPY_DOUBLE);
    if (x_array == nullptr || fx_array == nullptr) {
        Py_XDECREF(x_array);
        Py_XDECREF(fx_array);
        return nullptr;
    }
    std::memcpy(PyArray_DATA(reinterpret_cast<PyArrayObject*>(x_array)), xs.data(),
                xs.size() * sizeof(double));
    std::memcpy(PyArray_DATA(reinterpret_cast<PyArrayObject*>(fx_array)), fxs.data(),
                fxs.size() * sizeof(double));
    return Py_BuildValue("(NN)", x_array, fx_array);
}

PyMethodDef methods[] = {
    {"reference_table", reference_table, METH_O,
     "reference_table(i) -> (x, fx): the tabulated arguments and values of the function "
     "numbered i in functions, as two float64 arrays."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT, "morvax7._ufuncs",
    "The compiled part of morvax7: the ufuncs, the reference tables and the error state.", -1,
    methods, nullptr, nullptr, nullptr, nullptr,
};

// Adds value to m as name, taking the reference; false on a failure.
bool add(PyObject* m, const char* name, PyObject* value) {
    if (value == nullptr || PyModule_AddObjectRef(m, name, value) < 0) {
        Py_XDECREF(value);
        return false;
    }
    Py_DECREF(value);
    return true;
}

bool add_members(PyObject* m) {
    PyObject* warnings = PyImport_ImportModule("warnings");
    if (warnings == nullptr) {
        return false;
    }
    warn_function = PyObject_GetAttrString(warnings, "warn");
    Py_DECREF(warnings);
    PyObject* initial = Py_BuildValue("(ssO)", "warn", "warn", Py_False);
    errstate_var = initial == nullptr ? nullptr : PyContextVar_New("morvax7_errstate", initial);
    Py_XDECREF(initial);
    warning_class = PyErr_NewExceptionWithDoc(
        "morvax7.SpecialFunctionWarning",
        "Arguments rejected by a function for one reason, in one call (errstate action "
        "\"warn\"); the text is fixed per function and reason. Attributes: function, category "
        "(\"fatal\" or \"warning\"), reason, count, argument (the first rejected) and result "
        "(the value given for it).",
        PyExc_RuntimeWarning, nullptr);
    error_class = PyErr_NewExceptionWithDoc(
        "morvax7.SpecialFunctionError",
        "Arguments rejected by a function (errstate action \"raise\"), raised after the whole "
        "call: out= holds every value computed. The text names each reason with its count; "
        "the attributes, as for SpecialFunctionWarning, are those of the first reason.",
        PyExc_FloatingPointError, nullptr);
    if (warn_function == nullptr || errstate_var == nullptr || warning_class == nullptr ||
        error_class == nullptr) {
        return false;
    }
    Py_INCREF(errstate_var);
    Py_INCREF(warning_class);
    Py_INCREF(error_class);
    return add(m, "_errstate", errstate_var) && add(m, "SpecialFunctionWarning", warning_class) &&
           add(m, "SpecialFunctionError", error_class) &&
           add(m, "__version__", PyUnicode_FromString(MORVAX7_VERSION));
}

using Docstrings = std::map<std::string, const char*>;

// Makes the ufunc of fn, with its calls going through call_ufunc.
PyObject* make_ufunc(const Function& fn, const Docstrings& docstrings) {
    auto* u = new Ufunc{&fn, {}, {}};  // lives as long as the process: a ufunc is never freed
    u->data[0] = u->data[1] = u;
    for (const RejectedValue& v : morvax7_rejected_values) {
        if (std::strcmp(v.function, fn.name) == 0) {
            u->rejected.push_back(&v);
        }
    }
    const auto doc = docstrings.find(fn.name);
    PyObject* ufunc = PyUFunc_FromFuncAndData(
        loops, u->data, types, 2, 1, 1, PyUFunc_None, fn.name,
        doc == docstrings.end() ? "" : doc->second, 0);
    if (ufunc == nullptr) {
        return nullptr;
    }
    // CPython calls an object through the vectorcall pointer stored at the
    // type's offset; for a ufunc that is this public field.
    auto* object = reinterpret_cast<PyUFuncObject*>(ufunc);
    if (Py_TYPE(ufunc)->tp_vectorcall_offset !=
            static_cast<Py_ssize_t>(offsetof(PyUFuncObject, vectorcall)) ||
        object->vectorcall == nullptr ||
        (numpy_call != nullptr && object->vectorcall != numpy_call)) {
        Py_DECREF(ufunc);
        PyErr_SetString(PyExc_ImportError, "morvax7: this NumPy calls its ufuncs differently");
        return nullptr;
    }
    numpy_call = object->vectorcall;
    object->vectorcall = call_ufunc;
    return ufunc;
}

// Adds the ufuncs of a list of functions to m, and the tuple of their names
// as "functions".
bool add_ufuncs(PyObject* m, const Function* begin, const Function* end,
                const Docstrings& docstrings) {
    PyObject* names = PyTuple_New(end - begin);
    for (const Function* fn = begin; names != nullptr && fn != end; ++fn) {
        PyObject* name = PyUnicode_FromString(fn->name);
        if (name == nullptr) {
            Py_CLEAR(names);
        } else {
            PyTuple_SET_ITEM(names, fn - begin, name);
        }
    }
    if (!add(m, "functions", names)) {
        return false;
    }
    for (const Function* fn = begin; fn != end; ++fn) {
        if (!add(m, fn->name, make_ufunc(*fn, docstrings))) {
            return false;
        }
    }
    return true;
}

}  // namespace

PyMODINIT_FUNC PyInit__ufuncs() {
    import_array();
    import_umath();
    PyObject* m = PyModule_Create(&module);
    if (m == nullptr) {
        return nullptr;
    }
    bool ok = add_members(m) &&
              add_ufuncs(m, std::begin(functions), std::end(functions), morvax7_docstrings);
    if (ok) {
        PyObject* precise = PyModule_New("morvax7.precise");
        ok = precise != nullptr &&
             add_ufuncs(precise, std::begin(precise_functions), std::end(precise_functions),
                        morvax7_precise_docstrings);
        ok = ok ? add(m, "precise", precise) : (Py_XDECREF(precise), false);
    }
    if (!ok) {
        Py_DECREF(m);
        return nullptr;
    }
    return m;
}
