#ifndef MORVAX7_FAILURE_H
#define MORVAX7_FAILURE_H

/* Failure handling, for C and C++.

   A function given an argument outside its domain describes the failure in
   a morvax7_failure and passes it to the handler in force, then returns its
   own fixed value (stated in its header comment); the handler cannot change
   that value. The handler in force is the calling thread's own, if one is
   installed, else the process-wide default. The default handler,
   morvax7_print_failure, writes the three-line report on standard output:

       a line holding one blank
       NAME - Fatal error!        (or NAME - Warning!)
       the reason line

   A handler is a plain function pointer with a context pointer that is
   passed back to it unchanged; installing one allocates nothing. Handlers
   are looked up only when an argument is rejected, so they cost nothing on
   accepted arguments. A handler runs on the thread that called the
   function, in the caller's floating-point environment, and must not throw
   (or longjmp) through the library. One that does anyway leaves an array
   call's y with each element holding either its result or what it held
   before (its argument, in place), every element before the rejected one
   holding its result, and the floating-point flags of the elements in the
   rejected one's chunk of 256 possibly not raised.

   The process-wide default may be set and used from any thread; a child
   forked while another thread reports finds it free.

   To silence the reports of one thread (C):

       morvax7_handler previous = morvax7_set_thread_handler(
           (morvax7_handler){morvax7_ignore_failure, NULL});
       ...
       morvax7_set_thread_handler(previous);

   To collect them instead:

       static void count(const morvax7_failure* f, void* context) {
           (void)f;
           ++*(long*)context;
       }
       long rejected = 0;
       morvax7_handler previous =
           morvax7_set_thread_handler((morvax7_handler){count, &rejected});

   In C++, morvax7::ScopedFailureHandler (morvax7/failure.hpp) installs a
   handler for the current thread and restores the previous one when it goes
   out of scope. */

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef enum morvax7_severity {
    MORVAX7_FATAL = 0,  /* "NAME - Fatal error!": the argument is outside the domain */
    MORVAX7_WARNING = 1 /* "NAME - Warning!": the result is a bound or limit only */
} morvax7_severity;

typedef struct morvax7_failure {
    const char* function;      /* the name as the report writes it, e.g. "DEBYE1" */
    morvax7_severity severity;
    const char* reason;        /* the reason line as reported, e.g. "  Argument X < 0." */
    double argument;           /* the rejected argument */
} morvax7_failure;

/* The strings of a morvax7_failure are static: they outlive the call. */
typedef void (*morvax7_failure_function)(const morvax7_failure* failure, void* context);

typedef struct morvax7_handler {
    morvax7_failure_function function; /* NULL: none (see the setters) */
    void* context;
} morvax7_handler;

/* Installs a handler for the calling thread and returns the one it replaces.
   A handler with a NULL function removes the thread's own handler, so that
   the process-wide default applies again. */
morvax7_handler morvax7_set_thread_handler(morvax7_handler handler);

/* Installs the process-wide default, used by threads without a handler of
   their own, and returns the one it replaces. A NULL function restores
   morvax7_print_failure. Thread-safe. */
morvax7_handler morvax7_set_default_handler(morvax7_handler handler);

/* The library's own report: the three lines on standard output, written
   under the stream's lock so that concurrent reports never interleave. */
void morvax7_print_failure(const morvax7_failure* failure, void* context);

/* The three-line report of a failure, as morvax7_print_failure writes it,
   into buffer: at most size bytes, the last of them a terminating NUL (when
   size > 0). Returns the length of the whole report, as snprintf does, so a
   handler that keeps or forwards reports (to a log, to another language's
   stream) can size its buffer with a first call of size 0. */
int morvax7_format_failure(const morvax7_failure* failure, char* buffer, size_t size);

/* Does nothing: installed, it silences the reports. */
void morvax7_ignore_failure(const morvax7_failure* failure, void* context);

#ifdef __cplusplus
}
#endif

#endif /* MORVAX7_FAILURE_H */
