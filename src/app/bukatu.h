#pragma once
// Closing a screen and ending the program, giving the display back first when
// it was switched at start-up.

class Form;
class Program;

namespace Bukatu {

void CloseScreen(Program &program, Form &window);

} // namespace Bukatu
