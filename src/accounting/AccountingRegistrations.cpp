/*
 * Keeps a constant table pairing a number with a grid's name and hands it whole to ui under
 * "accounting".
 */
#include "accounting/AccountingRegistrations.h"

#include "ui/GridNumbers.h"

#include <array>

namespace kv::accounting {

namespace {
constexpr std::array<ui::GridNumber, 1> kGradesContabeis{{{1126, "TFrmIntegracaoContabil.gridLayout"}}};
}

void registerExtensions()
{
    ui::registerGridNumbers("accounting", kGradesContabeis);
}

}  // namespace kv::accounting
