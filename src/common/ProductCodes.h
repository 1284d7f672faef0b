#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace kv::db {
class DataSet;
}

namespace kv {

// The product codes a company's users type, by the purchases code kind of
// the company configuration ("0" six digits, "1" six digits and the check
// digit, "2".."4" the access keys, "5" the bar code).

// A typed code normalised by the purchases kind: "0" zero-pads to six digits
// and "1" to six digits followed by the typed check digit, unless the code
// already has the full length (then it is returned exactly as typed); a code
// that is not a number becomes the empty text. Other kinds: unchanged.
QString FormatarCodigoProduto(const QString& codigo);
QString FormatarCodigoProduto(const QString& codigo, const QString& tipo);

// The check digit of a six-digit product code: the digits weighted 1 to 6,
// summed, modulo 11, 10 giving 0. Fewer than six characters, or a non-digit
// among the first six, raise ConversionError.
QString CalcularDigito(const QString& codigo);

// The product company: the company whose product register the configured
// company uses (EM_PRODUTOCOD), the configured company itself when that is
// blank.
QString EmpresaProduto();

// Looks a typed code up among the products (ExisteProduto) or the services
// (ExisteServico) of the product company, by the purchases kind; `produtos`
// is left open on the rows found. The typed code is always bound.
bool ExisteProduto(const QString& codigo, db::DataSet& produtos);
bool ExisteServico(const QString& codigo, db::DataSet& produtos);
// True when a product of the product company has that PR_CODIGO.
bool ExisteCodigoProduto(const QString& codigo);

// The lookups behind them: the rows of the product company whose `coluna`
// equals `valor` and, when `coluna2` is given, whose `coluna2` equals
// `valor2` (columns named by the calling code, values bound), among the
// services only for LocalizarServico. True when there are rows; `digito` then
// receives PR_DIGITO of the first. LocalizarCodigoProduto closes `produtos`
// again; the other two leave it open on the rows found.
bool LocalizarProduto(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                      const QString& valor, const QString& valor2, QString& digito);
bool LocalizarServico(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                      const QString& valor, const QString& valor2, QString& digito);
bool LocalizarCodigoProduto(db::DataSet& produtos, const QString& coluna, const QString& coluna2,
                            const QString& valor, const QString& valor2, QString& digito);

// The code of the current row of `produtos` as the purchases kind shows it:
// PR_CODIGO ("0"), PR_CODIGO "-" PR_DIGITO ("1"), an access key ("2".."4") or
// the bar code ("5"); empty for any other kind or without a row.
QString PegarCodigoProduto(const db::DataSet& produtos);

// Chooses among several products whose `coluna` equals `valor` (the product
// search by column, opened already searching, which the forms layer
// installs): the chosen PR_REGISTRO, empty when the user cancels.
using EscolhaProdutoPorCampo = std::function<QString(const QString& coluna, const QString& valor)>;
void setEscolhaProdutoPorCampo(EscolhaProdutoPorCampo escolha);

// The PR_REGISTRO, as text, of the product of the product company whose
// column `coluna` (named by the calling code) equals `valor` (bound): "0"
// when none has it, the row's when one has, the user's choice when several
// have (empty when he cancels, or when no chooser is installed). The
// ...Empresa variant also keeps to the kind `tipo` ("P" or "S") when given.
// Database errors throw db::DatabaseError.
QString PegarRegistroProdutoPorCampo(const QString& coluna, const QString& valor);
QString PegarRegistroProdutoPorCampoEmpresa(const QString& coluna, const QString& valor, const QString& tipo);

// The stock quantity at the end of `data` in the selected company of the
// product with that code (in the code column of the purchases kind), from
// the database's stock balance procedure; 0 when it gives no row. Database
// errors throw db::DatabaseError.
double SaldoEstoqueProduto(const QString& codigo, const QDate& data);

// True when the product (kind "P") or service of `empresa` whose code column
// `campoCodigo` (named by the calling code) equals `codigo` is inactive
// (PR_SITUACAO "I"), after telling the user; false, silently, otherwise.
bool ProdutoInativo(const QString& empresa, const QString& tipo, const QString& codigo,
                    const QString& campoCodigo);

}  // namespace kv
