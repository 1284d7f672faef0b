#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace kv::db {
class DataSet;
}

namespace kv {

// The shared postal-code lookup: a query on the postal-code database, the
// states (a data set with UF_UF and UF_REGISTRO, given by its owner), the
// choice among several addresses (the address-choice dialog, given by the
// windows that own the object) and the last result.
class BuscaEndereco {
public:
    // Shows the rows of the query and answers whether the user chose one; the
    // chosen row is then the query's current row.
    using Escolha = std::function<bool(db::DataSet& linhas)>;

    BuscaEndereco();
    ~BuscaEndereco();

    void setConnectionName(const QString& name);
    void setEstados(db::DataSet* estados) { estados_ = estados; }
    void setEscolha(Escolha escolha) { escolha_ = std::move(escolha); }
    // The choice every new lookup object starts with: the programs install
    // their address-choice dialog here, so the address forms offer it.
    static void setEscolhaPadrao(Escolha escolha);
    static const Escolha& escolhaPadrao();
    db::DataSet& query() { return *query_; }

    QString Logradouro;
    QString Bairro;
    QString Cidade;
    QString Estado;
    QString Cep;
    int RegistroEstado = 0;

private:
    friend bool BuscarCep(BuscaEndereco&, const QString&);
    friend bool BuscarCepPorLogradouro(BuscaEndereco&, const QString&, const QString&);
    bool buscar();

    std::unique_ptr<db::DataSet> query_;
    db::DataSet* estados_ = nullptr;
    Escolha escolha_;
};

// Finds the address of a postal code: with its hyphen removed, 8 characters
// find that code, anything else the codes that contain it.
bool BuscarCep(BuscaEndereco& endereco, const QString& cep);

// Finds the addresses of a street as typed, its leading type ("AV.", "Rua",
// "R", "TV" ...) taken off and searched apart, optionally in one state.
bool BuscarCepPorLogradouro(BuscaEndereco& endereco, const QString& logradouro, const QString& uf);

// The street type a typed street begins with, and the street after it
// (trimmed); no type and the text as typed when none matches.
struct TipoLogradouro {
    QString tipo;
    QString rua;
};
TipoLogradouro SepararTipoLogradouro(const QString& logradouro);

}  // namespace kv
