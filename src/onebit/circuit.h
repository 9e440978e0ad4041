#pragma once
// The one-bit full adder as the screen draws and animates it: the inputs, the
// letters, the wires, the five gates, the two outputs, and the red segments
// each animation step draws, all in twips.  What the gates compute and when
// each step shows what is the run model's.

#include "model/oneBitRun.h"

#include <cstdint>
#include <stdexcept>

namespace circuit {

// A control placed by its name and top left corner.
struct Placed {
    const char *name;
    double left, top;
};
// The three inputs, whose caption is the bit, "1" with a border.
struct InputPlace {
    const char *name;
    double left, top;
    OneBitRun::Input input;
};
inline constexpr InputPlace inputs[] = {{"lblB0", 4080, 2280, OneBitRun::Input::B},
                                        {"lblA0", 5760, 2280, OneBitRun::Input::A},
                                        {"lblC0", 8400, 5280, OneBitRun::Input::CarryIn}};
inline const InputPlace &inputPlace(OneBitRun::Input input) {
    for (const InputPlace &in : inputs)
        if (in.input == input)
            return in;
    throw std::logic_error("no such input");
}

// Letters beside the inputs and outputs.
struct Letter {
    const char *name;
    double left, top, width, height;
    const char *caption;
    bool large; // 13.5 pt bold; the subscripts keep the default font
};
inline constexpr Letter letters[] = {
    {"lblB", 4560, 2880, 465, 360, "B", true},      {"lblA", 6240, 2880, 375, 360, "A", true},
    {"lblC", 7605, 5040, 375, 360, "C", true},      {"lblIn", 7920, 5160, 135, 195, "in", false},
    {"lblS", 6315, 7320, 225, 360, "S", true},      {"lblC2", 2400, 4800, 375, 360, "C", true},
    {"lblOut", 2760, 4920, 255, 195, "out", false},
};

// The wires of the circuit, always drawn black and one pixel wide.
struct Wire {
    const char *name;
    double x1, y1, x2, y2;
};
inline constexpr Wire wires[] = {
    {"Line1", 4440, 2880, 4440, 3360},  {"Line6", 4440, 3360, 4440, 4280},
    {"Line10", 4440, 3840, 5880, 3840}, {"Line11", 5880, 3840, 5880, 4280},
    {"Line2", 6120, 2880, 6120, 3360},  {"Line7", 6120, 3360, 6120, 4280},
    {"Line9", 6120, 3600, 4680, 3600},  {"Line8", 4680, 4260, 4680, 3600},
    {"Line3", 7440, 5520, 8280, 5520},  {"Line17", 5440, 5520, 7440, 5520},
    {"Line19", 6240, 5520, 6240, 6080}, {"Line12", 4560, 4680, 4560, 5160},
    {"Line13", 4560, 5160, 3880, 5160}, {"Line15", 6000, 4820, 6000, 6080},
    {"Line18", 6000, 5280, 5440, 5280}, {"Line14", 3880, 5400, 5000, 5400},
    {"Line16", 6120, 6620, 6120, 7080}, {"Line5", 6120, 7080, 6120, 7920},
    {"Line20", 3440, 5280, 3120, 5280}, {"Line4", 3120, 5280, 2280, 5280},
};

// The five gates: picture, highlight frame and output label.
struct GatePlace {
    Gate gate;
    const char *picture, *svg;
    double left, top, width, height;
    const char *frame;
    double frameLeft, frameTop;
    const char *output;
    double outputLeft, outputTop;
};
inline constexpr GatePlace gates[] = {
    {Gate::And, "imgAND", "gate_and_down", 4320, 4200, 495, 555, "shpAND", 4260, 4200, "lblAND",
     4440, 4320},
    {Gate::Xor, "ImgXOR", "gate_xor_down", 5730, 4200, 555, 690, "shpXOR", 5700, 4230, "lblXOR",
     5880, 4400},
    {Gate::And2, "ImgAND2", "gate_and_left", 4920, 5160, 615, 525, "shpAND2", 4920, 5120, "lblAND2",
     5160, 5240},
    {Gate::Xor2, "ImgXor2", "gate_xor2_down", 5850, 6000, 555, 690, "shpXOR2", 5820, 6030,
     "lblXOR2", 6000, 6200},
    {Gate::Or, "ImgOR", "gate_or_left", 3360, 5010, 630, 540, "shpOR", 3360, 5000, "lblOR", 3600,
     5120},
};

// The sum and the carry-out: from the step that shows them, a ring and the
// value of the gate that drives them.
struct Output {
    const char *ring;
    double ringLeft, ringTop;
    const char *value;
    double valueLeft, valueTop;
    int16_t step;
    Gate from;
};
inline constexpr Output outputs[] = {
    {"shpS", 5520, 7800, "lblS0", 6000, 7920, OneBitRun::sumStep, Gate::Xor2},
    {"shpCout", 1200, 4920, "lblCout0", 1680, 5040, OneBitRun::carryOutStep, Gate::Or},
};

// The red segments each step draws over the wires, in order.
struct Segment {
    int16_t step;
    double x1, y1, x2, y2;
};
inline constexpr Segment segments[] = {
    {0, 4440, 2880, 4440, 3840},  {0, 6120, 2880, 6120, 3600}, {0, 8280, 5520, 6240, 5520},
    {1, 4440, 3840, 5880, 3840},  {1, 6120, 3600, 4680, 3600}, {1, 4440, 3840, 4440, 4280},
    {1, 6120, 3600, 6120, 4280},  {1, 6240, 5520, 6240, 6080}, {1, 6240, 5520, 5440, 5520},
    {2, 5880, 3840, 5880, 4280},  {2, 4680, 3600, 4680, 4280}, {5, 4560, 4700, 4560, 5160},
    {5, 6000, 4840, 6000, 5280},  {6, 4560, 5160, 3880, 5160}, {6, 6000, 5280, 5440, 5280},
    {6, 6000, 5280, 6000, 6080},  {9, 5000, 5400, 3880, 5400}, {9, 6120, 6620, 6120, 7920},
    {12, 3440, 5280, 2280, 5285},
};

// The work-in-progress signs shown while a run goes on.
inline constexpr Placed workSigns[] = {
    {"imgLanean", 3360, 3600}, {"imgLanean2", 6480, 3600}, {"imgLanean3", 6480, 6120}};
inline constexpr const char *navigationIcons[] = {"imgEtxe", "imgAurr", "imgBukatu"};

// Exercise mode: the prediction toggles of S and the carry-out, beside their
// rings, each with the frame that marks it once checked.
struct PredictionPlace {
    OneBitRun::Digit digit;
    const char *toggle, *mark;
    double left, top;
};
inline constexpr PredictionPlace predictions[] = {
    {OneBitRun::Digit::Sum, "lblIragS", "shpIragS", 6960, 7920},
    {OneBitRun::Digit::CarryOut, "lblIragCout", "shpIragCout", 360, 5040}};

// The rows of the truth table stand this far apart.
inline constexpr double rowPitch = 480;

} // namespace circuit
