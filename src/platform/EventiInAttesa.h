// What the main thread does with the events that come while it waits for a long operation.
#pragma once

namespace korvine {

/// Lets the windows paint. The user's input is held back, so that nothing starts in the middle of the operation,
/// unless an `InputInAttesa` lives.
void ElaboraEventiInAttesa();

/// While one lives, the waits also take the user's input: for a modal window whose Annulla stops the operation, the
/// one window that the input can reach then. Main thread only.
class InputInAttesa {
public:
    InputInAttesa();
    ~InputInAttesa();
    InputInAttesa(const InputInAttesa&) = delete;
    InputInAttesa& operator=(const InputInAttesa&) = delete;
};

} // namespace korvine
