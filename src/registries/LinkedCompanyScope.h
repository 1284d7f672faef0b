#pragma once

namespace kv::registries {

// Widens, for as long as it lives, the companies the logged-in user may see
// in a search with the registry companies of the companies he may use: the
// cost-centre companies (EM_DEPARTAMENTOCOD) or the supplier-registry
// companies (EM_FORNECEDORCOD), besides the linked companies. A cost centre
// or supplier kept under a company the user has no row for is then listed.
// The user's earlier settings come back when it ends.
class LinkedCompanyScope {
public:
    enum class Registro { CentrosDeCusto, Fornecedores };

    explicit LinkedCompanyScope(Registro registro);
    ~LinkedCompanyScope();
    LinkedCompanyScope(const LinkedCompanyScope&) = delete;
    LinkedCompanyScope& operator=(const LinkedCompanyScope&) = delete;

private:
    Registro registro_;
    bool incluirVinculadas_ = false;
    bool registroVinculado_ = false;
};

}  // namespace kv::registries
