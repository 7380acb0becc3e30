// Writes a text into an element where it shows another, and leaves an element that already shows
// it alone: the page carries its start texts, which the core's start view only confirms.
export function showText(element: HTMLElement, text: string | undefined): void {
    if (text !== undefined && element.textContent !== text) {
        element.textContent = text;
    }
}

// The same for an attribute.
export function showAttribute(element: HTMLElement, name: string, value: string | undefined): void {
    if (value !== undefined && element.getAttribute(name) !== value) {
        element.setAttribute(name, value);
    }
}

// What screen readers are told of a control beside its name and value as it takes the focus.
// The announcements say what changed: a screen reader that says every change of the focused
// control's description, as Orca does, would say it twice. A focused control whose description
// changes loses it until the focus moves, when every control's description is shown again
// (window.ts).
export function showDescription(element: HTMLElement, description: string | undefined): void {
    const focusedAndChanged =
        element === document.activeElement &&
        element.getAttribute("aria-description") !== description;
    if (description !== undefined && focusedAndChanged) {
        element.removeAttribute("aria-description");
    } else {
        showAttribute(element, "aria-description", description);
    }
}
