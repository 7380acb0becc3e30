// The ids of the page's elements beside each control's own, the form's: the build writes them
// into the page and the front end finds them by them.
export const partIds = {
    // An entry box's whole, its field, button and list, and its list and one of its entries.
    box: (id: string) => `${id}-box`,
    list: (id: string) => `${id}-list`,
    option: (id: string, entry: number) => `${id}-${entry}`,
    // A page's tab.
    tab: (id: string) => `${id}-tab`,
    // A result with the label that heads it, its name for screen readers where that label says
    // nothing to them, its hint and, for screen readers, its description.
    result: (id: string) => `${id}-result`,
    name: (id: string) => `${id}-name`,
    hint: (id: string) => `${id}-hint`,
    description: (id: string) => `${id}-description`,
};
