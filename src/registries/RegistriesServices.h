#pragma once

#include <QString>

// What the registries hand other subsystems: the requests and results of
// the registry forms those open by class name.
namespace kv::registries {

// The product registry on one product of a company (the stock query's
// double click on a balance row).
struct ProductFormRequest {
    int produto = 0;  // PR_REGISTRO
    QString empresa;  // CECODEMP
};
struct ProductFormResult {};

}  // namespace kv::registries
