// morvax7_prb: the self-check report of the library. Takes no input; writes
// every function's errors on its reference table to standard output.
#include "test_table.hpp"

int main() {
    morvax7::driver::run_report();
    return 0;
}
