#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

namespace kv::db {
class DataSet;
}

namespace kv::registries {

// The rules of the product registry (PRODUTOS rows with PR_TIPO "P"), apart
// from its window. Products live under the product-registry company
// (EM_PRODUTOCOD of the selected company); codes are proposed and tested
// there, so two companies sharing one registry never clash.
class ProductRules {
public:
    // The pages a failed check selects.
    enum class Aba { Estoque, Pedidos, Compras, DescricaoTecnica, Imagens };

    struct Falha {
        QString mensagem;
        bool aviso = false;  // warning icon; otherwise error
        Aba aba = Aba::Pedidos;
        QString campo;  // the column whose edit takes the focus
    };

    // The product-registry company of the selected company.
    static QString empresaCadastro();

    // Defaults of a new product: registration date now, active, for resale,
    // moves stock, EAN 13, sold by quantity, "UN" units, and the next code
    // of the registry company as a plain number.
    static void novoProduto(db::DataSet& produto);
    // The next product code of the registry company (highest plus one).
    static int proximoCodigo();
    // A typed code padded to six digits ("57" -> "000057"); text that is no
    // number gives six zeros. Blank: nullopt (the code is refused).
    static std::optional<QString> codigoPadronizado(const QString& digitado);
    // Whether a product of the registry company already has that code.
    static bool codigoExiste(const QString& codigo);
    // Another product of the registry company already has that value in the
    // alternative-key column (the product `registro` itself excluded).
    static bool chaveAlternativaExiste(const QString& coluna, const QString& valor, const QVariant& registro);

    // The situation choice: "I" keeps an inactivation date already present
    // and sets `agora` when there is none; "A" stores the zero date.
    static void aplicarSituacao(db::DataSet& produto, const QString& situacao,
                                const QDateTime& agora = QDateTime::currentDateTime());
    // The zero date stored as the inactivation date of an active product.
    static QDateTime dataZero();

    // The save checks, in order; the first failing one. `icmsCompra` is the
    // typed purchase ICMS situation.
    static std::optional<Falha> verificarGravacao(const db::DataSet& produto, const QString& icmsCompra);

    // The purchase situations at save time: a blank purchase ICMS situation
    // takes the sale one (and its CEST when it has substitution), a blank
    // IPI one the sale one; both are then stored as ICM_REGISTRO and
    // IPI_REGISTRO. A situation not found gives its message.
    struct SituacoesCompra {
        QString icms;
        QString ipi;
    };
    static std::optional<QString> resolverSituacoesCompra(db::DataSet& produto, SituacoesCompra& digitadas);

    // Whether `coluna` (upper case) is one of the product code columns a
    // typed code may be looked up in: only those go into a statement.
    static bool colunaDeCodigo(const QString& coluna);
    // The products of the registry company whose code column (PR_CODIGO,
    // PR_CHAVE01..03, PR_BARRAS) holds the typed code: their keys.
    static QList<int> produtosPorCampo(const QString& coluna, const QString& codigo);
    // A product's value in that code column and its description; none when
    // no product has the key or the column is not one of those.
    struct CodigoDescricao {
        QString codigo;
        QString descricao;
    };
    static std::optional<CodigoDescricao> codigoEDescricao(const QString& coluna, int registro);
    // A product's description; none when no product has the key.
    static std::optional<QString> descricaoProduto(int registro);

    // An expense ('D', DESPESAS) or revenue ('R', RECEITAS) code typed as
    // "ggg.iii" (or its six digits), looked up in the revenue and expense
    // registry company: its key and description.
    struct Achado {
        int registro = 0;
        QString descricao;
    };
    static std::optional<Achado> codigoFinanceiro(char tipo, const QString& digitado);
    // A product group by its code, in the product-registry company.
    static std::optional<Achado> grupo(const QString& digitado);

    // Whether any other table names the product in a PR_REGISTRO column.
    static bool referenciado(int registro);

    // Whether the product keeps an accounting account and a cost centre:
    // FLGCCSP 'S' in the configuration of the product-registry company.
    static bool contabilEmUso();
    // The grade an account linked to a product must have: 6 when the fiscal
    // base's parameters say the company's chart has six levels, else 5. The
    // parameters are opened for this read and released after it.
    static int grauConta(const QString& empresa);
    // The held account and cost-centre codes as the edits' text gives them:
    // a text longer than five characters is a shown full code, whose last
    // five (account) or four (cost centre) characters are the code.
    static QString contaDoTexto(const QString& texto, const QString& atual);
    static QString centroCustoDoTexto(const QString& texto, const QString& atual);
};

}  // namespace kv::registries
