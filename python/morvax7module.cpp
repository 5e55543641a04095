// The extension module morvax7._ufuncs: every function of the library as a
// NumPy ufunc, the failure control that morvax7.errstate sets, and the
// reference tables.
//
// Each ufunc has two loops: float64, calling the library's array form, so
// that the results are the C++ function's bits; and float32, widening the
// argument to double (exactly) and rounding the double result once. A NaN
// argument gives that NaN back without reaching the function: NumPy users
// take NaN for missing data, whereas several of the C++ functions give a
// number (and some a report) for it.
//
// Failures: NumPy releases the GIL around the loops, so they must not call
// Python. Each ufunc call is wrapped instead (its vectorcall entry point is
// replaced by call_ufunc): the wrapper reads the caller's errstate, installs
// a thread handler of the C++ library that counts the rejected arguments of
// the call (or prints them, for "print"), runs NumPy's own call, and turns
// the counts into one warning or one exception per category once NumPy has
// taken the GIL back.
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
#include <cstdio>
#include <cstring>
#include <iterator>
#include <type_traits>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "morvax7_docstrings.h"

namespace {

struct Function {
    const char* name;
    double (*scalar)(double);
    void (*array)(const double*, double*, std::size_t);
    void (*values)(std::int32_t&, double&, double&);
};

#define MORVAX7_FUNCTION_ENTRY(name)                                                          \
    Function{#name, morvax7::name,                                                            \
             static_cast<void (*)(const double*, double*, std::size_t)>(morvax7::name),       \
             morvax7::name##_values},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY
constexpr std::size_t function_count = sizeof functions / sizeof functions[0];

// ---------------------------------------------------------------------------
// Failure control
// ---------------------------------------------------------------------------

// The actions of morvax7.errstate, in the order of their names.
enum class Action { ignore, warn, raise, print };
const char* const action_names[] = {"ignore", "warn", "raise", "print"};

// The two categories are the library's two severities.
const char* const category_names[] = {"fatal", "warning"};
static_assert(MORVAX7_FATAL == 0 && MORVAX7_WARNING == 1, "categories index by severity");

struct Rejections {
    std::size_t count = 0;
    const char* reason = nullptr;  // the first rejected argument's reason line
    double argument = 0.0;         // and the argument itself
};

// One ufunc call: the actions in force and what its loops rejected.
struct Call {
    Action action[2];
    Rejections rejected[2];
    std::size_t failures = 0;  // of both categories, whatever their action
    bool single = false;       // the float32 loop ran: the values given are rounded to float
};

// The call in progress on this thread, for the float32 loop to mark.
thread_local Call* current_call = nullptr;

// The thread handler installed for a call; runs inside the loops, so it
// calls no Python.
void collect(const morvax7_failure* failure, void* context) {
    Call& call = *static_cast<Call*>(context);
    ++call.failures;
    switch (call.action[failure->severity]) {
    case Action::ignore:
        return;
    case Action::print:
        morvax7_print_failure(failure, nullptr);
        return;
    case Action::warn:
    case Action::raise:
        break;
    }
    Rejections& r = call.rejected[failure->severity];
    if (r.count == 0) {
        r.reason = failure->reason;
        r.argument = failure->argument;
    }
    ++r.count;
}

PyObject* errstate_var = nullptr;       // contextvars.ContextVar of (fatal, warning) actions
PyObject* warning_class = nullptr;      // morvax7.SpecialFunctionWarning
PyObject* error_class = nullptr;        // morvax7.SpecialFunctionError
PyObject* warn_function = nullptr;      // warnings.warn
vectorcallfunc numpy_call = nullptr;    // NumPy's own call of a ufunc

// The caller's actions, from the context variable that morvax7.errstate
// sets (its values are checked there).
bool read_actions(Call& call) {
    PyObject* state = nullptr;
    if (PyContextVar_Get(errstate_var, nullptr, &state) < 0) {
        return false;
    }
    bool ok = PyTuple_Check(state) && PyTuple_GET_SIZE(state) == 2;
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
    Py_DECREF(state);
    if (!ok) {
        PyErr_SetString(PyExc_RuntimeError, "morvax7: the error state is corrupt");
    }
    return ok;
}

// The warning or exception for one category of one call, with its details
// as attributes, e.g. "debye3: 500000 arguments rejected (Argument X < 0.);
// first x = -1.0, result 0.0".
PyObject* rejection(PyObject* cls, const Function& fn, int category, const Rejections& r,
                    bool single) {
    double result = 0.0;
    {
        // The value given for the first rejected argument, recomputed
        // quietly (it does not depend on the handler).
        morvax7::ScopedFailureHandler quiet(morvax7_ignore_failure);
        result = fn.scalar(r.argument);
    }
    if (single) {
        result = static_cast<float>(result);
    }
    const char* reason = r.reason;
    while (*reason == ' ') {
        ++reason;
    }
    const char* const names[] = {"function", "category", "reason", "count", "argument", "result"};
    PyObject* const details[] = {
        PyUnicode_FromString(fn.name), PyUnicode_FromString(category_names[category]),
        PyUnicode_FromString(reason),  PyLong_FromSize_t(r.count),
        PyFloat_FromDouble(r.argument), PyFloat_FromDouble(result),
    };
    PyObject* instance = nullptr;
    if (std::all_of(std::begin(details), std::end(details),
                    [](PyObject* d) { return d != nullptr; })) {
        PyObject* message =
            PyUnicode_FromFormat("%s: %zu argument%s rejected (%s); first x = %R, result %R",
                                 fn.name, r.count, r.count == 1 ? "" : "s", reason, details[4],
                                 details[5]);
        instance = message == nullptr ? nullptr : PyObject_CallOneArg(cls, message);
        Py_XDECREF(message);
        for (std::size_t i = 0; instance != nullptr && i < std::size(names); ++i) {
            if (PyObject_SetAttrString(instance, names[i], details[i]) < 0) {
                Py_CLEAR(instance);
            }
        }
    }
    for (PyObject* d : details) {
        Py_XDECREF(d);
    }
    return instance;
}

// Flushes sys.stdout, so that what Python wrote before a call comes before
// the reports the call prints on the C stream.
bool flush_python_stdout() {
    PyObject* out = PySys_GetObject("stdout");  // borrowed; None or absent without a console
    if (out == nullptr || out == Py_None) {
        return true;
    }
    PyObject* done = PyObject_CallMethod(out, "flush", nullptr);
    Py_XDECREF(done);
    return done != nullptr;
}

// A ufunc's call: NumPy's own, with this call's failures collected on the
// calling thread (where NumPy runs the loops) and reported afterwards.
PyObject* call_ufunc(PyObject* ufunc, PyObject* const* args, std::size_t nargsf,
                     PyObject* kwnames) {
    const auto& fn = *static_cast<const Function*>(
        reinterpret_cast<PyUFuncObject*>(ufunc)->data[0]);
    Call call{};
    if (!read_actions(call)) {
        return nullptr;
    }
    const bool print = call.action[0] == Action::print || call.action[1] == Action::print;
    if (print && !flush_python_stdout()) {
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
    if (print) {
        std::fflush(stdout);
    }
    if (result == nullptr) {
        return nullptr;
    }
    for (int c = 0; c < 2; ++c) {
        const Rejections& r = call.rejected[c];
        if (r.count == 0) {
            continue;
        }
        const bool raise = call.action[c] == Action::raise;
        PyObject* report =
            rejection(raise ? error_class : warning_class, fn, c, r, call.single);
        bool ok = report != nullptr;
        if (ok && raise) {
            PyErr_SetObject(error_class, report);
            ok = false;
        } else if (ok) {
            PyObject* done = PyObject_CallOneArg(warn_function, report);
            ok = done != nullptr;  // warnings turned into errors end the call
            Py_XDECREF(done);
        }
        Py_XDECREF(report);
        if (!ok) {
            Py_DECREF(result);
            return nullptr;
        }
    }
    return result;
}

// ---------------------------------------------------------------------------
// The loops
// ---------------------------------------------------------------------------

// y[i] = f(x[i]) for i < n through the array form, in runs between the NaN
// arguments, which are given back as they are. y may be x.
void evaluate(const Function& fn, const double* x, double* y, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        while (j < n && !std::isnan(x[j])) {
            ++j;
        }
        if (j > i) {
            fn.array(x + i, y + i, j - i);
        }
        for (; j < n && std::isnan(x[j]); ++j) {
            y[j] = x[j];
        }
        i = j;
    }
}

// y = f(x) for n arguments and results of type T (double or float), spaced
// by the given steps in bytes, through a small buffer of doubles on the stack.
template <typename T>
void evaluate_buffered(const Function& fn, const char* in, npy_intp in_step, char* out,
                       npy_intp out_step, std::size_t n) {
    constexpr std::size_t buffer_size = 256;
    double x[buffer_size];
    double y[buffer_size];
    for (std::size_t start = 0; start < n; start += buffer_size) {
        const std::size_t m = std::min(buffer_size, n - start);
        for (std::size_t k = 0; k < m; ++k, in += in_step) {
            T value;
            std::memcpy(&value, in, sizeof value);
            x[k] = value;
        }
        evaluate(fn, x, y, m);
        for (std::size_t k = 0; k < m; ++k, out += out_step) {
            const T value = static_cast<T>(y[k]);
            std::memcpy(out, &value, sizeof value);
        }
    }
}

// The ufunc loop for type T: contiguous doubles are evaluated where they
// are, anything else through the buffer.
template <typename T>
void loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    const auto& fn = *static_cast<const Function*>(data);
    const auto n = static_cast<std::size_t>(dimensions[0]);
    Call* const call = current_call;
    const std::size_t failures = call == nullptr ? 0 : call->failures;
    if (std::is_same_v<T, double> && steps[0] == sizeof(double) && steps[1] == sizeof(double)) {
        evaluate(fn, reinterpret_cast<const double*>(args[0]), reinterpret_cast<double*>(args[1]),
                 n);
    } else {
        if (std::is_same_v<T, float> && call != nullptr) {
            call->single = true;
        }
        evaluate_buffered<T>(fn, args[0], steps[0], args[1], steps[1], n);
    }
    // The value given for a rejected argument is the whole answer: an
    // invalid operation on the way to the rejection (struve_l0 of an
    // infinity forms inf - inf) must not make NumPy warn as well. Accepted
    // arguments raise no invalid flag.
    if (call != nullptr && call->failures != failures && std::fetestexcept(FE_INVALID)) {
        std::feclearexcept(FE_INVALID);
    }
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
    PyObject* initial = Py_BuildValue("(ss)", "warn", "warn");
    errstate_var = initial == nullptr ? nullptr : PyContextVar_New("morvax7_errstate", initial);
    Py_XDECREF(initial);
    warning_class = PyErr_NewExceptionWithDoc(
        "morvax7.SpecialFunctionWarning",
        "Arguments rejected by a function (errstate action \"warn\"). Attributes: function, "
        "category (\"fatal\" or \"warning\"), reason, count, argument (the first rejected) "
        "and result (the value given for it).",
        PyExc_RuntimeWarning, nullptr);
    error_class = PyErr_NewExceptionWithDoc(
        "morvax7.SpecialFunctionError",
        "Arguments rejected by a function (errstate action \"raise\"), raised after the whole "
        "call: out= holds every value computed. Attributes as for SpecialFunctionWarning.",
        PyExc_FloatingPointError, nullptr);
    if (warn_function == nullptr || errstate_var == nullptr || warning_class == nullptr ||
        error_class == nullptr) {
        return false;
    }
    Py_INCREF(errstate_var);
    Py_INCREF(warning_class);
    Py_INCREF(error_class);
    PyObject* names = PyTuple_New(static_cast<Py_ssize_t>(function_count));
    for (std::size_t i = 0; names != nullptr && i < function_count; ++i) {
        PyObject* name = PyUnicode_FromString(functions[i].name);
        if (name == nullptr) {
            Py_CLEAR(names);
        } else {
            PyTuple_SET_ITEM(names, static_cast<Py_ssize_t>(i), name);
        }
    }
    return add(m, "_errstate", errstate_var) && add(m, "SpecialFunctionWarning", warning_class) &&
           add(m, "SpecialFunctionError", error_class) && add(m, "functions", names) &&
           add(m, "__version__", PyUnicode_FromString(MORVAX7_VERSION));
}

// Makes the ufunc of fn, with its calls going through call_ufunc.
PyObject* make_ufunc(const Function& fn, void** data) {
    data[0] = data[1] = const_cast<Function*>(&fn);
    const auto doc = morvax7_docstrings.find(fn.name);
    PyObject* ufunc = PyUFunc_FromFuncAndData(
        loops, data, types, 2, 1, 1, PyUFunc_None, fn.name,
        doc == morvax7_docstrings.end() ? "" : doc->second, 0);
    if (ufunc == nullptr) {
        return nullptr;
    }
    // CPython calls an object through the vectorcall pointer stored at the
    // type's offset; for a ufunc that is this public field.
    auto* u = reinterpret_cast<PyUFuncObject*>(ufunc);
    if (Py_TYPE(ufunc)->tp_vectorcall_offset !=
            static_cast<Py_ssize_t>(offsetof(PyUFuncObject, vectorcall)) ||
        u->vectorcall == nullptr || (numpy_call != nullptr && u->vectorcall != numpy_call)) {
        Py_DECREF(ufunc);
        PyErr_SetString(PyExc_ImportError, "morvax7: this NumPy calls its ufuncs differently");
        return nullptr;
    }
    numpy_call = u->vectorcall;
    u->vectorcall = call_ufunc;
    return ufunc;
}

}  // namespace

PyMODINIT_FUNC PyInit__ufuncs() {
    import_array();
    import_umath();
    PyObject* m = PyModule_Create(&module);
    if (m == nullptr) {
        return nullptr;
    }
    // The loop data of each ufunc: its function, once per loop.
    static void* data[function_count][2];
    bool ok = add_members(m);
    for (std::size_t i = 0; ok && i < function_count; ++i) {
        ok = add(m, functions[i].name, make_ufunc(functions[i], data[i]));
    }
    if (!ok) {
        Py_DECREF(m);
        return nullptr;
    }
    return m;
}
