#pragma once

// The C interface through which the web page drives the core, exported from the WebAssembly
// module under the core's own names. It holds nothing but the core's own objects and the areas
// that carry what a call takes and yields, two areas of the module's memory:
//
// - the input area, zorvent_inputCapacity() bytes long, where the caller writes the texts of a
//   call that takes texts as UTF-8 bytes, one after the other, passing their lengths;
// - the output area, where a call leaves what it yields: the number of its numbers, its numbers,
//   each a 32-bit integer in the module's byte order, then its texts as UTF-8 bytes, each
//   followed by a NUL byte (no text contains one). The call returns the length of it all in
//   bytes.

#ifdef __wasm__
#define ZORVENT_EXPORT(name) __attribute__((export_name(#name)))
#else
#define ZORVENT_EXPORT(name)
#endif

// The calls, one a line: the name it is exported under (zorvent_<name> in C) and its parameters,
// integers all. Numbers are written with a comma, as the page's French texts write them. What
// each yields:
//
// baseEntries            the texts of the base box's entries
// multiplierEntries      the texts of the multiplier box's entries
// outputVoltagePageAtStart, baseChanged, multiplierChanged
//                        the output-voltage page as the window opens, or after a change of a box
//                        to its selected entry, -1 for none: the entries in force of the base and
//                        of the multiplier; the texts of R1, of the output voltage, of its hint
//                        and of its hint in words (both empty beside "Trop forte"), and of what
//                        screen readers are told, empty for nothing
// baseEntryOnExit, multiplierEntryOnExit
//                        a box that the focus leaves with the given entry selected, -1 for none,
//                        given its name and the text it shows, the two texts of the input area:
//                        the entry it shows then, and the text of what screen readers are told,
//                        empty where it shows the text it showed
// resistorPageAtStart, recomputeResistorPage
//                        the resistor page as the window opens, or after a step of the spinners
//                        to the dialled positions: the positions of the four spinners, from the
//                        tens to the hundredths; the texts of the four digits, of the wanted
//                        voltage read out whole, of R1, of its hint, of its hint in words and of
//                        what screen readers are told
// rangeEndAnnouncement   what screen readers are told of a step refused at the lower end of a
//                        spinner's range, or at the upper end when atMaximum is 1
#define ZORVENT_CALLS(CALL)                                                                  \
    CALL(baseEntries, (void))                                                                \
    CALL(multiplierEntries, (void))                                                          \
    CALL(outputVoltagePageAtStart, (void))                                                   \
    CALL(baseChanged, (int selectedEntry))                                                   \
    CALL(multiplierChanged, (int selectedEntry))                                             \
    CALL(baseEntryOnExit, (int selectedEntry, int boxNameLength, int shownTextLength))       \
    CALL(multiplierEntryOnExit, (int selectedEntry, int boxNameLength, int shownTextLength)) \
    CALL(resistorPageAtStart, (void))                                                        \
    CALL(recomputeResistorPage, (int tens, int volts, int tenths, int hundredths))           \
    CALL(rangeEndAnnouncement, (int atMaximum))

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
