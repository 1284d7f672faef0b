#pragma once

#include <QString>

#include <optional>

// The look-ups of the receivables report forms' edits, every typed value
// bound.
namespace kv::finance::receivables::ReceivablesReportLookups {

struct Achado {
    int registro = 0;  // the row's key (CFCODIGO, CT_REGISTRO, TP_REGISTRO, RE_REGISTRO)
    QString codigo;
    QString descricao;
};

std::optional<Achado> empresa(const QString& codigo);               // EM_RAZAO
std::optional<Achado> clientePorReduzido(const QString& reduzido);  // CL_RAZAO
std::optional<Achado> contaPorCodigo(const QString& codigo);        // "Conta: " CT_CONTA
std::optional<Achado> contaPorRegistro(int registro);               // "Conta: " CT_CONTA "-" CT_DIG
std::optional<Achado> tipoPorCodigo(const QString& codigo);         // TP_DESCRICAO
// "NNNNNN" or "NNN.NNN": the group is the first three digits, the item the last three.
std::optional<Achado> receita(const QString& codigo);    // RE_DESC1
std::optional<Achado> atividade(const QString& codigo);  // AT_DESCRICAO
// The cost centre of the current company with that code.
std::optional<Achado> centroCusto(const QString& codigo, const QString& empresa);

}  // namespace kv::finance::receivables::ReceivablesReportLookups
