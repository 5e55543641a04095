// Failure handlers: a thread's own handler, the process default, and the
// printer they replace. The value returned for a rejected argument never
// depends on the handler.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "morvax7/morvax7.h"
#include "morvax7/morvax7.hpp"
#include "support.hpp"

namespace morvax7::testing_support {
namespace {

struct Record {
    std::string function;
    morvax7_severity severity;
    std::string reason;
    double argument;
};

void collect(const morvax7_failure* f, void* context) {
    static_cast<std::vector<Record>*>(context)->push_back(
        {f->function, f->severity, f->reason, f->argument});
}

TEST(FailureHandler, ThreadHandlerReceivesEachFailureInsteadOfThePrinter) {
    std::vector<Record> got;
    double fatal = 1.0;
    double warning = 1.0;
    const std::string out = captured_stdout([&] {
        const ScopedFailureHandler guard(collect, &got);
        fatal = debye1(-1.0);
        warning = airy_bi_int(-3e10);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(fatal, 0.0);
    EXPECT_EQ(warning, 0.0);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].function, "DEBYE1");
    EXPECT_EQ(got[0].severity, MORVAX7_FATAL);
    EXPECT_EQ(got[0].reason, "  Argument X < 0.");
    EXPECT_EQ(got[0].argument, -1.0);
    EXPECT_EQ(got[1].function, "AIRY_BI_INT");
    EXPECT_EQ(got[1].severity, MORVAX7_WARNING);
    EXPECT_EQ(got[1].reason, "  Argument is too negative for accurate computation.");
    EXPECT_EQ(got[1].argument, -3e10);
}

// The text a handler can format is the printer's, whatever the buffer's size:
// sized by a first call of size 0, cut short (and terminated) in a small one,
// and a report longer than the printer's own buffer printed whole.
TEST(FailureHandler, FormattedReportIsThePrintersText) {
    const std::string reason(300, 'r');
    const morvax7_failure long_one{"DEBYE1", MORVAX7_WARNING, reason.c_str(), 1.0};
    const std::string expected = " \nDEBYE1 - Warning!\n" + reason + "\n";
    const int length = morvax7_format_failure(&long_one, nullptr, 0);
    ASSERT_EQ(length, static_cast<int>(expected.size()));
    std::vector<char> whole(expected.size() + 1);
    morvax7_format_failure(&long_one, whole.data(), whole.size());
    EXPECT_EQ(std::string(whole.data()), expected);
    char small[8];
    morvax7_format_failure(&long_one, small, sizeof small);
    EXPECT_EQ(std::string(small), expected.substr(0, 7));
    EXPECT_EQ(captured_stdout([&] { morvax7_print_failure(&long_one, nullptr); }), expected);
    const morvax7_failure fatal{"DEBYE1", MORVAX7_FATAL, "  Argument X < 0.", -1.0};
    EXPECT_EQ(captured_stdout([&] { morvax7_print_failure(&fatal, nullptr); }),
              " \nDEBYE1 - Fatal error!\n  Argument X < 0.\n");
}

TEST(FailureHandler, GuardsNestAndRestoreThePreviousHandler) {
    std::vector<Record> outer;
    std::vector<Record> inner;
    std::string out = captured_stdout([&] {
        const ScopedFailureHandler outer_guard(collect, &outer);
        {
            const ScopedFailureHandler inner_guard(collect, &inner);
            debye2(-2.0);
        }
        debye3(-3.0);
        {
            const ScopedFailureHandler quiet(morvax7_ignore_failure);
            debye4(-4.0);
        }
    });
    EXPECT_EQ(out, "");
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].argument, -2.0);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].argument, -3.0);
    // With every guard gone, the printer is back.
    out = captured_stdout([] { debye1(-1.0); });
    EXPECT_EQ(out, fatal_report("DEBYE1", "  Argument X < 0."));
}

// A handler that puts the printer back as the default while it runs: the
// default is never held locked while a handler runs.
void restore_printer(const morvax7_failure* f, void* context) {
    collect(f, context);
    morvax7_set_default_handler(morvax7_handler{nullptr, nullptr});
}

TEST(FailureHandler, CSettersReturnThePreviousHandlerAndThreadOverridesDefault) {
    std::vector<Record> by_default;
    std::vector<Record> own;
    const morvax7_handler printer = morvax7_set_default_handler({restore_printer, &by_default});
    EXPECT_EQ(printer.function, &morvax7_print_failure);

    const morvax7_handler none = morvax7_set_thread_handler({collect, &own});
    EXPECT_EQ(none.function, nullptr);
    std::string out = captured_stdout([] { goodwin(0.0); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(own.size(), 1u);
    EXPECT_TRUE(by_default.empty());

    // A null function removes the thread's handler: the default applies,
    // and this one puts the printer back as it runs.
    const morvax7_handler mine = morvax7_set_thread_handler({nullptr, nullptr});
    EXPECT_EQ(mine.function, &collect);
    EXPECT_EQ(mine.context, &own);
    out = captured_stdout([] { goodwin(-1.0); });
    EXPECT_EQ(out, "");
    ASSERT_EQ(by_default.size(), 1u);
    EXPECT_EQ(by_default[0].function, "GOODWIN");
    out = captured_stdout([] { goodwin(-1.0); });
    EXPECT_EQ(out, fatal_report("GOODWIN", "  Argument X <= 0."));
    EXPECT_EQ(by_default.size(), 1u);
}

// Threads with their own handlers each see only their own failures, while
// another thread changes the process default (run under ThreadSanitizer).
TEST(Concurrency, ThreadsWithTheirOwnHandlersSeeOnlyTheirOwnFailures) {
    constexpr int thread_count = 8;
    constexpr int calls = 2000;
    std::vector<std::vector<Record>> got(thread_count);
    std::vector<std::thread> threads;
    for (int t = 0; t < thread_count; ++t) {
        threads.emplace_back([t, &got] {
            const ScopedFailureHandler guard(collect, &got[t]);
            for (int i = 0; i < calls; ++i) {
                tran02(-1.0 - t);
            }
        });
    }
    threads.emplace_back([] {
        for (int i = 0; i < calls; ++i) {
            morvax7_set_default_handler({morvax7_ignore_failure, nullptr});
            morvax7_set_default_handler({nullptr, nullptr});
        }
    });
    for (auto& th : threads) {
        th.join();
    }
    for (int t = 0; t < thread_count; ++t) {
        ASSERT_EQ(got[t].size(), static_cast<std::size_t>(calls));
        for (const Record& r : got[t]) {
            ASSERT_EQ(r.argument, -1.0 - t);
        }
    }
}

// A child forked while another thread is reporting through the process
// default (which Python's fork-based multiprocessing does) reports its own
// failures and exits: the default's lock is never copied held. Each child
// gets two seconds.
TEST(FailureHandler, ForkedChildrenReportWhileAnotherThreadReports) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer ends a child forked from a threaded process";
#else
    const morvax7_handler previous = morvax7_set_default_handler({morvax7_ignore_failure, nullptr});
    std::atomic<bool> stop{false};
    std::thread reporter([&stop] {
        while (!stop.load(std::memory_order_relaxed)) {
            debye1(-1.0);
        }
    });
    constexpr int children = 100;
    int hung = 0;
    for (int c = 0; c < children; ++c) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            debye1(-2.0);
            std::_Exit(0);
        }
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                ++hung;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    stop = true;
    reporter.join();
    morvax7_set_default_handler(previous);
    EXPECT_EQ(hung, 0) << "of " << children << " children";
#endif
}

}  // namespace
}  // namespace morvax7::testing_support
