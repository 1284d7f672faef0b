#pragma once

#include <QString>

#include <optional>

// The registries the manual movement's header reads: movement types,
// operations, parties and operation natures. Read on the second connection.
namespace kv::stock {

struct TipoLido {
    QString EMT_TIPO;
    QString EMT_DESCRICAO;
};
// The movement type with that number; none for an unknown or unreadable one.
std::optional<TipoLido> LerTipoMovimento(const QString& codigo);

struct OperacaoLida {
    int registro = 0;
    QString descricao;
    QString ALTERA_CUSTO;  // the operation's OE_ALTERA_VALOR_COMPRA, "N" when blank
    int NO_REGISTRO = 0;
    QString NO_CODIGO;
};
// An operation code zero-padded to four digits; empty for a text that is not a number.
QString CodigoOperacaoDigitado(const QString& texto);
// The company's incoming operation (kind "E") or outgoing one (any other kind).
std::optional<OperacaoLida> LerOperacao(const QString& empresa, const QString& letra, const QString& codigo);

struct ParteLida {
    int CFCODIGO = 0;
    QString razao;
};
// The client (party kind "C") or supplier ("F") with that reduced code, in
// the company whose registry `empresa` uses for them; the code zero-padded
// to five digits.
std::optional<ParteLida> LerParte(const QString& empresa, const QString& tipoParte, const QString& reduzido);

struct NaturezaLida {
    int NO_REGISTRO = 0;
    QString NO_DESCRICAO;
};
std::optional<NaturezaLida> LerNatureza(const QString& codigo);

struct ProdutoLido {
    int PR_REGISTRO = 0;
    QString PR_DESCRICAO;
};
// The product whose code column, trimmed, equals the code, in any company.
std::optional<ProdutoLido> LerProduto(const QString& coluna, const QString& codigo);

}  // namespace kv::stock
