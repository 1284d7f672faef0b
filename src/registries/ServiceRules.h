#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace kv::db {
class DataSet;
class Transaction;
}  // namespace kv::db
namespace kv::ui {
class TKvQuery;
}

namespace kv::registries {

// The services of a company: the rows of PRODUTOS of type 'S' under the
// product-registry company (EM_PRODUTOCOD, the company itself when blank).
class ServiceRules {
public:
    // The service :Data2 of the company :Data1, audited by PR_REGISTRO,
    // cached; the update statements write every column of the row. The
    // before-post rule copies the PIS withholding flag into the COFINS one.
    static ui::TKvQuery* criarQuProdutos(QObject* parent);

    static QString empresaProdutos();

    // The proposed code of a new service: the company's highest service code
    // plus one, six digits (1 when it cannot be read).
    static QString proximoCodigo(const QString& empresa);
    // The code after a duplicate: the highest code of every product and
    // service of the current company plus one, as a plain number.
    static QString proximoCodigoAposDuplicado();

    // Whether a product or service of the company has that code.
    static bool codigoExiste(const QString& empresa, const QString& codigo);

    // A typed code as stored: six digits; none when it is not a number.
    static std::optional<QString> codigoDigitado(const QString& texto);

    // The defaults of a new service in `q` (in insert): today, active, the
    // code, PR_EAN 1 and every withholding flag 'N'.
    static void novoServico(db::DataSet& q, const QString& codigo);

    // Whether the company keeps an accounting account and a cost centre per
    // service (FLGCCSP 'S' of the company's configuration row).
    static bool contaPorServico(const QString& empresa);
    // The grade an account linked to a service must have: 6 with the
    // six-level chart of the fiscal base, else 5.
    static int grauAnalitico(const QString& empresa);

    // The column by which the audit log and its viewer name a service, by the
    // purchases code kind.
    struct ColunaCodigo {
        QString coluna;
        QString legenda;
    };
    static ColunaCodigo colunaCodigo(const QString& tipoCompras);

    // An account column completed from what the edit holds: its last five
    // characters looked up as a reduced account; empty when none matches.
    struct Conta {
        QString conta;
        QString descricao;
    };
    static Conta completarConta(const QString& texto);

    // The service's own account or cost centre, by reduced code.
    struct Vinculo {
        enum class Resultado { Encontrado, GrauErrado, NaoEncontrado } resultado = Resultado::NaoEncontrado;
        QString texto;      // the full code shown in the edit
        QString descricao;  // shown in the label
    };
    static Vinculo contaServico(const QString& reduzido, int grau);
    static Vinculo centroCustoServico(const QString& reduzido);
    static QString avisoGrauConta(int grau);
    static QString avisoGrauCentroCusto();

    // What the save writes besides the edited columns.
    struct Gravacao {
        QString empresa;  // the product company
        bool contaPorServico = false;
        QString conta;         // kept reduced account code
        QString centroCusto;   // kept reduced cost-centre code
        QString colunaCodigo;  // the audit's record code column
    };
    // Saves the service being inserted or edited in one transaction: a new
    // one draws its key from SP_GENERATOR_PRODUTO and gets its type and
    // company; both drop the service's extra description lines; a revenue of
    // 0 is stored empty. On failure the data set keeps its state and values
    // and the error propagates.
    static void gravar(ui::TKvQuery& q, const Gravacao& g);
    // The two halves of gravar for the form's save: the columns written
    // before the transaction, and what runs inside it before the post.
    static void prepararGravacao(db::DataSet& q, const Gravacao& g);
    static void antesDoPost(ui::TKvQuery& q, db::Transaction& t, const Gravacao& g);
};

}  // namespace kv::registries
