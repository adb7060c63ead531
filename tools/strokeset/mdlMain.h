#pragma once
// Start of the line type tool: the start-up selection, then the main window.
class Form1;

namespace mdlMain {

// Reads the start-up selection, creates, loads and shows Form1 with the focus on its drawing.
// Null when the window could not open (the reason was shown); the caller ends the program.
Form1* Start();

} // namespace mdlMain
