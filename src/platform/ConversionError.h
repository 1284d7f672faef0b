#pragma once

#include <stdexcept>
#include <string>

#include <QString>

namespace kv {

// A text that does not convert to the number, date or code it should hold.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& message) : std::runtime_error(message.toStdString()) {}
    explicit ConversionError(const std::string& message) : std::runtime_error(message) {}
    explicit ConversionError(const char* message) : std::runtime_error(message) {}
};

}  // namespace kv
