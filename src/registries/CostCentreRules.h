#pragma once

#include <QString>

namespace kv::registries {

// The cost centres (DEPARTAMENTOS) of the cost-centre registry company.
class CostCentreRules {
public:
    // The mask of the accounting cost-centre code: MASKCENTROCUSTO of the
    // configuration row owned by the company; empty when there is none.
    static QString mascara(const QString& empresa);
};

}  // namespace kv::registries
