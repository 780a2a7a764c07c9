#include "StartUp.h"

int main(int argc, char* argv[]) {
    return runCalculator(argc, argv);
}
