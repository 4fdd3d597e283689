// Physical World: hands off to its menu.
#include "physical/physical_program.h"

int main() { return vorna::runPhysicalWorld(); }
