// A frame of our own page's origin: the shell's object must not be there.
parent.postMessage({ frameHasShell: typeof window.zephloraShell !== "undefined" }, "*");
