/*
 * Turns the instalments of a confirmed plan into receivable or payable titles inside one
 * transaction. Both runs take the same path: the operation's row gives type, cost centre, account
 * and revenue or expense, a first pass writes ordinary titles for what the advance leaves to pay,
 * and a second writes settled titles for the advance used. The second pass needs the first title's
 * number and the count of advance uses gathered by the first, so the two cannot be merged. One
 * service object serves a whole run, so its fields carry over between titles. A failed write
 * leaves by exception.
 */
#include "finance/receivables/InstalmentWriter.h"

#include "common/BusinessLookups.h"
#include "db/Statement.h"
#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "finance/receivables/TitleRounding.h"
#include "finance/receivables/TitleStatements.h"
#include "users/LoggedUser.h"

#include <QSqlQuery>

#include <optional>
#include <stdexcept>

namespace kv::finance::receivables {

namespace {

// Item description of the advance titles in both runs, where the ordinary titles carry the
// revenue's or expense's own description.
const QString kAproveitamento = QStringLiteral("APROVEITAMENTO DE SALDO");

// The defaults an operation lends to its titles. The readers below fill it by position, so the
// field order must match their initialisers; each leaves the side it does not use, receita or
// despesa, at 0.
struct Operacao {
    int tipo = 0, departamento = 0, conta = 0, receita = 0, despesa = 0;
};

std::optional<Operacao> operacaoSaida(int registro)
{
    QSqlQuery q = executarTitulos(
        QStringLiteral("select TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, RE_REGISTRO from OPSAIDA where OD_REGISTRO = :R"),
        {{QStringLiteral("R"), registro}});
    // No row is reported as nullopt, which the runs treat as nothing to write. A row with null
    // columns still counts as an operation, its keys reading as 0.
    if (!db::nextRow(q))
        return std::nullopt;
    return Operacao{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(), 0};
}

std::optional<Operacao> operacaoCompra(int registro)
{
    QSqlQuery q = executarTitulos(QStringLiteral("select TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, DS_REGISTRO "
                                                 "from OPCOMPRA where OR_REGISTRO = :R"),
                                  {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    // The fourth column is an expense here, so it goes to the last field and receita stays 0.
    return Operacao{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), 0, q.value(3).toInt()};
}

std::optional<Operacao> operacaoEntrada(int registro)
{
    QSqlQuery q = executarTitulos(QStringLiteral("select TP_REGISTRO, DE_REGISTRO, CT_REGISTRO, DS_REGISTRO "
                                                 "from OPENTRADA where OE_REGISTRO = :R"),
                                  {{QStringLiteral("R"), registro}});
    if (!db::nextRow(q))
        return std::nullopt;
    return Operacao{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), 0, q.value(3).toInt()};
}

// The product column a sales product-code kind names; only these columns
// ever reach the statement.
QString colunaProduto(const QString& tipo)
{
    if (tipo == QLatin1String("0") || tipo == QLatin1String("1"))
        return QStringLiteral("PR_CODIGO");
    if (tipo == QLatin1String("2"))
        return QStringLiteral("PR_CHAVE01");
    if (tipo == QLatin1String("3"))
        return QStringLiteral("PR_CHAVE02");
    if (tipo == QLatin1String("4"))
        return QStringLiteral("PR_CHAVE03");
    if (tipo == QLatin1String("5"))
        return QStringLiteral("PR_BARRAS");
    // An unknown or blank kind gives no column, and receitaDoProduto then skips the product
    // lookup.
    return {};
}

struct Codigo {
    int registro = 0;
    QString codigo;  // six digits
    QString descricao;
};

// The revenue of the product in the company's product registry, else the
// operation's.
Codigo receitaDoProduto(const QString& produto, int receitaDaOperacao)
{
    int receita = 0;
    // The column name is put into the SQL text because a name cannot be bound as a parameter; the
    // product code itself is bound.
    const QString coluna =
        colunaProduto(configuracaoEmpresa().codigos.value(QStringLiteral("CO_VENDASPRODUTO")).toString().trimmed());
    if (!coluna.isEmpty() && !produto.trimmed().isEmpty())
        receita = primeiroValor(QStringLiteral("select RE_REGISTRO from PRODUTOS where CECODEMP = :E and "
                                               "upper(%1) = :P order by PR_REGISTRO")
                                    .arg(coluna),
                                {{QStringLiteral("E"), EmpresaProdutos(configuracaoEmpresa().CECODEMP)},
                                 {QStringLiteral("P"), produto.trimmed().toUpper()}})
                      .toInt();
    // No product, no matching row and a product without a revenue all read as 0, so the three
    // cases share this fallback.
    if (receita == 0)
        receita = receitaDaOperacao;
    Codigo c;
    // The key is kept even when RECEITAS has no such row; only the code and description then stay
    // empty. despesaDoFornecedor differs, setting its key only once the row is found.
    c.registro = receita;
    QSqlQuery q = executarTitulos(QStringLiteral("select RE_COD1, RE_COD2, RE_DESC1 from RECEITAS where RE_REGISTRO = :R"),
                                  {{QStringLiteral("R"), receita}});
    if (db::nextRow(q)) {
        // Two three-digit halves make the code: RE_COD1 7 and RE_COD2 12 give "007012".
        c.codigo = StrZero(q.value(0).toInt(), 3) + StrZero(q.value(1).toInt(), 3);
        c.descricao = q.value(2).toString();
    }
    return c;
}

Codigo despesaDoFornecedor(int fornecedor, int despesaDaOperacao)
{
    int despesa = primeiroValor(QStringLiteral("select DS_REGISTRO from FORNECEDORES where CFCODIGO = :F"),
                                {{QStringLiteral("F"), fornecedor}})
                      .toInt();
    // The supplier's own expense wins; the operation's is used when the supplier has none or is
    // not found.
    if (despesa == 0)
        despesa = despesaDaOperacao;
    Codigo c;
    QSqlQuery q = executarTitulos(QStringLiteral("select DS_COD1, DS_COD2, DS_DESC1 from DESPESAS where DS_REGISTRO = :D"),
                                  {{QStringLiteral("D"), despesa}});
    if (db::nextRow(q)) {
        c.registro = despesa;
        c.codigo = StrZero(q.value(0).toInt(), 3) + StrZero(q.value(1).toInt(), 3);
        c.descricao = q.value(2).toString();
    }
    return c;
}

QString nome(const char* tabela, const char* coluna, int chave)
{
    // Table and column are literals given by the two runs and go into the text; only the key is
    // bound. An absent row gives an empty name.
    return primeiroValor(QStringLiteral("select %1 from %2 where CFCODIGO = :C")
                             .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela)),
                         {{QStringLiteral("C"), chave}})
        .toString();
}

// The value a row's ordinary title takes, or nothing when the advance pays
// all of it.
std::optional<Decimal> valorDoTitulo(const Parcela& p)
{
    // An instalment that does not use the advance is charged in full, whatever VALOR_UTILIZADO
    // holds.
    if (p.FLG_UTILIZACAO != QLatin1String("S"))
        return p.TI_VLRTITULO;
    const Decimal v = p.VALOR_ATUAL();
    // With a value of 100.00 and 30.00 used, the title takes 70.00. With 100.00 used nothing is
    // left, so no ordinary title is written and only the advance titles record the instalment.
    if (v.sign() > 0)
        return v;
    return std::nullopt;
}

void gravarOuFalhar(TitleCreationBase& servico)
{
    // Turns the service's false into an exception, so that the run stops inside the transaction
    // and no later instalment is written after a failed one.
    if (!servico.Gravar())
        throw std::runtime_error(servico.Erro.toStdString());
}

}  // namespace

bool InstalmentWriter::Baixa::permitidaPelo(const QString& menu)
{
    const auto direitos = users::loggedUser().menuRights(menu);
    return direitos.Visible && direitos.Enable;
}

// Gives the whole IPI to instalment 1 when either first-due-date flag is "S", otherwise an equal
// share rounded to cents. For an IPI of 30.00 over 3 instalments that is 30.00, 0 and 0 with a
// flag, or 10.00 each without. The flagged case goes by the instalment's number, not its place in
// the list.
Decimal InstalmentWriter::parteIpi(const InstalmentPlan& plano, int numero, int quantidade)
{
    // The quantity test also keeps the division below from a zero divisor.
    if (plano.ValorIpi.isZero() || quantidade < 1)
        return Decimal();
    const bool primeiro = plano.IpiPrimeiroVencto == QLatin1String("S");
    const bool so = plano.SoIpiPrimeiroVencto == QLatin1String("S");
    if (primeiro || so)
        return numero == 1 ? plano.ValorIpi : Decimal();
    return arredondarCentavos(plano.ValorIpi.divided(Decimal(quantidade), 10));
}

// Pads the number to nine digits and, with suffixes on, adds the company's separator and the
// suffix already stored in the row. Number 123 with separator "-" and suffix "A" gives
// "000000123-A". The stored PARCELA_STR is used as it stands, so a change of the suffix settings
// shows here only after the rows' suffixes are renewed.
QString InstalmentWriter::duplicata(const InstalmentPlan& plano, int numero, const Parcela& parcela)
{
    const QString base = StrZero(numero, 9);
    if (!plano.sufixo)
        return base;
    const QString separador =
        primeiroValor(QStringLiteral("select CO_CARACTER_SUFIXO from CODIGOS where CECODEMP = :E"),
                      {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}})
            .toString()
            .trimmed();
    return base + separador + parcela.PARCELA_STR;
}

// Unlike duplicata, this appends a suffix whatever plano.sufixo says, and derives it from the
// instalment number instead of PARCELA_STR. Document "X10" with separator "/" and instalment 2
// gives "X10/B", or "X10/2" with numeric suffixes.
QString InstalmentWriter::duplicataTexto(const InstalmentPlan& plano, const QString& documento,
                                         const Parcela& parcela)
{
    const QString separador =
        primeiroValor(QStringLiteral("select CO_CARACTER_SUFIXO from CODIGOS where CECODEMP = :E"),
                      {{QStringLiteral("E"), configuracaoEmpresa().CECODEMP}})
            .toString()
            .trimmed();
    const QString sufixo = plano.sufixoNumerico ? QString::number(parcela.TI_PARCELA)
                                                : InstalmentPlan::LetraParcela(parcela.TI_PARCELA);
    return documento.trimmed() + separador + sufixo;
}

InstalmentWriter::Resultado InstalmentWriter::CarregarParcelas(const InstalmentPlan& plano, const Receber& doc,
                                                               const Baixa& baixa)
{
    Resultado r;
    // An unknown operation returns from the lambda only, so the caller gets a Resultado whose
    // title numbers are still 0.
    naTransacao([&] {
        const auto op = operacaoSaida(doc.operacao);
        if (!op)
            return;
        const QString empresa = configuracaoEmpresa().CECODEMP;
        // Counts the whole list, including instalments the advance pays in full; it serves as the
        // ordinary titles' total and as the divisor of the IPI share.
        const int n = int(plano.parcelas.size());
        const QString portador = nome("CLIENTES", "CL_RAZAO", doc.cliente);
        const Codigo receita = receitaDoProduto(doc.produto, op->receita);
        TIncluiContasAReceber s;
        // What every title of the run takes alike.
        auto preencher = [&](const Parcela& p, int departamento) {
            // The service is reused, so the previous title's values are still in it. Whatever
            // differs between an ordinary and an advance title is set by the loops after this call
            // and before MontarTitulo.
            s.Registro = 0;
            s.Cliente = doc.cliente;
            s.SaidaAvulsa = doc.saidaAvulsa;
            s.Portador = portador;
            s.Empresa = empresa;
            s.Tipo = op->tipo;
            s.CentroCusto = departamento;
            s.DataEmissao = doc.emissao;
            s.Duplicata = doc.saidaAvulsa > 0 ? duplicataTexto(plano, doc.documentoTexto, p)
                                              : duplicata(plano, doc.numero, p);
            s.Parcela = p.TI_PARCELA;
            s.Pendente = QStringLiteral("N");
            s.NotaFiscal = doc.registro;
            s.Antecipacao = QStringLiteral("N");
        };
        // Adds the title's single item. It is called after MontarTitulo and before Gravar in both
        // loops; keep that order.
        auto linha = [&](const Parcela& p, const QString& descricao, const Decimal& valor) {
            s.Item = 1;
            s.ItemReceita = receita.codigo;
            s.ItemDescricao = descricao;
            s.ItemRegistroReceita = receita.registro;
            s.ItemValorIPI = parteIpi(plano, p.TI_PARCELA, n);
            s.ValorTotal = valor;
            s.IncluirItem();
        };
        for (const Parcela& p : plano.parcelas) {
            // Counted before the skip below, so an instalment wholly paid by the advance is
            // included. The total must be complete before the second loop, which uses it as
            // TotalParcelas.
            if (p.FLG_UTILIZACAO == QLatin1String("S"))
                ++r.qtdUtilizacao;
            const auto valor = valorDoTitulo(p);
            if (!valor)
                continue;
            preencher(p, op->departamento);
            s.Conta = op->conta;
            // The fixed date of the condition replaces the instalment's due date only when the
            // document has no customer; with a customer the plan's date holds.
            s.DataVencimento = doc.dataFixa && doc.cliente == 0 ? doc.dataCondicao : p.TI_DTAVENCIMENTO;
            s.DataBaixa = {};
            s.ValorTitulo = arredondarCentavos(*valor);
            s.ValorTotal = s.ValorTitulo;
            s.ValorOriginal = Decimal();
            s.ValorBaixado = Decimal();
            s.TotalParcelas = n;
            s.Baixado = QStringLiteral("N");
            s.Utilizacao = p.FLG_UTILIZACAO == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("N");
            s.TituloPai = 0;
            s.TituloPaiSaldo = 0;
            // Cleared because settling an earlier instalment leaves its type in the shared
            // service.
            s.TipoBaixa = 0;
            s.MontarTitulo();
            linha(p, receita.descricao, s.ValorTitulo);
            gravarOuFalhar(s);
            // Remembers the first ordinary title as the parent of the advance titles. If the
            // advance pays every instalment in full, none is written and the parent stays 0.
            if (r.primeiroTitulo == 0)
                r.primeiroTitulo = s.Titulo;
            r.ultimoTitulo = s.Titulo;
            // Settled after the write, so that the settlement procedure finds
            // the title open and records its movement.
            if (baixa.permitida && baixa.conta > 0 && baixa.tipo > 0 && p.TI_BAIXADO == QLatin1String("S")) {
                s.ContaBaixa = baixa.conta;
                s.TipoBaixa = baixa.tipo;
                s.CodigoTipoBaixa = baixa.codigoTipo;
                // A failed settlement ends the run just as a failed write does, although the title
                // itself has already been written.
                if (!s.Baixar())
                    throw std::runtime_error(s.Erro.toStdString());
            }
        }
        // The advance uses: a settled pair of titles per instalment.
        const bool baixarUso = Baixa::permitidaPelo(QStringLiteral("FrmBaixaCliente"));
        for (const Parcela& p : plano.parcelas) {
            if (p.FLG_UTILIZACAO != QLatin1String("S"))
                continue;
            int departamento = op->departamento;
            // The product's cost centre is only a fallback for an operation that has none, and
            // only the advance titles use it.
            if (departamento == 0 && doc.produtoRegistro != 0)
                departamento = primeiroValor(QStringLiteral("select DE_REGISTRO from PRODUTOS where PR_REGISTRO = :P"),
                                             {{QStringLiteral("P"), doc.produtoRegistro}})
                                   .toInt();
            int anterior = 0;
            // A positive use makes two rounds, any other a single one. For 30.00 used, two titles
            // of 30.00 are written, the second pointing to the first through TituloPaiSaldo.
            for (int vez = 0; vez < (p.VALOR_UTILIZADO.sign() > 0 ? 2 : 1); ++vez) {
                preencher(p, departamento);
                s.Conta = 0;
                s.DataVencimento = doc.emissao;
                s.DataBaixa = doc.emissao;
                s.ValorTitulo = p.VALOR_UTILIZADO;
                s.ValorTotal = p.VALOR_UTILIZADO;
                s.ValorBaixado = p.VALOR_UTILIZADO;
                // The advance titles count among themselves: with 4 instalments of which 2 use the
                // advance, the ordinary titles say 4 and these say 2.
                s.TotalParcelas = r.qtdUtilizacao;
                s.Baixado = QStringLiteral("S");
                s.Utilizacao = QStringLiteral("S");
                s.TituloPai = r.primeiroTitulo;
                s.TituloPaiSaldo = anterior;
                // Without the right or a valid key the field is 0, but the title is still written
                // as settled.
                s.ContaBaixa = baixarUso && baixa.conta > 0 ? baixa.conta : 0;
                s.TipoBaixa = baixarUso && baixa.tipo > 0 ? baixa.tipo : 0;
                s.MontarTitulo();
                linha(p, kAproveitamento, p.VALOR_UTILIZADO);
                gravarOuFalhar(s);
                anterior = s.Titulo;
            }
        }
    });
    return r;
}

InstalmentWriter::Resultado InstalmentWriter::CarregarParcelasPAGAR(const InstalmentPlan& plano, const Pagar& doc)
{
    Resultado r;
    naTransacao([&] {
        // A purchase operation takes precedence; the entry operation is read only when no purchase
        // operation is given.
        const auto op = doc.operacaoCompra > 0 ? operacaoCompra(doc.operacaoCompra) : operacaoEntrada(doc.operacao);
        if (!op)
            return;
        const QString empresa = configuracaoEmpresa().CECODEMP;
        const int n = int(plano.parcelas.size());
        const QString portador = nome("FORNECEDORES", "FO_RAZAO", doc.fornecedor);
        const Codigo despesa = despesaDoFornecedor(doc.fornecedor, op->despesa);
        // Read once for the run, as the rights stand when it starts.
        const bool baixarMarcadas =
            doc.baixarMarcadas && op->conta > 0 && Baixa::permitidaPelo(QStringLiteral("FrmBaixaFornecedor"));
        TIncluiContasApagar s;
        auto preencher = [&](const Parcela& p) {
            s.Registro = 0;
            s.Fornecedor = doc.fornecedor;
            s.Empresa = empresa;
            s.Portador = portador;
            s.Tipo = op->tipo;
            s.CentroCusto = op->departamento;
            s.Conta = op->conta;
            s.DataEmissao = doc.emissao;
            s.Duplicata = duplicata(plano, doc.numero, p);
            s.Parcela = p.TI_PARCELA;
            s.Pendente = QStringLiteral("N");
            // A purchase order or loose entry is linked through its own key below, so the invoice
            // link must be 0 for them.
            s.NotaFiscal = doc.ordemCompra > 0 || doc.entradaAvulsa > 0 ? 0 : doc.registro;
            s.OrdemCompra = doc.ordemCompra;
            s.EntradaAvulsa = doc.entradaAvulsa;
            s.Antecipacao = QStringLiteral("N");
        };
        auto linha = [&](const QString& descricao, const Decimal& valor) {
            s.Item = 1;
            s.ItemDespesa = despesa.codigo;
            s.ItemDescricao = descricao;
            s.ItemRegistroDespesa = despesa.registro;
            s.ValorTotal = valor;
            s.IncluirItem();
        };
        for (const Parcela& p : plano.parcelas) {
            if (p.FLG_UTILIZACAO == QLatin1String("S"))
                ++r.qtdUtilizacao;
            const auto valor = valorDoTitulo(p);
            if (!valor)
                continue;
            preencher(p);
            s.DataVencimento = p.TI_DTAVENCIMENTO;
            // A title born settled: written open, then settled by the
            // procedure on its due date, which records its bank movement.
            s.DataBaixa = baixarMarcadas && p.TI_BAIXADO == QLatin1String("S") ? p.TI_DTAVENCIMENTO : QDate();
            s.ValorTitulo = arredondarCentavos(*valor);
            s.ValorOriginal = Decimal();
            s.ValorBaixado = Decimal();
            s.TotalParcelas = n;
            s.Baixado = QStringLiteral("N");
            const bool usa = p.FLG_UTILIZACAO == QLatin1String("S");
            // The advance mark needs the dialog's box as well as the instalment's flag, whereas
            // the receivable run goes by the flag alone.
            s.Utilizacao = usa && doc.utilizarSaldo ? QStringLiteral("S") : QStringLiteral("N");
            s.TituloPai = 0;
            s.TituloPaiSaldo = 0;
            // Only instalments that leave the advance alone are apportioned. The lists are emptied
            // otherwise, because the shared service would keep those of the previous title.
            s.Ratear = !usa && doc.ratear;
            s.Rateios = s.Ratear ? doc.rateios : QList<TIncluiContasApagar::Rateio>();
            s.ItensDocumento = s.Ratear ? doc.itensNota : QHash<int, int>();
            s.MontarTitulo();
            linha(despesa.descricao, s.ValorTitulo);
            gravarOuFalhar(s);
            // Fixed width of 13 with two decimals: 150.5 becomes "0000000150.50". A longer value
            // is not cut.
            r.valoresTitulos << s.ValorTitulo.toString(2).rightJustified(13, QLatin1Char('0'));
            if (r.primeiroTitulo == 0)
                r.primeiroTitulo = s.Titulo;
            r.ultimoTitulo = s.Titulo;
        }
        // The last ordinary title may have left apportionment on, and the advance titles must not
        // inherit it.
        s.Ratear = false;
        for (const Parcela& p : plano.parcelas) {
            if (p.FLG_UTILIZACAO != QLatin1String("S"))
                continue;
            int anterior = 0;
            // Pairs are chained as in the receivable run, but these titles keep the operation's
            // account and cost centre from preencher.
            for (int vez = 0; vez < (p.VALOR_UTILIZADO.sign() > 0 ? 2 : 1); ++vez) {
                preencher(p);
                s.DataVencimento = doc.emissao;
                s.DataBaixa = doc.emissao;
                s.ValorTitulo = p.VALOR_UTILIZADO;
                s.ValorBaixado = p.VALOR_UTILIZADO;
                s.TotalParcelas = r.qtdUtilizacao;
                s.Baixado = QStringLiteral("S");
                s.Utilizacao = QStringLiteral("S");
                s.TituloPai = r.primeiroTitulo;
                s.TituloPaiSaldo = anterior;
                s.MontarTitulo();
                linha(kAproveitamento, p.VALOR_UTILIZADO);
                gravarOuFalhar(s);
                anterior = s.Titulo;
            }
        }
    });
    return r;
}

}  // namespace kv::finance::receivables
