// A library named like the calculation library that lacks its export `clhde`.

__attribute__((visibility("default"))) int not_the_entry() { return 0; }
