// Builds a shared precompiled header; see mbnq_add_pch_hosts in Mbnq.cmake.
// Only the test host is linked, as a program that does nothing.
int main() { return 0; }
