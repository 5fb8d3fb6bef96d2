#include "money.h"

void Money::Option2_Click() { }
void Money::Option3_Click() { }
