#pragma once

namespace kv::ui {

// One field's exit check at a time. A check that refuses shows its message
// and puts the focus back on its own field, which makes the field the focus
// went to lose it at once: that field's check must not run then, or two
// refused fields would hand the focus to each other until the stack runs
// out. A check opens a scope first and, when nested(), lets the exit pass;
// the skipped field is checked again when the user really leaves it.
class ExitCheckScope {
public:
    ExitCheckScope() : nested_(depth_ > 0) { ++depth_; }
    ~ExitCheckScope() { --depth_; }
    ExitCheckScope(const ExitCheckScope&) = delete;
    ExitCheckScope& operator=(const ExitCheckScope&) = delete;

    bool nested() const { return nested_; }

private:
    static inline int depth_ = 0;  // widgets live on the one GUI thread
    bool nested_;
};

}  // namespace kv::ui
