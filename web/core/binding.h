#pragma once

// The C interface through which the web page drives the core, exported from the WebAssembly
// module under the core's own names. It holds nothing but the core's own objects and the areas
// that carry what a call takes and yields, two areas of the module's memory:
//
// - the input area, zorvent_inputCapacity() bytes long, where the caller writes a text as UTF-8
//   bytes before a call that takes one, passing its length;
// - the output area, where a call leaves what it yields: the number of its numbers, its numbers,
//   each a 32-bit integer in the module's byte order, then its texts as UTF-8 bytes, each
//   followed by a NUL byte (no text contains one). The call returns the length of it all in
//   bytes.

#ifdef __wasm__
#define ZORVENT_EXPORT(name) __attribute__((export_name(#name)))
#else
#define ZORVENT_EXPORT(name)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The two areas.
ZORVENT_EXPORT(input) char* zorvent_input(void);
ZORVENT_EXPORT(inputCapacity) int zorvent_inputCapacity(void);
ZORVENT_EXPORT(output) const char* zorvent_output(void);

// The calls, each on integers. The decimal separator of the reader's language, taken from the
// input area, "," until set; yields nothing.
ZORVENT_EXPORT(setDecimalSeparator) int zorvent_setDecimalSeparator(int length);

// The texts of a box's entries.
ZORVENT_EXPORT(baseEntries) int zorvent_baseEntries(void);
ZORVENT_EXPORT(multiplierEntries) int zorvent_multiplierEntries(void);

// The output-voltage page as the window opens, or after a change of a box to its selected entry,
// -1 for none: the entries in force of the base and of the multiplier; the texts of R1 and of the
// output voltage.
ZORVENT_EXPORT(outputVoltagePageAtStart) int zorvent_outputVoltagePageAtStart(void);
ZORVENT_EXPORT(baseChanged) int zorvent_baseChanged(int selectedEntry);
ZORVENT_EXPORT(multiplierChanged) int zorvent_multiplierChanged(int selectedEntry);

// The entry that a box shows once the focus leaves it with the given entry selected, -1 for none.
ZORVENT_EXPORT(baseEntryOnExit) int zorvent_baseEntryOnExit(int selectedEntry);
ZORVENT_EXPORT(multiplierEntryOnExit) int zorvent_multiplierEntryOnExit(int selectedEntry);

// The resistor page as the window opens, or after a step of the spinners to the dialled
// positions: the positions of the four spinners, from the tens to the hundredths; the texts of
// the four digits, of R1 and of its hint.
ZORVENT_EXPORT(resistorPageAtStart) int zorvent_resistorPageAtStart(void);
ZORVENT_EXPORT(recomputeResistorPage)
int zorvent_recomputeResistorPage(int tens, int volts, int tenths, int hundredths);

#ifdef __cplusplus
}
#endif
