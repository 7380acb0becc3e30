#pragma once

// The C interface through which the web page drives the window's model in the core, exported from
// the WebAssembly module under the core's own names. It holds one model of the window, its
// numbers written with a comma as the page's French texts write them, and two areas of the
// module's memory that carry what a call takes and yields:
//
// - the input area, zorvent_inputCapacity() bytes long, where the caller writes a call's text as
//   UTF-8 bytes, passing its length;
// - the output area, where a call leaves what it yields: JSON text, in UTF-8. The call returns its
//   length in bytes, 0 for a call refused.

#ifdef __wasm__
#define ZORVENT_EXPORT(name) __attribute__((export_name(#name)))
#else
#define ZORVENT_EXPORT(name)
#endif

// The calls, one a line: the name it is exported under (zorvent_<name> in C) and its parameters,
// integers all. What each yields:
//
// form      the window's form (web/core/window_json.h): its settings and controls, and the names
//           of the intents and of the view's fields
// start     the view of the window as it opens; the model starts again
// dispatch  the view after one intent of the user: the intent by its number, its alternative in
//           calc::Intent; the control it comes from by its number, its row in the form; an
//           amount, the entry picked, the entries or steps stepped, or the arrow pressed (1 the
//           upper, -1 the lower); whether a key held down repeats it, 1 or 0; and the length of
//           the text typed, which is in the input area. A number out of range refuses the call.
#define ZORVENT_CALLS(CALL) \
    CALL(form, (void))      \
    CALL(start, (void))     \
    CALL(dispatch, (int intent, int control, int amount, int repeated, int textLength))

#ifdef __cplusplus
extern "C" {
#endif

// The two areas.
ZORVENT_EXPORT(input) char* zorvent_input(void);
ZORVENT_EXPORT(inputCapacity) int zorvent_inputCapacity(void);
ZORVENT_EXPORT(output) const char* zorvent_output(void);

#define ZORVENT_DECLARE_CALL(name, parameters) ZORVENT_EXPORT(name) int zorvent_##name parameters;
ZORVENT_CALLS(ZORVENT_DECLARE_CALL)
#undef ZORVENT_DECLARE_CALL

#ifdef __cplusplus
}
#endif
