#include "failure_report.hpp"

#include <pthread.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace {

// The calling thread's own handler; a null function means none.
thread_local morvax7_handler thread_handler{nullptr, nullptr};

// The process-wide default, read and written under its mutex (only on the
// failure path and when it is set), and copied out before it is called, so
// that a handler may itself set the default.
std::mutex default_mutex;
morvax7_handler default_handler{morvax7_print_failure, nullptr};

// A child forked while another thread held the mutex would find its copy
// locked for good, and hang on its first rejected argument: the mutex is
// held across fork by the forking thread, so that both sides get it free.
struct MutexAcrossFork {
    MutexAcrossFork() {
        pthread_atfork([] { default_mutex.lock(); }, [] { default_mutex.unlock(); },
                       [] { default_mutex.unlock(); });
    }
} const mutex_across_fork;

}  // namespace

extern "C" {

morvax7_handler morvax7_set_thread_handler(morvax7_handler handler) {
    const morvax7_handler previous = thread_handler;
    thread_handler = handler.function != nullptr ? handler : morvax7_handler{nullptr, nullptr};
    return previous;
}

morvax7_handler morvax7_set_default_handler(morvax7_handler handler) {
    if (handler.function == nullptr) {
        handler = morvax7_handler{morvax7_print_failure, nullptr};
    }
    const std::lock_guard<std::mutex> lock(default_mutex);
    const morvax7_handler previous = default_handler;
    default_handler = handler;
    return previous;
}

int morvax7_format_failure(const morvax7_failure* failure, char* buffer, size_t size) {
    const char* kind = failure->severity == MORVAX7_FATAL ? "Fatal error!" : "Warning!";
    return std::snprintf(buffer, size, " \n%s - %s\n%s\n", failure->function, kind,
                         failure->reason);
}

void morvax7_print_failure(const morvax7_failure* failure, void*) {
    // One write, under the stream's lock, so that the report of one thread is
    // never interleaved with another thread's output. Names and reason lines
    // are short: the buffer holds any of the library's own reports.
    char report[256];
    const int length = morvax7_format_failure(failure, report, sizeof report);
    if (length < 0) {
        return;
    }
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof report) {
        std::fwrite(report, 1, size, stdout);
    } else {
        std::vector<char> longer(size + 1);
        morvax7_format_failure(failure, longer.data(), longer.size());
        std::fwrite(longer.data(), 1, size, stdout);
    }
}

void morvax7_ignore_failure(const morvax7_failure*, void*) {}

}  // extern "C"

namespace morvax7::detail {

void failure_report(const char* name, morvax7_severity severity, const char* reason, double x) {
    morvax7_handler handler = thread_handler;
    if (handler.function == nullptr) {
        const std::lock_guard<std::mutex> lock(default_mutex);
        handler = default_handler;
    }
    const morvax7_failure failure{name, severity, reason, x};
    handler.function(&failure, handler.context);
}

}  // namespace morvax7::detail
