#pragma once
// Ending the program: the real one leaves the event loop; tests record it.

class Ending {
public:
    virtual ~Ending() = default;
    virtual void endProgram() = 0;
};

class QuitEnding : public Ending {
public:
    void endProgram() override;
};
