// What screen readers are told after a change, through the page's one polite live region, which
// only they perceive. Each message is a new paragraph of the region, in place of those before;
// no message says nothing and leaves the region as it is. Orca drops a message that repeats the
// one before it word for word, taking it for the same event twice: every other message ends with
// a no-break space, which is not heard, so that a message said twice in a row is heard twice.
export class Announcer {
    private marked = false;

    constructor(private readonly region: HTMLElement) {}

    announce(messages: string[]): void {
        if (messages.length === 0) {
            return;
        }
        this.region.replaceChildren(
            ...messages.map((message) => {
                this.marked = !this.marked;
                const said = document.createElement("p");
                said.textContent = this.marked ? `${message}\u00a0` : message;
                return said;
            }),
        );
    }
}
