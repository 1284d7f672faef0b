#pragma once

namespace kv::users {

// A public field of the user holders (TConfigModulos, TDadosUsuario,
// TFrmUsuFiles) that reads and writes like a plain value. On the process's own
// holders it is bound to the logged-in user's value, so every holder sees the
// same user; on any other holder, and on every copy, it is a value of its own.
template <typename T> class LoggedUserField {
public:
    LoggedUserField() = default;
    LoggedUserField(const T& value) : own_(value) {}
    // A copy is a snapshot: it keeps the value, not the binding.
    LoggedUserField(const LoggedUserField& other) : own_(other.get()) {}
    LoggedUserField& operator=(const LoggedUserField& other) { return *this = other.get(); }
    LoggedUserField& operator=(const T& value)
    {
        (shared_ ? *shared_ : own_) = value;
        return *this;
    }

    operator T() const { return get(); }
    T get() const { return shared_ ? *shared_ : own_; }

    // From now on the field is `shared` (the logged-in user's value).
    void bind(T& shared) { shared_ = &shared; }
    bool isBound() const { return shared_ != nullptr; }

private:
    T own_{};
    T* shared_ = nullptr;
};

}  // namespace kv::users
