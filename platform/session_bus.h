#pragma once

namespace pellamy {

// In a session with a display but no D-Bus session bus (an ssh -X login, a
// bare X server), the bus library would start a bus daemon of its own the
// first time Qt's accessibility asks for the session bus: a daemon that
// outlives the game and writes under the home folder. Called once the
// application object exists, this leaves the game without a bus in such a
// session, and changes nothing where a session bus runs. Programs the game
// starts see the environment as it was.
void PreventSessionBusAutolaunch();

}  // namespace pellamy
