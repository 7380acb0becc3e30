// The decimal separator of the reader's language, as the browser formats numbers in it: ","
// in French, "." in English, "٫" in Egyptian Arabic.
export function decimalSeparator(locales?: string | string[]): string {
    const parts = new Intl.NumberFormat(locales).formatToParts(1.5);
    return parts.find((part) => part.type === "decimal")?.value ?? ".";
}
