// Linked by the MinGW check with the Windows address opener and the program's resources; never
// run.
#include "platform/OpenAddress.h"

int main() {
    return platform::openAddressWithSystem("https://localhost") ? 0 : 1;
}
