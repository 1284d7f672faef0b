/*
 * Writes the receivable title of one closed invoice through TIncluiContasAReceber: the header, one
 * revenue line for the gross amount and, on a contract invoice, a negative line for each withheld
 * tax that qualifies. The small query functions resolve the operation, the revenue and the cost
 * centre, and gravar combines them through a chain of fallbacks. What depends only on the company
 * is read once and kept in Lidos, while what depends on the fixed revenue item, the client or the
 * product is read for each title. The order matters: header fields, MontarTitulo, the lines, then
 * Gravar, with ValorTotal carrying first the title value and later each line's amount.
 */
#include "finance/recurring/MonthlyBillingTitle.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "db/DatabaseError.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "platform/MessageService.h"

#include <QList>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace kv::finance::recurring {

// What a run's titles read, kept between them (MonthlyBillingTitle::Lidos),
// hence outside the anonymous namespace.
namespace titulo_da_geracao {

// A registro of 0 means that no revenue was found; gravar tests it to move on to the next source.
struct ReceitaDoTitulo {
    int registro = 0;
    QString codigo;  // six digits
    QString descricao;
};

// The operation whose type and account a title takes, and its revenue.
struct OperacaoDoTitulo {
    int tipo = 0;
    int conta = 0;
    ReceitaDoTitulo receita;
};

// A withheld line's flag and revenue key in the company row.
struct RetencaoDaEmpresa {
    bool marcada = false;
    QVariant receita;
};

}  // namespace titulo_da_geracao

namespace {

using titulo_da_geracao::OperacaoDoTitulo;
using titulo_da_geracao::ReceitaDoTitulo;
using titulo_da_geracao::RetencaoDaEmpresa;

// Expects the revenue table under the alias R in the query that embeds it. Each half of the code
// is padded to three digits, so 1 and 23 give 001023.
const QString kColunasDaReceita = QStringLiteral(
    "R.RE_REGISTRO, F_INTTOSTRZERO(R.RE_COD1, 3) || F_INTTOSTRZERO(R.RE_COD2, 3) RECEITA, R.RE_DESC1");

// Reads the current row of a query built on kColunasDaReceita. An empty result leaves registro at
// 0, and the description is cut to 40 characters, as on the withheld lines.
ReceitaDoTitulo receitaDe(const db::DataSet& q)
{
    ReceitaDoTitulo r;
    if (q.isEmpty())
        return r;
    r.registro = int(q.field(QStringLiteral("RE_REGISTRO")).asInteger());
    r.codigo = q.field(QStringLiteral("RECEITA")).asString().left(6);
    r.descricao = q.field(QStringLiteral("RE_DESC1")).asString().left(40);
    return r;
}

// The left joins keep the row when the fixed revenue item lacks a revenue or an operation, so one
// of the two can still be used without the other. With no row at all, tipo stays 0 and gravar
// takes the billing operation instead.
OperacaoDoTitulo operacaoDoFixo(int fixo)
{
    db::DataSet q(QStringLiteral("select ") + kColunasDaReceita +
                  QStringLiteral(", O.TP_REGISTRO, O.CT_REGISTRO from FIXOS_RECEITAS F left join RECEITAS R on "
                                 "R.RE_REGISTRO = F.RE_REGISTRO left join OPSAIDA O on O.OD_REGISTRO = "
                                 "F.OD_REGISTRO where F.FR_REGISTRO = :Fixo"));
    q.setParam(QStringLiteral("Fixo"), fixo);
    q.open();
    OperacaoDoTitulo o;
    if (q.isEmpty())
        return o;
    o.tipo = int(q.field(QStringLiteral("TP_REGISTRO")).asInteger());
    o.conta = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
    o.receita = receitaDe(q);
    return o;
}

// The company's operation with code 0001, used where the fixed revenue item gives no type or no
// revenue. It depends on nothing in the invoice, which is why one reading serves the whole run.
OperacaoDoTitulo operacaoDoFaturamento()
{
    db::DataSet q(QStringLiteral("select ") + kColunasDaReceita +
                  QStringLiteral(", O.TP_REGISTRO, O.CT_REGISTRO from OPSAIDA O left join RECEITAS R on "
                                 "R.RE_REGISTRO = O.RE_REGISTRO where O.OD_CODIGO = '0001' and O.CECODEMP = "
                                 ":Empresa"));
    q.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
    q.open();
    OperacaoDoTitulo o;
    if (q.isEmpty())
        return o;
    o.tipo = int(q.field(QStringLiteral("TP_REGISTRO")).asInteger());
    o.conta = int(q.field(QStringLiteral("CT_REGISTRO")).asInteger());
    o.receita = receitaDe(q);
    return o;
}

// Last source for the gross line's revenue. The inner join gives no row for a product without a
// revenue, so registro comes back as 0.
ReceitaDoTitulo receitaDoProduto(int produto)
{
    db::DataSet q(QStringLiteral("select ") + kColunasDaReceita +
                  QStringLiteral(" from PRODUTOS P join RECEITAS R on R.RE_REGISTRO = P.RE_REGISTRO where "
                                 "P.PR_REGISTRO = :Produto"));
    q.setParam(QStringLiteral("Produto"), produto);
    q.open();
    return receitaDe(q);
}

// The cost centre comes from the product of one of the client's fixed items, not from the
// invoice's own product. Items without a product are filtered out, and a client with none left
// gets 0.
int centroDeCusto(int cliente)
{
    db::DataSet q(QStringLiteral(
        "select first 1 PR.DE_REGISTRO from FIXOS_RECEITAS FR left join FIXOS_RECEITAS_ITENS IT on IT.FR_REGISTRO "
        "= FR.FR_REGISTRO left join PRODUTOS PR on PR.PR_REGISTRO = IT.PR_REGISTRO where FR.CFCODIGO = :Cliente "
        "and PR.PR_REGISTRO is not null"));
    q.setParam(QStringLiteral("Cliente"), cliente);
    q.open();
    return q.isEmpty() ? 0 : int(q.field(QStringLiteral("DE_REGISTRO")).asInteger());
}

// A withheld tax's line: its flag and revenue key in the company row.
struct LinhaRetida {
    const char* nome;
    const char* flag;
    const char* receita;
    // Points at the amount inside Impostos, so one loop in gravar can serve all the taxes.
    Decimal MonthlyBillingClosing::Impostos::* valor;
};

// The row order is the order of the withheld lines in the title. It is also the index into the
// settings kept in Lidos: entry n there belongs to row n here.
const LinhaRetida kLinhasRetidas[] = {
    {"ISS", "EM_DESTACAR_ISS", "RE_REGISTRO_ISS", &MonthlyBillingClosing::Impostos::iss},
    {"INSS", "EM_DESCONTAR_INSS", "RE_REGISTRO_INSS", &MonthlyBillingClosing::Impostos::inss},
    {"IRRF", "EM_DESCONTAR_IRRF", "RE_REGISTRO_IRRF", &MonthlyBillingClosing::Impostos::irrf},
    {"PIS", "EM_DESCONTAR_CONTSOCIAL", "RE_REGISTRO_PIS", &MonthlyBillingClosing::Impostos::pis},
    {"COFINS", "EM_DESCONTAR_COFINS", "RE_REGISTRO_COFINS", &MonthlyBillingClosing::Impostos::cofins},
};

}  // namespace

// An empty optional means not read yet, which differs from read and found nothing: a company
// without operation 0001 still gets a stored value and is not queried again.
struct MonthlyBillingTitle::Lidos {
    std::optional<OperacaoDoTitulo> faturamento;
    // One per line of kLinhasRetidas; none when the company has no row.
    std::optional<QList<RetencaoDaEmpresa>> empresa;
};

MonthlyBillingTitle::MonthlyBillingTitle() : lidos_(std::make_unique<Lidos>()) {}

// Defined here because unique_ptr needs the complete Lidos to delete it, and the header only
// declares that type.
MonthlyBillingTitle::~MonthlyBillingTitle() = default;

int MonthlyBillingTitle::gravar(const Pedido& p)
{
    // Read for each title, since it follows the fixed revenue item of the request.
    const OperacaoDoTitulo doFixo = operacaoDoFixo(p.fixo);
    if (!lidos_->faturamento)
        lidos_->faturamento = operacaoDoFaturamento();
    const OperacaoDoTitulo& doFaturamento = *lidos_->faturamento;
    // The type alone decides, and type and account then come from the same operation. A fixed
    // operation with type 3 and account 0 keeps account 0 and does not borrow the other's.
    const OperacaoDoTitulo& operacao = doFixo.tipo > 0 ? doFixo : doFaturamento;

    receivables::TIncluiContasAReceber t;
    t.Cliente = p.cliente;
    t.Empresa = configuracaoEmpresa().CECODEMP;
    t.Duplicata = PreencherZerosEsquerda(QString::number(p.numero), 6);
    t.NotaFiscal = p.nota;
    t.DataEmissao = p.emissao;
    t.DataVencimento = p.vencimento;
    t.ValorTitulo = p.valorTitulo;
    t.ValorTotal = p.valorTitulo;
    t.Portador = p.razao;
    t.Tipo = operacao.tipo;
    t.Conta = operacao.conta;
    t.CentroCusto = centroDeCusto(p.cliente);
    t.Pendente = QStringLiteral("N");
    t.Baixado = QStringLiteral("N");
    t.GeradoAutomaticamente = true;
    // The header fields above are set before this call. From here on ValorTotal and the Item
    // fields are refilled for each line.
    t.MontarTitulo();

    int linha = 0;
    // The revenue is chosen apart from the operation: fixed revenue item, then billing operation,
    // then product. A title can thus have the type of the first and the revenue of the second.
    ReceitaDoTitulo receita = doFixo.receita;
    if (receita.registro < 1)
        receita = doFaturamento.receita;
    if (receita.registro < 1)
        receita = receitaDoProduto(p.produto);
    t.Item = ++linha;
    t.ValorTotal = p.bruto;
    t.ItemDescricao = receita.descricao;
    t.ItemReceita = receita.codigo;
    t.ItemRegistroReceita = receita.registro;
    t.IncluirItem();

    if (p.contrato) {
        if (!lidos_->empresa) {
            // The withheld lines' flags and revenue keys only: the whole
            // company row carries its pictures, and a select with blob
            // columns is prepared anew each time.
            QStringList colunas;
            // The column list is built from the same table that names the fields read below, so a
            // new row there needs no change here.
            for (const LinhaRetida& l : kLinhasRetidas)
                colunas << QLatin1String(l.flag) << QLatin1String(l.receita);
            db::DataSet empresa(QStringLiteral("select ") + colunas.join(QStringLiteral(", ")) +
                                QStringLiteral(" from EMPRESAS where CECODEMP = :Empresa"));
            empresa.setParam(QStringLiteral("Empresa"), configuracaoEmpresa().CECODEMP);
            empresa.open();
            QList<RetencaoDaEmpresa> retencoes;
            // One entry is added per tax even when the company row is missing. Those entries stay
            // unmarked, so no withheld line is written and the positions still match
            // kLinhasRetidas.
            for (const LinhaRetida& l : kLinhasRetidas) {
                RetencaoDaEmpresa r;
                if (!empresa.isEmpty()) {
                    r.marcada = empresa.field(QLatin1String(l.flag)).asString().trimmed() == QStringLiteral("S");
                    r.receita = empresa.field(QLatin1String(l.receita)).value();
                }
                retencoes << r;
            }
            lidos_->empresa = retencoes;
        }
        const QList<RetencaoDaEmpresa>& retencoes = *lidos_->empresa;
        for (qsizetype n = 0; n < retencoes.size(); ++n) {
            const LinhaRetida& l = kLinhasRetidas[n];
            const Decimal valor = p.retidos.*(l.valor);
            // A line needs both an amount above zero and the company's flag; a tax of 0.00 leaves
            // no line and uses no line number.
            if (!(valor > Decimal()) || !retencoes.at(n).marcada)
                continue;
            db::DataSet r(QStringLiteral("select RE_REGISTRO, RE_COD1, RE_COD2, RE_DESC1 from RECEITAS where "
                                         "RE_REGISTRO = :Receita"));
            r.setParam(QStringLiteral("Receita"), retencoes.at(n).receita);
            r.open();
            // Reached when the company's key matches no revenue, which includes a null key, as SQL
            // equality never matches null. The user is told first, then the exception ends gravar
            // before Gravar is called.
            if (r.isEmpty()) {
                const QString texto = QStringLiteral("Código de Receita de %1 não informado, verifique no "
                                                     "Configurador do Sistema !")
                                          .arg(QLatin1String(l.nome));
                MessageService::information(configuracaoEmpresa().caption, texto);
                throw db::DatabaseError(texto);
            }
            t.Item = ++linha;
            t.ValorTotal = -valor;
            t.ItemDescricao = r.field(QStringLiteral("RE_DESC1")).asString().left(40);
            t.ItemRegistroReceita = int(r.field(QStringLiteral("RE_REGISTRO")).asInteger());
            t.ItemReceita = StrZero(r.field(QStringLiteral("RE_COD1")).asInteger(), 3) +
                            StrZero(r.field(QStringLiteral("RE_COD2")).asInteger(), 3);
            t.IncluirItem();
        }
    }
    // A refusal becomes an exception with the object's own error text, so the key below is
    // returned only after a successful write.
    if (!t.Gravar())
        throw db::DatabaseError(t.Erro);
    return t.Titulo;
}

}  // namespace kv::finance::recurring
