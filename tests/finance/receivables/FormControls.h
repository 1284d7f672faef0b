#pragma once

#include "support/FormDriving.h"

#include <QWidget>

namespace kv::finance::receivables::test {

// A form's control by its component name.
template <class T> T* el(QWidget& form, const char* nome)
{
    return kv::test::control<T>(form, nome);
}

}  // namespace kv::finance::receivables::test
