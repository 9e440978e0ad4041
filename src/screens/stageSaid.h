#pragma once
// What a screen reader hears of one stage of the n-bit adder as it starts or
// opens: its bit position and its inputs, the carry it received among them,
// so that a carry is heard going from one stage into the next.

#include <QString>

// "Etapa 1: A 1, B 0, sarrerako eramana 1", in the language in force.
QString stageSaid(int bit, int a, int b, int carryIn);
