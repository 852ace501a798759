//# allFunctionsCalledOnLoad
// The line above asks the browser to compile every function of this script while it downloads it, on another
// thread, instead of each on the main thread the first time it is called: nearly all of them run during the start.
