#pragma once

// The C interface through which the web page drives the core, exported from the WebAssembly
// module under the core's own names. Texts travel as UTF-8 bytes through two areas of the
// module's memory: the caller writes its text into the input area and passes its length; the
// texts that a function writes are left in the output area, one after the other, each followed
// by a NUL byte (no text contains one), and the function returns their total length in bytes.

#ifdef __wasm__
#define ZORVENT_EXPORT(name) __attribute__((export_name(#name)))
#else
#define ZORVENT_EXPORT(name)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The input area, zorvent_inputCapacity() bytes long, and the output area of the last call.
ZORVENT_EXPORT(input) char* zorvent_input(void);
ZORVENT_EXPORT(inputCapacity) int zorvent_inputCapacity(void);
ZORVENT_EXPORT(output) const char* zorvent_output(void);

// The decimal separator of the reader's language, taken from the input area; "," until set.
ZORVENT_EXPORT(setDecimalSeparator) void zorvent_setDecimalSeparator(int length);

// The entries of the two lists, 0 to count - 1: writes the text of one entry.
ZORVENT_EXPORT(baseEntryCount) int zorvent_baseEntryCount(void);
ZORVENT_EXPORT(baseEntryText) int zorvent_baseEntryText(int index);
ZORVENT_EXPORT(multiplierEntryCount) int zorvent_multiplierEntryCount(void);
ZORVENT_EXPORT(multiplierEntryText) int zorvent_multiplierEntryText(int index);

// The output-voltage page. A change of a box, given the text of its selected entry in the input
// area (length 0 when none is selected): writes the texts of R1 and of the output voltage.
ZORVENT_EXPORT(baseChanged) int zorvent_baseChanged(int selectedTextLength);
ZORVENT_EXPORT(multiplierChanged) int zorvent_multiplierChanged(int selectedTextLength);
// The entries of the values in force, and the entry that a box shows once the focus leaves it.
ZORVENT_EXPORT(baseEntry) int zorvent_baseEntry(void);
ZORVENT_EXPORT(multiplierEntry) int zorvent_multiplierEntry(void);
ZORVENT_EXPORT(baseEntryOnExit) int zorvent_baseEntryOnExit(int selectedIndex);
ZORVENT_EXPORT(multiplierEntryOnExit) int zorvent_multiplierEntryOnExit(int selectedIndex);

// The resistor page, from the four digit positions: writes the texts of R1 and of its hint.
ZORVENT_EXPORT(recomputeResistorPage)
int zorvent_recomputeResistorPage(int tens, int volts, int tenths, int hundredths);
// Whether the last recompute found the wanted voltage below the minimum, 1 or 0: the volts,
// tenths and hundredths digits are then set to the minimum's positions.
ZORVENT_EXPORT(raisedToMinimum) int zorvent_raisedToMinimum(void);
// The positions of the lowest wanted voltage, digit 0 (tens) to 3 (hundredths).
ZORVENT_EXPORT(minimumPosition) int zorvent_minimumPosition(int digit);

// An integer as the page writes it: a digit's position.
ZORVENT_EXPORT(integerText) int zorvent_integerText(int value);

#ifdef __cplusplus
}
#endif
