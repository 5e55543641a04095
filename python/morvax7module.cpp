// The Python module morvax7: every function of the library as a NumPy
// ufunc (float64 loop calling the C++ function; float32 and integer inputs
// are cast by NumPy), and reference_table(name) giving a function's
// tabulated arguments and values as two arrays.
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#define NPY_NO_DEPRECATED_API NPY_1_7_API_VERSION
#include <numpy/arrayobject.h>
#include <numpy/ufuncobject.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "morvax7/function_list.h"
#include "morvax7/morvax7.hpp"
#include "morvax7_docstrings.h"

namespace {

struct Function {
    const char* name;
    double (*f)(double);
    void (*values)(std::int32_t&, double&, double&);
};

#define MORVAX7_FUNCTION_ENTRY(name) Function{#name, morvax7::name, morvax7::name##_values},
const Function functions[] = {MORVAX7_FUNCTIONS(MORVAX7_FUNCTION_ENTRY)};
#undef MORVAX7_FUNCTION_ENTRY

// The float64 loop: calls the function passed as data on every element.
// Ordered comparisons with a quiet NaN raise the invalid flag, which NumPy
// would turn into a warning although a NaN argument is an ordinary input
// (numpy.sin(nan) warns of nothing): the flag is restored around such calls.
void double_loop(char** args, const npy_intp* dimensions, const npy_intp* steps, void* data) {
    const auto f = reinterpret_cast<double (*)(double)>(data);
    char* in = args[0];
    char* out = args[1];
    for (npy_intp i = 0; i < dimensions[0]; ++i, in += steps[0], out += steps[1]) {
        const double x = *reinterpret_cast<const double*>(in);
        if (std::isnan(x)) {
            std::fexcept_t invalid;
            std::fegetexceptflag(&invalid, FE_INVALID);
            *reinterpret_cast<double*>(out) = f(x);
            std::fesetexceptflag(&invalid, FE_INVALID);
        } else {
            *reinterpret_cast<double*>(out) = f(x);
        }
    }
}

PyUFuncGenericFunction loops[] = {double_loop};
char types[] = {NPY_DOUBLE, NPY_DOUBLE};

PyObject* reference_table(PyObject*, PyObject* args) {
    const char* name = nullptr;
    if (!PyArg_ParseTuple(args, "s", &name)) {
        return nullptr;
    }
    for (const Function& fn : functions) {
        if (std::strcmp(fn.name, name) != 0) {
            continue;
        }
        std::vector<double> xs;
        std::vector<double> fxs;
        std::int32_t cursor = 0;
        for (;;) {
            double x = 0.0;
            double fx = 0.0;
            fn.values(cursor, x, fx);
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
    PyErr_Format(PyExc_KeyError, "no function named %s", name);
    return nullptr;
}

PyMethodDef methods[] = {
    {"reference_table", reference_table, METH_VARARGS,
     "reference_table(name) -> (x, fx)\n\nThe reference table of the function `name`: its "
     "tabulated arguments and values, as two float64 arrays."},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef module = {
    PyModuleDef_HEAD_INIT, "morvax7",
    "Special functions of one real argument in IEEE double precision, as NumPy ufuncs.\n\n"
    "Each function takes any array-like of real numbers (broadcasting, out= and the other\n"
    "ufunc arguments work as for numpy.sin) and gives the C++ library's results bit for bit.\n"
    "An argument outside a function's domain prints the library's failure report on\n"
    "standard output and gives the value the function's docstring states.",
    -1, methods, nullptr, nullptr, nullptr, nullptr,
};

}  // namespace

PyMODINIT_FUNC PyInit_morvax7() {
    import_array();
    import_umath();
    PyObject* m = PyModule_Create(&module);
    if (m == nullptr) {
        return nullptr;
    }
    // One data pointer per ufunc: the function its loop calls.
    static void* data[sizeof functions / sizeof functions[0]][1];
    std::size_t i = 0;
    for (const Function& fn : functions) {
        data[i][0] = reinterpret_cast<void*>(fn.f);
        const auto doc = morvax7_docstrings.find(fn.name);
        PyObject* ufunc = PyUFunc_FromFuncAndData(
            loops, data[i], types, 1, 1, 1, PyUFunc_None, fn.name,
            doc == morvax7_docstrings.end() ? "" : doc->second, 0);
        if (ufunc == nullptr || PyModule_AddObject(m, fn.name, ufunc) < 0) {
            Py_XDECREF(ufunc);
            Py_DECREF(m);
            return nullptr;
        }
        ++i;
    }
    return m;
}
