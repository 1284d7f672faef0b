#include "sales/OrderInstalments.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/DecimalRounding.h"
#include "db/StoredProcedure.h"
#include "finance/receivables/InstalmentPlan.h"
#include "finance/receivables/TIncluiContasAReceber.h"
#include "sales/OlderOrderSave.h"
#include "sales/OrderReads.h"

#include <stdexcept>

namespace kv::sales {

namespace {

QString letra(int n)
{
    return QString(QChar(u'A' + (n - 1)));
}

struct ReceitaDaOperacao {
    bool existe = false;
    QString codigo, descricao;
};

ReceitaDaOperacao receitaDe(int registro)
{
    ReceitaDaOperacao r;
    if (registro == 0)
        return r;
    const OrderRow row =
        readRow(QStringLiteral("select RE_COD1, RE_COD2, RE_DESC1 from SP_VW_RECEITAS where RE_REGISTRO = :R"),
                {{QStringLiteral("R"), registro}});
    if (row.isEmpty())
        return r;
    r.existe = true;
    r.codigo = codigoReceitaPedido(row.value(QStringLiteral("RE_COD1")), row.value(QStringLiteral("RE_COD2")));
    r.descricao = textOf(row, QStringLiteral("RE_DESC1"));
    return r;
}

// Takes the order's titles away: settled ones are opened again first (the
// procedure removes their bank movement), then lines and titles go.
void excluirTitulosDoPedido(int pvRegistro)
{
    const QList<OrderRow> titulos =
        readRows(QStringLiteral("select TI_REGISTRO, CECODEMP, TI_BAIXADO from CLITITULOS where PV_REGISTRO = :K"),
                 {{QStringLiteral("K"), pvRegistro}});
    for (const OrderRow& t : titulos) {
        const int ti = integerOf(t, QStringLiteral("TI_REGISTRO"));
        if (textOf(t, QStringLiteral("TI_BAIXADO")).trimmed() == QLatin1String("S")) {
            db::StoredProcedure sp(QStringLiteral("SP_CLITITULOS_TIRABAIXA"));
            sp.setParam(QStringLiteral("TI_REGISTRO"), ti);
            sp.setParam(QStringLiteral("EMPRESA"), textOf(t, QStringLiteral("CECODEMP")));
            sp.execute();
        }
        writeStatement(QStringLiteral("delete from CLITITITENS where TI_REGISTRO = :T"), {{QStringLiteral("T"), ti}});
        writeStatement(QStringLiteral("delete from CLITITULOS where TI_REGISTRO = :T"), {{QStringLiteral("T"), ti}});
    }
}

}  // namespace

QString OrderInstalments::sufixoLetra(int n)
{
    if (n >= 1 && n <= 26)
        return letra(n);
    if (n >= 27 && n <= 51)
        return letra(n - 26) + QLatin1Char('1');
    if (n == 52)
        return QStringLiteral("Z0");
    if (n > 52)
        return letra((n - 53) % 26 + 1) + QString::number(2 + (n - 53) / 26);
    return {};
}

InstalmentRule OrderInstalments::lerRegra(int formaPagamento)
{
    InstalmentRule r;
    const OrderRow row = readRow(QStringLiteral("select FO_QTDPARCELAS, FO_TTDIAS, FO_INTERVALODIAS from FORMAPAGTO "
                                                "where FO_REGISTRO = :F"),
                                 {{QStringLiteral("F"), formaPagamento}});
    if (row.isEmpty())
        return r;
    r.existe = true;
    r.quantidade = integerOf(row, QStringLiteral("FO_QTDPARCELAS"));
    r.diasPrimeira = integerOf(row, QStringLiteral("FO_TTDIAS"));
    r.intervaloDias = integerOf(row, QStringLiteral("FO_INTERVALODIAS"));
    return r;
}

bool OrderInstalments::sufixoPorLetra(const QString& empresa)
{
    QString registro = configuracaoEmpresa().EM_RECDESPCOD.trimmed();
    if (registro.isEmpty())
        registro = empresa;
    return finance::receivables::InstalmentPlan::SufixoPorLetra(registro);
}

QList<OrderInstalment> OrderInstalments::montar(const OrderInstalmentInput& in, const InstalmentRule& regra,
                                                bool mensal, int intervaloDiario, bool porLetra)
{
    QList<OrderInstalment> lista;
    if (!regra.existe || regra.quantidade <= 0 || !in.emissao.isValid())
        return lista;
    const int n = regra.quantidade;
    const int dias = in.emissao.daysInMonth();
    const int intervalo = mensal ? 30 : intervaloDiario;
    const Decimal cota = dividedHalfEven(in.valor, Decimal(qint64(n)), 4);
    Decimal soma;
    int deslocamento = 0;
    const QString numero = QStringLiteral("%1").arg(in.pvNumero, 8, 10, QLatin1Char('0'));
    for (int k = 1; k <= n; ++k) {
        if (k == 1 && regra.diasPrimeira > 0)
            deslocamento += regra.diasPrimeira;
        else
            deslocamento += dias + intervalo - 31;
        OrderInstalment p;
        p.numero = numero;
        p.nparc = k;
        p.parcela = porLetra ? sufixoLetra(k) : QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
        p.data = in.emissao.addDays(deslocamento);
        if (k < n) {
            p.valor = cota.truncated(2);
            soma += p.valor;
        } else {
            p.valor = (in.valor - soma).rounded(2);
        }
        lista << p;
    }
    return lista;
}

QString OrderInstalments::completarTipo(const QString& codigo)
{
    const QString t = codigo.trimmed();
    return t.isEmpty() ? t : t.rightJustified(4, QLatin1Char('0'));
}

std::optional<int> OrderInstalments::tipoPorCodigo(const QString& empresa, const QString& codigo)
{
    const QString c = completarTipo(codigo);
    if (c.isEmpty())
        return std::nullopt;
    const QVariant v = readValue(QStringLiteral("select first 1 TP_REGISTRO from TIPOS where CECODEMP = :E and "
                                                "TP_CODIGO = :C"),
                                 {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), c}});
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

std::optional<QString> OrderInstalments::codigoDoTipo(int registro)
{
    const QVariant v = readValue(QStringLiteral("select TP_CODIGO from TIPOS where TP_REGISTRO = :R"),
                                 {{QStringLiteral("R"), registro}});
    if (v.isNull())
        return std::nullopt;
    return v.toString().trimmed();
}

std::optional<int> OrderInstalments::contaPorCodigo(const QString& empresa, const QString& codigo)
{
    bool ok = false;
    const int c = codigo.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QVariant v = readValue(QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C and "
                                                "(CECODEMP = :E or CECODEMP is null or CECODEMP = '') "
                                                "order by CECODEMP desc"),
                                 {{QStringLiteral("E"), empresa}, {QStringLiteral("C"), c}});
    if (v.isNull())
        return std::nullopt;
    return v.toInt();
}

std::optional<QString> OrderInstalments::verificarBaixa(const OrderInstalment& p)
{
    if (!p.baixado)
        return std::nullopt;
    if (p.codigoTipo.trimmed().isEmpty())
        return QStringLiteral("É necessário preencher o Tipo da Conta!");
    if (p.codigoConta.trimmed().isEmpty())
        return QStringLiteral("É necessário preencher a Conta Corrente!");
    return std::nullopt;
}

QList<int> OrderInstalments::gravar(const OrderInstalmentInput& in, const QList<OrderInstalment>& parcelas)
{
    excluirTitulosDoPedido(in.pvRegistro);
    QList<int> chaves;
    if (parcelas.isEmpty())
        return chaves;
    const OperacaoFinanceira op = lerOperacaoFinanceira(in.empresa, in.odRegistro);
    const ReceitaDaOperacao receita = receitaDe(op.receita);
    const QString portador =
        readValue(QStringLiteral("select CL_RAZAO from CLIENTES where CFCODIGO = :C"), {{QStringLiteral("C"), in.cliente}})
            .toString();
    finance::receivables::TIncluiContasAReceber s;
    for (const OrderInstalment& p : parcelas) {
        s.Registro = 0;
        s.Empresa = in.empresa;
        s.Cliente = in.cliente;
        s.PedidoVenda = in.pvRegistro;
        s.Duplicata = parcelas.size() == 1 ? p.numero : p.numero + QLatin1Char('/') + p.parcela;
        s.Parcela = p.nparc;
        s.TotalParcelas = int(parcelas.size());
        s.DataEmissao = in.emissao;
        s.DataVencimento = p.data;
        s.Portador = portador;
        s.Pendente = QStringLiteral("N");
        s.Baixado = QStringLiteral("N");
        s.ValorTitulo = p.valor;
        s.ValorTotal = p.valor;
        s.ValorOriginal = Decimal();
        s.ValorBaixado = Decimal();
        s.CentroCusto = 0;
        s.Tipo = p.baixado ? p.tipo : 0;
        s.Conta = p.baixado ? p.conta : 0;
        if (op.tipo != 0)
            s.Tipo = op.tipo;
        if (op.conta != 0)
            s.Conta = op.conta;
        s.ContaBaixa = s.Conta;
        // The service keeps a settlement type from one title to the next.
        s.TipoBaixa = 0;
        s.CodigoTipoBaixa.clear();
        s.DataBaixa = p.baixado ? p.dataBaixa : QDate();
        s.MontarTitulo();
        if (receita.existe) {
            s.Item = 1;
            s.ItemFixo = 0;
            s.ItemPendente = 0;
            s.ItemReceita = receita.codigo;
            s.ItemDescricao = receita.descricao;
            s.ItemRegistroReceita = op.receita;
            s.ItemValorOriginal = Decimal();
            s.ValorTotal = p.valor;
            s.IncluirItem();
        }
        if (!s.Gravar())
            throw std::runtime_error(s.Erro.toStdString());
        chaves << s.Titulo;
    }
    s.Liberar();
    return chaves;
}

}  // namespace kv::sales
