#pragma once

#include <QStringList>

namespace kv::ui {

// The companies whose audit entries a user may see: every company, or the
// listed codes ("0001"). Entries written without a company belong to none
// and are visible in either case.
struct CompanyScope {
    bool all = true;
    QStringList codes;

    static CompanyScope everyCompany() { return {}; }
    static CompanyScope only(const QStringList& codes) { return {false, codes}; }
};

}  // namespace kv::ui
