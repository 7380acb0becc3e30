// Two pages behind a row of tabs, after WAI-ARIA's Tabs pattern: a click or Left, Right, Home
// and End on the tab row bring a page to the front; Tab goes from the tab row into the page.
// Switching pages recomputes nothing.
export function setUpPageControl(tabList: HTMLElement): void {
    const tabs = [...tabList.querySelectorAll<HTMLElement>('[role="tab"]')];
    const show = (shown: HTMLElement) => {
        for (const tab of tabs) {
            const selected = tab === shown;
            tab.setAttribute("aria-selected", String(selected));
            tab.tabIndex = selected ? 0 : -1;
            document.getElementById(tab.getAttribute("aria-controls")!)!.hidden = !selected;
        }
        shown.focus();
    };
    for (const tab of tabs) {
        tab.addEventListener("click", () => show(tab));
    }
    tabList.addEventListener("keydown", (event) => {
        const current = tabs.indexOf(event.target as HTMLElement);
        const next = {
            ArrowLeft: current - 1,
            ArrowRight: current + 1,
            Home: 0,
            End: tabs.length - 1,
        }[event.key];
        if (current < 0 || next === undefined) {
            return;
        }
        event.preventDefault();
        show(tabs[(next + tabs.length) % tabs.length]);
    });
}
