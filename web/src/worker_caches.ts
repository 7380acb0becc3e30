// The caches of the site's service worker, one for each build, named after the folder the worker
// keeps (its scope), so that sites in two folders of one host keep theirs apart.
export function cachePrefix(scope: URL): string {
    return `zorvent ${scope.href} `;
}
