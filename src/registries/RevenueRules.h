#pragma once

#include <QString>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The rules of the revenue codes (RECEITAS), kept per revenue/expense
// registry company: a group and an item of three digits each.
class RevenueRules {
public:
    // "ggg.iii" from the two code boxes; a box that is no number counts as 0.
    static QString codigo(const QString& grupo, const QString& item);
    // The six digits a typed linked code stands for: the first three
    // characters and the next three, each zero-padded.
    static QString seisDigitos(const QString& digitado);

    // The item proposed for a group: its highest item within the company plus
    // one; 1 for a new group or when the highest cannot be read.
    static int proximoItem(const QString& empresa, int grupo);

    // A revenue as the revenue view lists it.
    struct Receita {
        int registro = 0;
        QString codigo;  // six digits
        QString descricao;
    };
    static std::optional<Receita> porRegistro(int registro);
    // The company's revenue with those six digits.
    static std::optional<Receita> porCodigo(const QString& empresa, const QString& seisDigitos);

    // Whether the company already has a revenue with that group and item.
    static bool codigoCadastrado(const QString& empresa, int grupo, int item);

    // The role flags when an edit starts: a reducer is a discount and neither
    // interest nor fine; otherwise no discount, and interest wins over fine.
    static void normalizarPapeis(db::DataSet& receitas);

    // How many receivable title lines use the revenue (SP_VERIFICA_INTEGRIDADE).
    static int usosEmTitulos(int registro);
    // The question asked when titles use the revenue.
    static QString perguntaUsos(int total);
};

}  // namespace kv::registries
