#include "finance/receivables/ReceivablesPortfolio.h"

#include "finance/receivables/ReceivableTitleLookups.h"
#include "db/Statement.h"
#include "finance/receivables/TitleStatements.h"

#include <QSqlQuery>

#include <optional>

namespace kv::finance::receivables::ReceivablesPortfolio {

namespace {

QString colunaData(int coluna)
{
    switch (coluna) {
    case 0:
        return QStringLiteral("TI_DTAEMISSAO");
    case 2:
        return QStringLiteral("TI_DTABAIXA");
    default:
        return QStringLiteral("TI_DTAVENCIMENTO");
    }
}

std::optional<int> inteiro(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

QString zeros(const QString& texto, int largura)
{
    const QString t = texto.trimmed();
    return t.size() >= largura ? t : QString(largura - t.size(), QLatin1Char('0')) + t;
}

// The join's condition on advance balances. Titles paid with a balance
// (FLG_UTILIZACAO 'S' and a parent above 0) are listed only when asked for,
// and then only they are.
QString clausulaSaldo(const PortfolioFilter& f, const QString& coluna, QVariantMap& valores)
{
    const QString pago = QStringLiteral("(c.FLG_UTILIZACAO = 'S' and c.TI_REGISTROPAISALDO > 0)");
    const QString aberto = QStringLiteral("(c.TI_BAIXADO <> 'S' or c.TI_BAIXADO is null)");
    const QString naoPago = QStringLiteral("(c.FLG_UTILIZACAO is distinct from 'S' or "
                                           "coalesce(c.TI_REGISTROPAISALDO, 0) = 0)");
    if (f.utilizacaoSaldo)
        return QStringLiteral(" and ") + pago +
               (f.somenteAberto ? QStringLiteral(" and ") + aberto : QString());
    if (f.somenteAberto)
        return QStringLiteral(" and ") + naoPago + QStringLiteral(" and ") + aberto;
    QString s = QStringLiteral(" and ") + naoPago;
    // The titles whose balance another title of the company used in the
    // period: a correlated NOT EXISTS, so that any number of them is fine.
    if (!f.empresa.trimmed().isEmpty()) {
        s += QStringLiteral(
                 " and not exists (select 1 from CLITITULOS u where u.TI_REGISTROPAISALDO = v.TI_REGISTRO"
                 " and u.TI_REGISTROPAISALDO > 0 and u.CECODEMP = :EXCL_EMPRESA"
                 " and cast(u.%1 as date) between :EXCL_INICIO and :EXCL_FIM)")
                 .arg(coluna);
        valores.insert(QStringLiteral("EXCL_EMPRESA"), f.empresa.trimmed());
        valores.insert(QStringLiteral("EXCL_INICIO"), f.inicio);
        valores.insert(QStringLiteral("EXCL_FIM"), f.fim);
    }
    return s;
}

// The where clause and the sort of the list.
struct Condicoes {
    QString where;
    QString ordem;
};

Condicoes condicoes(const PortfolioFilter& f, QVariantMap& valores)
{
    const QString F = QStringLiteral("v.") + colunaData(f.colunaData);
    QStringList c;
    auto porData = [&] {
        c << QStringLiteral("cast(%1 as date) between :INICIO and :FIM").arg(F);
        valores.insert(QStringLiteral("INICIO"), f.inicio);
        valores.insert(QStringLiteral("FIM"), f.fim);
    };
    QString ordem = QStringLiteral(" order by ") + F;
    switch (f.ordem) {
    case PortfolioFilter::Data:
        porData();
        if (f.colunaData == 0)
            ordem += QStringLiteral(", v.TI_REGISTRO");
        break;
    case PortfolioFilter::Documento:
        if (f.contendo) {
            c << QStringLiteral("position(:DOC in coalesce(v.TI_DUPLICATA, '')) > 0");
            valores.insert(QStringLiteral("DOC"), f.inicial.trimmed());
        } else {
            // The last twelve characters of the zero-filled number.
            c << QStringLiteral("right('000000000000' || coalesce(upper(v.TI_DUPLICATA), '0'), 12) "
                                "between :DOC1 and :DOC2");
            valores.insert(QStringLiteral("DOC1"), zeros(f.inicial.toUpper(), 12));
            valores.insert(QStringLiteral("DOC2"), zeros(f.final_.toUpper(), 12));
        }
        ordem += QStringLiteral(", v.TI_DUPLICATA");
        break;
    case PortfolioFilter::AvisoBancario:
        c << QStringLiteral("v.TI_AVISO between :AVISO1 and :AVISO2");
        valores.insert(QStringLiteral("AVISO1"), f.inicial.trimmed());
        valores.insert(QStringLiteral("AVISO2"), f.final_.trimmed());
        ordem += QStringLiteral(", v.TI_AVISO");
        break;
    case PortfolioFilter::Valor:
        porData();
        c << QStringLiteral("round(v.TI_VLRTITULO, 3) between :VALOR1 and :VALOR2");
        valores.insert(QStringLiteral("VALOR1"), QVariant::fromValue(f.valorInicial.rounded(2)));
        valores.insert(QStringLiteral("VALOR2"), QVariant::fromValue(f.valorFinal.rounded(2)));
        ordem += QStringLiteral(", v.TI_VLRTITULO");
        break;
    case PortfolioFilter::Cliente:
        porData();
        if (const auto cliente = inteiro(f.codigoCliente)) {
            c << QStringLiteral("v.CFCODIGO = :CLIENTE");
            valores.insert(QStringLiteral("CLIENTE"), *cliente);
        }
        ordem += QStringLiteral(", v.CL_REDUZIDO");
        break;
    case PortfolioFilter::Receitas:
        porData();
        // Group and item are bounded each on its own, not as one code.
        c << QStringLiteral(
            "exists (select 1 from CLITITITENS i join RECEITAS r on r.RE_REGISTRO = i.RE_REGISTRO"
            " where i.TI_REGISTRO = v.TI_REGISTRO and r.RE_COD1 >= :G1 and r.RE_COD2 >= :I1"
            " and r.RE_COD1 <= :G2 and r.RE_COD2 <= :I2)");
        valores.insert(QStringLiteral("G1"), f.receitaGrupoInicial);
        valores.insert(QStringLiteral("I1"), f.receitaItemInicial);
        valores.insert(QStringLiteral("G2"), f.receitaGrupoFinal);
        valores.insert(QStringLiteral("I2"), f.receitaItemFinal);
        break;
    case PortfolioFilter::Lancamento:
        c << QStringLiteral("v.TI_REGISTRO between :L1 and :L2");
        valores.insert(QStringLiteral("L1"), inteiro(f.inicial).value_or(0));
        valores.insert(QStringLiteral("L2"), inteiro(f.final_).value_or(0));
        ordem = QStringLiteral(" order by v.TI_REGISTRO");
        break;
    case PortfolioFilter::Tipo:
        porData();
        c << QStringLiteral("v.TP_CODIGO = :TIPO");
        valores.insert(QStringLiteral("TIPO"), f.inicial.trimmed());
        ordem += QStringLiteral(", v.TP_CODIGO");
        break;
    case PortfolioFilter::ContaCorrente:
        porData();
        if (!f.inicial.trimmed().isEmpty()) {
            c << QStringLiteral("v.CT_REGISTRO = :CONTA");
            // An account code nobody has lists no title.
            valores.insert(QStringLiteral("CONTA"), inteiro(f.registroConta).value_or(-1));
        }
        ordem += QStringLiteral(", v.CT_REGISTRO");
        break;
    }
    // Titles that tie on the sort come in the order they were entered.
    if (!ordem.endsWith(QStringLiteral("v.TI_REGISTRO")))
        ordem += QStringLiteral(", v.TI_REGISTRO");
    if (!f.empresa.trimmed().isEmpty()) {
        c << QStringLiteral("v.CECODEMP = :EMPRESA");
        valores.insert(QStringLiteral("EMPRESA"), f.empresa.trimmed());
    } else if (!f.todasEmpresas) {
        QStringList marcas;
        for (const QString& e : f.empresasUsuario) {
            const QString nome = QStringLiteral("EMP%1").arg(marcas.size());
            marcas << QLatin1Char(':') + nome;
            valores.insert(nome, e);
        }
        c << (marcas.isEmpty()
                  ? QStringLiteral("1 = 0")
                  : QStringLiteral("v.CECODEMP in (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'));
    }
    if (const auto cc = inteiro(f.centroCusto)) {
        c << QStringLiteral("v.DE_CODIGO = :CCUSTO");
        valores.insert(QStringLiteral("CCUSTO"), *cc);
    }
    if (f.somenteAberto)
        c << QStringLiteral("(v.TI_BAIXADO = 'N' or v.TI_BAIXADO is null)");
    if (f.vendedor > 0) {
        c << QStringLiteral("v.VE_REGISTRO = :VENDEDOR");
        valores.insert(QStringLiteral("VENDEDOR"), f.vendedor);
    }
    return {QStringLiteral(" where ") + c.join(QStringLiteral(" and ")), ordem};
}

QString juncao(const PortfolioFilter& f, QVariantMap& valores)
{
    return QStringLiteral(
               " from VW_TITULOSCLIENTES v inner join CLITITULOS c on v.TI_REGISTRO = c.TI_REGISTRO") +
           clausulaSaldo(f, colunaData(f.colunaData), valores);
}

}  // namespace

QString verificar(PortfolioFilter& f)
{
    if (f.ordem == PortfolioFilter::Receitas) {
        const QString vazio = QStringLiteral(".");
        if (f.inicial.trimmed().isEmpty() || f.final_.trimmed().isEmpty() || f.inicial.trimmed() == vazio ||
            f.final_.trimmed() == vazio)
            return QStringLiteral("Informe os números das receitas inicial e final.");
        if (!lerReceita(f.inicial, f.receitaGrupoInicial, f.receitaItemInicial))
            f.inicial.clear();
        if (!lerReceita(f.final_, f.receitaGrupoFinal, f.receitaItemFinal))
            f.final_.clear();
    }
    if (f.ordem == PortfolioFilter::Lancamento) {
        f.inicial = codigoLancamento(f.inicial);
        f.final_ = codigoLancamento(f.final_);
    }
    if (!f.inicio.isValid())
        return QStringLiteral("Data inicial inválida.");
    if (!f.fim.isValid())
        return QStringLiteral("Data final inválida.");
    return {};
}

PortfolioStatement lista(const PortfolioFilter& f)
{
    PortfolioStatement s;
    const QString de = juncao(f, s.valores);
    const Condicoes c = condicoes(f, s.valores);
    s.sql = QStringLiteral("select v.*, c.TI_OBSERVACAO1 as OBSERVACAO, v.CT_CODIGO as CONTA,"
                           " u1.US_NOME as USU_LCTO, u2.US_NOME as USU_BAIXA, u3.US_NOME as USU_ALTEROU") +
            de +
            QStringLiteral(" left join USUARIOS u1 on c.US_REGISTRO_LANCAMENTO = u1.US_REGISTRO"
                           " left join USUARIOS u2 on c.US_REGISTRO_BAIXA = u2.US_REGISTRO"
                           " left join USUARIOS u3 on c.US_REGISTRO_ALTEROU = u3.US_REGISTRO") +
            c.where + c.ordem;
    return s;
}

PortfolioStatement totais(const PortfolioFilter& f)
{
    PortfolioStatement s;
    const QString de = juncao(f, s.valores);
    const Condicoes c = condicoes(f, s.valores);
    s.sql = QStringLiteral("select sum(v.TI_VLRTITULO) as TOTAL, count(*) as QTDE, v.TI_BAIXADO") + de +
            c.where + QStringLiteral(" group by v.TI_BAIXADO");
    return s;
}

PortfolioTotals calcularTotais(const PortfolioFilter& f)
{
    const PortfolioStatement s = totais(f);
    QSqlQuery q = executarTitulos(s.sql, s.valores);
    PortfolioTotals t;
    while (db::nextRow(q)) {
        const Decimal valor = q.value(0).isNull() ? Decimal() : Decimal::fromString(q.value(0).toString());
        const int qtde = q.value(1).toInt();
        if (q.value(2).toString().trimmed() == QLatin1String("S")) {
            t.qtdeBaixado += qtde;
            t.valorBaixado += valor;
        } else {
            t.qtdeAberto += qtde;
            t.valorAberto += valor;
        }
    }
    return t;
}

QString zerarDocumentoInicial(const QString& texto, const QString& sufixo)
{
    const int p = sufixo.isEmpty() ? -1 : texto.indexOf(sufixo);
    const QString numero = p < 0 ? texto : texto.left(p);
    const QString resto = p < 0 ? QString() : texto.mid(p);
    return QStringLiteral("%1").arg(inteiro(numero).value_or(0), 6, 10, QLatin1Char('0')) + resto;
}

QString zerarDocumentoFinal(const QString& texto)
{
    return QStringLiteral("%1").arg(inteiro(texto).value_or(0), 6, 10, QLatin1Char('0'));
}

bool lerReceita(const QString& texto, int& grupo, int& item)
{
    const auto g = inteiro(texto.mid(0, 3));
    const auto i = inteiro(texto.mid(4, 3));
    if (!g || !i)
        return false;
    grupo = *g;
    item = *i;
    return true;
}

QString codigoTipo(const QString& texto)
{
    const auto n = inteiro(texto);
    return n ? QStringLiteral("%1").arg(*n, 4, 10, QLatin1Char('0')) : QStringLiteral("0");
}

QString codigoLancamento(const QString& texto)
{
    const auto n = inteiro(texto);
    return QString::number(n.value_or(0));
}

int vendedorDoUsuario(int usuario)
{
    return primeiroValor(QStringLiteral("select first 1 VE_REGISTRO from VENDEDORES where US_REGISTRO = :U"),
                         {{QStringLiteral("U"), usuario}})
        .toInt();
}

QString registroConta(const QString& codigo)
{
    const auto n = inteiro(codigo);
    if (!n)
        return {};
    const QVariant r =
        primeiroValor(QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C"),
                      {{QStringLiteral("C"), *n}});
    return r.isNull() ? QString() : r.toString();
}

QString clientePorReduzido(const QString& reduzido, const QString& empresa)
{
    const auto c = ReceivableTitleLookups::clientePorReduzido(reduzido, empresa);
    return c ? QString::number(c->registro) : QStringLiteral("0");
}

bool centroCustoExiste(int codigo)
{
    return !primeiroValor(
                QStringLiteral("select first 1 DE_REGISTRO from DEPARTAMENTOS where DE_CODIGO = :C"),
                {{QStringLiteral("C"), codigo}})
                .isNull();
}

QString linhasDoTitulo()
{
    return QStringLiteral("select i.*, r.RE_LIBERACONTABILIDADE from CLITITITENS i "
                          "left join RECEITAS r on i.RE_REGISTRO = r.RE_REGISTRO "
                          "where i.TI_REGISTRO = :Titulo");
}

}  // namespace kv::finance::receivables::ReceivablesPortfolio
