// Physical World: hands off to its menu.
#include "physical/physical_menu.h"

int main() { return vorna::runPhysicalWorld(); }
