// Gives the tests' shared precompiled header (Qt's test and widget headers) a
// target to be built with; it holds no code of its own.
