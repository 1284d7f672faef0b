#pragma once

namespace kv {

// The hour-glass for the life of the guard: set when it is made, taken back
// when it goes, on every way out. Guards nest. When someone else cleared the
// cursors meanwhile (normalCursor), the guard takes back nothing.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Back to the normal cursor, whoever set the hour-glass and however often.
    static void normalCursor();
};

}  // namespace kv
