#pragma once

#include "finance/receivables/InstalmentPlan.h"
#include "platform/Decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>
#include <stdexcept>
#include <vector>

namespace kv::purchasing {

// An item of the classic purchase-order form.
struct ItemOrdemClassica {
    int IT_CODIGO = 0;
    QString IT_PRODUTO;
    QString IT_DESCRICAO;
    QString OC_UNIDADE;
    int PR_REGISTRO = 0;
    Decimal IT_QUANTIDADE;
    Decimal IT_VLRUNITARIO;
    Decimal IT_VLRTOTAL;
};

// An order as the classic form keeps it: the header columns it writes and
// those it writes back as they were read.
struct OrdemCompraClassica {
    int OC_REGISTRO = 0;  // 0: a new order
    int OC_CODIGO = 0;
    QString CECODEMP;
    QDateTime OC_DTACOMPRA, OC_DTAPREVISAO;
    int CFCODIGO = 0, FO_REGISTRO = 0, OR_REGISTRO = 0, DE_REGISTRO = 0, EG_REGISTRO = 0, CO_REGISTRO = 0,
        RQ_REGISTRO = 0;
    QString OC_VENDEDOR;
    QString OC_FRETE = QStringLiteral("P");
    QString OC_STATUS = QStringLiteral("0");
    Decimal OC_VLRFRETE, OC_VLRSUBTOTAL, OC_ALQDESCONTO, OC_VLRDESCONTO, OC_VLRTOTAL;
    QString OC_OBS1, OC_OBS2, OC_OBS3, OC_OBS4;
    QString OC_APROVADO, OC_PARCFIN, OC_GERARPARCELAS;
    QVariant OC_EMPAGUARDO, OC_GERENTE, OC_DTAAPROVACAO;
    std::vector<ItemOrdemClassica> itens;

    bool nova() const { return OC_REGISTRO == 0; }
    bool faturada() const { return OC_APROVADO == QLatin1String("S"); }
};

// The product code that is taken without a product behind it.
inline constexpr const char* kProdutoSemCadastro = "9999999999999";

// The running totals of the form as an item or a discount changes. `anterior`
// is the item total before the change (TotalItemAnterior).
//  1 an item inserted: anterior := 0
//  2 an item put in edit, or a discount edit entered: anterior := the item's total
//  3 before an item is posted: its total := quantity x price, the sub-total
//    moves by the difference, then the discount rule
//  4 before an item is deleted: the sub-total loses its total, then the rule
//  5 a discount edit left: the discount rule
// The rule: a percentage above 0 sets the discount to % / 100 x sub-total;
// the total is sub-total - discount. Nothing is rounded; the freight stays out.
void CalcularTotais(OrdemCompraClassica& ordem, int caso, ItemOrdemClassica* item, Decimal& anterior);

// The first save check that fails, in the form's order, with the field the
// focus goes to; none when the order can be saved.
struct FalhaOrdemClassica {
    QString mensagem;
    QString campo;  // "itens", "operacao", "fornecedor", "formaPagamento"
};
std::optional<FalhaOrdemClassica> ValidarOrdemClassica(const OrdemCompraClassica& ordem);

// Whether the save writes payable titles: the company integrates purchases
// with the payables (CO_COMPRASFIN '1') and the order's purchase operation
// integrates (OR_INTEGRA 'S').
bool IntegraFinanceiro(const OrdemCompraClassica& ordem);

// The instalments of the order's total by its payment term from its date,
// numbered after its order number as nine digits: what the instalment
// dialog is handed.
finance::receivables::InstalmentPlan PlanoDaOrdem(const OrdemCompraClassica& ordem);

// An order the classic form refuses to change.
class OrdemRecusada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GravacaoOrdemClassica {
    int OC_REGISTRO = 0;
    int OC_CODIGO = 0;
    QStringList avisos;  // supplier updates that failed (the save went on)
};

// Stores the order in one unit of work: a new order takes its key from
// GEN_ORDCOMPRA and its number from the order series (the typed one when
// free), the company of the workstation and OC_PARCFIN 'S'; a stored one
// loses its open titles (a null settled flag counts as open). Then the
// items, the supplier's contact and buyer (a failure of either is told and
// the save goes on) and, when `parcelas` is given and the order integrates,
// one payable title per instalment carrying the order's key; with
// `utilizarSaldo` (the dialog's advance box) the instalments it marked use
// the supplier's advance balance. An instalment marked to settle at once is
// settled on its due date to the operation's account when the user may
// settle payables; else it is written open. Throws
// OrdemRecusada for an invoiced order, db::DatabaseError or
// std::runtime_error when a write fails: nothing is stored then.
GravacaoOrdemClassica GravarOrdemClassica(OrdemCompraClassica& ordem,
                                          const std::optional<finance::receivables::InstalmentPlan>& parcelas,
                                          int usuario, int numeroProposto = 0, bool utilizarSaldo = false);

// Deletes the order with its items and open titles in one unit of work;
// settled titles stay. Refused for an invoiced order.
void ExcluirOrdemClassica(int ocRegistro);

// The order of that key (of the company given); none when there is none.
std::optional<OrdemCompraClassica> AbrirOrdemClassica(int ocRegistro, const QString& empresa);

// A title of the order's list.
struct TituloOrdem {
    int TI_REGISTRO = 0;
    int CFCODIGO = 0, CT_REGISTRO = 0, NF_REGISTRO = 0, OC_REGISTRO = 0, TP_REGISTRO = 0;
    QString Parcela;  // "n/N"
    QDateTime TI_DTAEMISSAO, TI_DTAVENCIMENTO, TI_DTABAIXA;
    Decimal TI_VLRTITULO;
    QString TI_BAIXADO;
};
QList<TituloOrdem> TitulosDaOrdem(int ocRegistro);

// The look-ups of the form's code edits: by the code typed, or by the key an
// order holds.
enum class CadastroOrdem { Fornecedor, FormaPagamento, Operacao, Empresa, EnderecoEntrega, Comprador, CentroCusto };
struct AchadoOrdem {
    int registro = 0;
    QString codigo;
    QString descricao;
    QVariantMap extra;  // the supplier's FO_CONTATO and FO_CNPJ, the operation's DE_REGISTRO, the
                        // company's EG_REGISTRO
};
// The supplier by its reduced code; the payment term by FO_CODIGO; the
// operation by OR_CODIGO of the current company; the company by CECODEMP;
// the delivery address by EG_CODIGO; the buyer by CO_CODIGO of any company;
// the cost centre by DE_CODIGO.
std::optional<AchadoOrdem> AcharPorCodigo(CadastroOrdem cadastro, const QString& codigo);
std::optional<AchadoOrdem> AcharPorRegistro(CadastroOrdem cadastro, const QVariant& registro);

// The product of the current company with that code (PR_CODIGO): its key,
// description, purchase unit and purchase price.
struct ProdutoOrdem {
    int PR_REGISTRO = 0;
    QString PR_DESCRICAO, PR_UNDCOMPRA;
    Decimal PR_VLRCOMPRA;
};
std::optional<ProdutoOrdem> ProdutoDaOrdem(const QString& codigo);

// What the import of a requisition took into the order.
struct RequisicaoDaOrdem {
    int RQ_NUMERO = 0;
    QString CECODEMP;
    QString EM_RAZAO;  // the requisition's branch
    int itens = 0;
};
// Appends every item of the requisition with that key to the order, in the
// requisition's order and numbered after the order's own items (from
// `ultimoItem` + 1, which follows): the product's code in the purchases code
// column, its description and sale unit, the quantity requested, price 0.
// The order takes the requisition's key and branch. None, and the order
// unchanged, when there is no such requisition. Database errors throw
// db::DatabaseError.
std::optional<RequisicaoDaOrdem> ImportarRequisicao(OrdemCompraClassica& ordem, int rqRegistro, int& ultimoItem);
// The number of the requisition with that key; 0 when none.
int NumeroRequisicaoDaOrdem(int rqRegistro);

}  // namespace kv::purchasing
