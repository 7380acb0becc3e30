// Writes a text into an element where it shows another, and leaves an element that already shows
// it alone: the page carries its start texts, which the core's start state only confirms.
export function showText(element: HTMLElement, text: string): void {
    if (element.textContent !== text) {
        element.textContent = text;
    }
}
