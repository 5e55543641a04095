#ifndef MORVAX7_FAILURE_HPP
#define MORVAX7_FAILURE_HPP

// Failure handling in C++: the C interface of morvax7/failure.h (which says
// how failures reach a handler), and a guard that installs a handler for the
// current thread for the length of a scope.
//
// Collecting the rejected arguments of one computation:
//
//     std::vector<double> rejected;
//     {
//         morvax7::ScopedFailureHandler collect(
//             [](const morvax7_failure* f, void* context) {
//                 static_cast<std::vector<double>*>(context)->push_back(f->argument);
//             },
//             &rejected);
//         ...  // calls on this thread report to the lambda
//     }      // the previous handler is back
//
// Silencing: morvax7::ScopedFailureHandler quiet(morvax7_ignore_failure);
// Redirecting every thread's reports to a log: morvax7_set_default_handler.
// A handler must not throw through the library; to stop a computation on a
// failure, record it and test after the call.

#include "morvax7/failure.h"

namespace morvax7 {

class ScopedFailureHandler {
public:
    explicit ScopedFailureHandler(morvax7_failure_function function, void* context = nullptr)
        : previous_(morvax7_set_thread_handler(morvax7_handler{function, context})) {}
    ~ScopedFailureHandler() { morvax7_set_thread_handler(previous_); }
    ScopedFailureHandler(const ScopedFailureHandler&) = delete;
    ScopedFailureHandler& operator=(const ScopedFailureHandler&) = delete;

private:
    morvax7_handler previous_;
};

}  // namespace morvax7

#endif  // MORVAX7_FAILURE_HPP
