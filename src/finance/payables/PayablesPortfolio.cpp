#include "finance/payables/PayablesPortfolio.h"

#include "common/Formatting.h"
#include "db/Statement.h"
#include "db/DataSet.h"
#include "finance/receivables/TitleStatements.h"
#include "ui/NumberMask.h"
#include "users/LoggedUser.h"

#include <QRegularExpression>
#include <QSqlQuery>

namespace kv::finance::payables {

using receivables::executarTitulos;
using receivables::primeiroValor;

namespace {

using S = PortfolioSelection;

QString colunaData(PortfolioDate d)
{
    switch (d) {
    case PortfolioDate::Emissao:
        return QStringLiteral("TI_DTAEMISSAO");
    case PortfolioDate::Pagamento:
        return QStringLiteral("TI_DTABAIXA");
    case PortfolioDate::Vencimento:
        break;
    }
    return QStringLiteral("TI_DTAVENCIMENTO");
}

bool usaIntervalo(S s)
{
    return s != S::Documento && s != S::Lancamento && s != S::Bordero;
}

// The conditions shared by the list and its totals, with their parameters.
struct Condicoes {
    QStringList juncao;  // on the join of the view with FORTITULOS
    QStringList onde;
    QString ordem;
    QVariantMap params;
    QString aviso;
    QString erroData;
};

Condicoes montar(const PortfolioFilter& f, const QStringList& empresas, bool todas)
{
    Condicoes c;
    if (!f.dataInicial.isValid()) {
        c.erroData = QString::fromUtf8("Data inicial inválida.");
        return c;
    }
    if (!f.dataFinal.isValid()) {
        c.erroData = QString::fromUtf8("Data final inválida.");
        return c;
    }
    const QString col = colunaData(f.data);
    const QString ini = f.inicial.trimmed();
    const QString fim = f.final.trimmed();

    // Titles paid with the balance of an earlier advance.
    const QString utilizacao =
        QStringLiteral("(f.FLG_UTILIZACAO = 'S' and coalesce(f.TI_REGISTROPAISALDO, 0) > 0)");
    if (f.utilizacaoSaldo) {
        c.juncao << utilizacao;
    } else {
        c.juncao << QStringLiteral("not ") + utilizacao;
        if (!f.somenteAberto && !f.empresa.trimmed().isEmpty()) {
            // The advances whose balance was used in the period are left out;
            // a subquery, as a literal key list has no size limit to meet.
            // Typed texts are cast so a text longer than its column finds
            // nothing instead of failing.
            c.juncao << QStringLiteral(
                            "f.TI_REGISTRO not in (select x.TI_REGISTROPAISALDO from FORTITULOS x "
                            "where x.CECODEMP = cast(:EMPRESA as varchar(80)) and x.TI_REGISTROPAISALDO > 0 "
                            "and cast(x.%1 as date) between :DATAI and :DATAF)")
                            .arg(col);
        }
    }

    QString ordem = QStringLiteral("v.") + col;
    switch (f.selecao) {
    case S::Data:
        if (f.data == PortfolioDate::Emissao)
            ordem += QStringLiteral(", v.TI_REGISTRO");
        break;
    case S::Documento:
        if (f.contendo) {
            c.onde << QStringLiteral("f.TI_DUPLICATA like cast(:DOC as varchar(80))");
            c.params.insert(QStringLiteral("DOC"), QLatin1Char('%') + ini + QLatin1Char('%'));
        } else {
            c.onde << QStringLiteral(
                "right('000000000000' || upper(coalesce(f.TI_DUPLICATA, '0')), 12) between cast(:DOCI as varchar(80)) and cast(:DOCF as varchar(80))");
            c.params.insert(QStringLiteral("DOCI"), PayablesPortfolio::documentoComparado(ini));
            c.params.insert(QStringLiteral("DOCF"), PayablesPortfolio::documentoComparado(fim));
        }
        ordem += QStringLiteral(", v.TI_DUPLICATA");
        break;
    case S::Cheque:
        c.onde << QStringLiteral("v.TI_CHEQUE between cast(:CHI as varchar(80)) and cast(:CHF as varchar(80))");
        c.params.insert(QStringLiteral("CHI"), ini);
        c.params.insert(QStringLiteral("CHF"), fim);
        ordem += QStringLiteral(", v.TI_CHEQUE");
        break;
    case S::Valor:
        c.onde << QStringLiteral("round(v.TI_VLRTITULO, 3) between :VI and :VF");
        c.params.insert(QStringLiteral("VI"), QVariant::fromValue(f.valorInicial));
        c.params.insert(QStringLiteral("VF"), QVariant::fromValue(f.valorFinal));
        ordem += QStringLiteral(", v.TI_VLRTITULO");
        break;
    case S::Fornecedor:
        c.onde << QStringLiteral("v.CFCODIGO = :FORNECEDOR");
        c.params.insert(QStringLiteral("FORNECEDOR"), f.fornecedor);
        ordem += QStringLiteral(", v.FO_REDUZIDO");
        break;
    case S::Despesas: {
        const QString di = PayablesPortfolio::codigoDespesa(ini);
        const QString df = PayablesPortfolio::codigoDespesa(fim);
        if (di.isEmpty() || df.isEmpty()) {
            c.aviso = QString::fromUtf8("Informe os números das despesas inicial e final.");
            return c;
        }
        c.onde << QStringLiteral("exists (select 1 from FORTITITENS i where i.TI_REGISTRO = f.TI_REGISTRO "
                                 "and i.IT_RECEITA between cast(:DSI as varchar(20)) and cast(:DSF as varchar(20)))");
        c.params.insert(QStringLiteral("DSI"), di);
        c.params.insert(QStringLiteral("DSF"), df);
        break;
    }
    case S::Lancamento: {
        bool a = false, b = false;
        const int li = ini.toInt(&a);
        const int lf = fim.toInt(&b);
        if (!a || !b) {
            c.aviso = QString::fromUtf8("Informe o número do lançamento inicial e final.");
            return c;
        }
        c.onde << QStringLiteral("v.TI_REGISTRO between :LI and :LF");
        c.params.insert(QStringLiteral("LI"), li);
        c.params.insert(QStringLiteral("LF"), lf);
        ordem = QStringLiteral("v.TI_REGISTRO");
        break;
    }
    case S::Tipo:
        c.onde << QStringLiteral("v.TP_CODIGO = cast(:TIPO as varchar(80))");
        c.params.insert(QStringLiteral("TIPO"), ini);
        ordem += QStringLiteral(", v.TP_CODIGO");
        break;
    case S::ContaCorrente:
        if (!ini.isEmpty()) {
            c.onde << QStringLiteral("v.CT_REGISTRO = :CONTA");
            c.params.insert(QStringLiteral("CONTA"), f.conta);
        }
        ordem += QStringLiteral(", v.CT_REGISTRO");
        break;
    case S::Bordero:
        if (ini.isEmpty() || fim.isEmpty()) {
            c.aviso = QString::fromUtf8("Informe o número do Bordero inicial e final.");
            return c;
        }
        c.onde << QStringLiteral("f.CODBORDERO between cast(:BI as varchar(80)) and cast(:BF as varchar(80))");
        c.params.insert(QStringLiteral("BI"), ini);
        c.params.insert(QStringLiteral("BF"), fim);
        ordem = QStringLiteral("f.CODBORDERO");
        break;
    }
    if (usaIntervalo(f.selecao))
        c.onde << QStringLiteral("cast(v.%1 as date) between :DATAI and :DATAF").arg(col);
    c.params.insert(QStringLiteral("DATAI"), f.dataInicial);
    c.params.insert(QStringLiteral("DATAF"), f.dataFinal);

    const QString empresa = f.empresa.trimmed();
    if (!empresa.isEmpty()) {
        c.onde << QStringLiteral("v.CECODEMP = cast(:EMPRESA as varchar(80))");
        // A typed company outside the user's lists nothing.
        if (!todas && !empresas.contains(empresa))
            c.onde << QStringLiteral("1 = 0");
    } else if (!todas) {
        QStringList nomes;
        for (int i = 0; i < empresas.size(); ++i) {
            nomes << QStringLiteral(":E%1").arg(i);
            c.params.insert(QStringLiteral("E%1").arg(i), empresas.at(i));
        }
        // A user with company rows none of which exists sees nothing.
        c.onde << (nomes.isEmpty() ? QStringLiteral("1 = 0")
                                   : QStringLiteral("v.CECODEMP in (%1)").arg(nomes.join(QStringLiteral(", "))));
    }
    c.params.insert(QStringLiteral("EMPRESA"), empresa);

    const QString cc = f.centroCusto.trimmed();
    if (!cc.isEmpty()) {
        bool numero = false;
        const int n = cc.toInt(&numero);
        c.onde << QStringLiteral("(v.DE_CODIGO = :CC or (v.DE_REGISTRO = :CC and v.DE_CODIGO is null))");
        c.params.insert(QStringLiteral("CC"), numero ? n : -1);
    }
    if (f.somenteAberto)
        c.onde << QStringLiteral("(f.TI_BAIXADO = 'N' or f.TI_BAIXADO is null)");
    c.ordem = ordem;
    return c;
}

// Only the parameters the text names (the driver refuses extra ones).
QVariantMap usados(const QString& sql, const QVariantMap& todos)
{
    QVariantMap r;
    for (auto it = todos.cbegin(); it != todos.cend(); ++it) {
        const QRegularExpression nome(QStringLiteral(":%1\\b").arg(it.key()));
        if (sql.contains(nome))
            r.insert(it.key(), it.value());
    }
    return r;
}

QString juntar(const Condicoes& c)
{
    QString s = QStringLiteral("  from VW_TITULOSFORNECEDORES v\n  join FORTITULOS f on f.TI_REGISTRO = v.TI_REGISTRO");
    for (const QString& j : c.juncao)
        s += QStringLiteral("\n   and ") + j;
    return s;
}

QString onde(const Condicoes& c)
{
    return c.onde.isEmpty() ? QString() : QStringLiteral("\n where ") + c.onde.join(QStringLiteral("\n   and "));
}

PortfolioStatement parado(const Condicoes& c)
{
    PortfolioStatement s;
    s.aviso = c.aviso;
    s.erroData = c.erroData;
    return s;
}

}  // namespace

PortfolioStatement PayablesPortfolio::consulta(const PortfolioFilter& f, const QStringList& empresas, bool todas)
{
    const Condicoes c = montar(f, empresas, todas);
    if (!c.aviso.isEmpty() || !c.erroData.isEmpty())
        return parado(c);
    PortfolioStatement s;
    s.sql = QStringLiteral(
                "select distinct v.CFCODIGO, v.FO_REDUZIDO, v.FO_RAZAO, v.FO_FANTASIA, v.FO_CPF, v.EM_RAZAO, "
                "v.TI_REGISTRO, v.TI_DUPLICATA, v.TI_CHEQUE, v.TI_DTAEMISSAO, v.TI_DTAVENCIMENTO, "
                "v.DE_REGISTRO, v.DE_DESCRICAO, v.DE_CODIGO, v.TI_DTABAIXA, v.TI_VLRTITULO, v.TI_VLRBAIXADO, "
                "v.TI_VLRJUROS, v.TI_VLRMULTA, v.TI_VLRDESCONTO, v.TI_PORTADOR, v.TI_BAIXADO, v.MB_REGISTRO, "
                "v.TP_REGISTRO, v.TP_CODIGO, v.TP_DESCRICAO, v.CT_REGISTRO, (' ' || v.FO_CNPJ) as FO_CNPJ, "
                "v.BC_CODIGO, f.CECODEMP, f.TI_CODBARRA, f.FB_REGISTRO, f.CODBORDERO, f.TI_OBSERVACAO1, "
                "f.TI_OBSERVACAO2, f.TI_OBSERVACAO3, f.TI_OBSERVACAO4, f.TI_ORIGEM, f.IP_COD_RECOLHIMENTO, "
                "f.REF_RECOLHIMENTO, f.FLG_TIPO_GUIAS, f.DT_APURACAO_REC, f.TI_VLRTOTAL, f.FO_ORIGEM, "
                "fc.FB_CONTA as CT_CONTA, fc.FB_DIG as CT_CONTA_DIG, fc.FB_AGENCIA as CT_AGENCIA, "
                "fc.FB_AGENCIADIG as CT_AGENCIA_DIG, fc.FB_NOME as NOME_SACADO, fc.FB_CNJPJ as CNPJ_SACADO, "
                "fc.FB_TIPO, F_INTTOSTRZERO(fc.BC_CODIGO, 3) as BC_CODIGO_SACADO, "
                "ul.US_NOME as USU_LCTO, ub.US_NOME as USU_BAIXA, ua.US_NOME as USU_ALTEROU, "
                "tp.TP_PAGAMENTO, ct.CECODEMP as CECODEMP_1, ct.CT_CODIGO as CONTA, "
                "f.TI_OBSERVACAO1 as OBSERVACAO, fo.FO_NR_INSCR, "
                "(em.EM_ENDERECO || ', ' || coalesce(em.EM_NUMERO, '') || ' ' || coalesce(em.EM_COMPLEMENTO, '')) "
                "as ENDERECO_EMP, "
                "(coalesce(em.EM_BAIRRO, '') || '  -  ' || em.EM_CIDADE || ' / ' || em.EM_ESTADO) as "
                "EM_BAIRRO_CID_UF, em.EM_CEP, em.EM_TELEFONE\n") +
            juntar(c) +
            QStringLiteral(
                "\n  left join FORNCONTA fc on fc.FB_REGISTRO = f.FB_REGISTRO and fc.CFCODIGO = f.CFCODIGO"
                "\n  left join USUARIOS ul on ul.US_REGISTRO = f.US_REGISTRO_LANCAMENTO"
                "\n  left join USUARIOS ub on ub.US_REGISTRO = f.US_REGISTRO_BAIXA"
                "\n  left join USUARIOS ua on ua.US_REGISTRO = f.US_REGISTRO_ALTEROU"
                "\n  left join TIPOS tp on tp.TP_REGISTRO = v.TP_REGISTRO"
                "\n  left join CONTAS ct on ct.CT_REGISTRO = v.CT_REGISTRO"
                "\n  left join FORNECEDORES fo on fo.CFCODIGO = v.CFCODIGO"
                "\n  left join EMPRESAS em on em.CECODEMP = v.CECODEMP") +
            onde(c) + QStringLiteral("\n order by ") + c.ordem;
    s.params = usados(s.sql, c.params);
    return s;
}

PortfolioStatement PayablesPortfolio::totais(const PortfolioFilter& f, const QStringList& empresas, bool todas)
{
    const Condicoes c = montar(f, empresas, todas);
    if (!c.aviso.isEmpty() || !c.erroData.isEmpty())
        return parado(c);
    PortfolioStatement s;
    // The same conditions as the list, so the totals always describe the
    // titles shown.
    s.sql = QStringLiteral("select f.TI_BAIXADO, count(*), sum(f.TI_VLRTITULO)\n") + juntar(c) + onde(c) +
            QStringLiteral("\n group by f.TI_BAIXADO");
    s.params = usados(s.sql, c.params);
    return s;
}

void PayablesPortfolio::abrir(db::DataSet& lista, const PortfolioStatement& s)
{
    lista.close();
    lista.clearParams();
    lista.setSql(s.sql);
    for (auto it = s.params.cbegin(); it != s.params.cend(); ++it)
        lista.setParam(it.key(), it.value());
    lista.open();
}

PortfolioTotals PayablesPortfolio::calcularTotais(const PortfolioStatement& totais)
{
    PortfolioTotals t;
    QSqlQuery q = executarTitulos(totais.sql, totais.params);
    while (db::nextRow(q)) {
        const int n = q.value(1).toInt();
        // A NUMERIC(18,4) sum comes scaled through a double ("2583.6400000000003"):
        // no amount has more than four places.
        Decimal v = q.value(2).isNull() ? Decimal() : Decimal::fromString(q.value(2).toString());
        if (v.scale() > 4)
            v = v.rounded(4);
        if (q.value(0).toString() == QLatin1String("S")) {
            t.baixados += n;
            t.valorBaixado += v;
        } else {
            t.abertos += n;
            t.valorAberto += v;
        }
    }
    return t;
}

namespace {
std::pair<QStringList, bool> empresasDoUsuario()
{
    const auto e = users::loggedUser().empresas();
    return {e.codigos, e.todas};
}
}  // namespace

PortfolioStatement PayablesPortfolio::consultaDoUsuario(const PortfolioFilter& f)
{
    const auto [empresas, todas] = empresasDoUsuario();
    return consulta(f, empresas, todas);
}

PortfolioStatement PayablesPortfolio::totaisDoUsuario(const PortfolioFilter& f)
{
    const auto [empresas, todas] = empresasDoUsuario();
    return totais(f, empresas, todas);
}

QString PayablesPortfolio::zerarDocumento(const QString& texto, const QString& separador)
{
    const qsizetype at = separador.isEmpty() ? -1 : texto.indexOf(separador);
    const QString antes = at < 0 ? texto : texto.left(at);
    const QString resto = at < 0 ? QString() : texto.mid(at);
    bool ok = false;
    const qint64 n = antes.trimmed().toLongLong(&ok);
    return StrZero(ok ? n : 0, 6) + resto;
}

QString PayablesPortfolio::documentoComparado(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return AcrescentarZeros(t, std::max<qsizetype>(0, 12 - t.size()), false);
}

QString PayablesPortfolio::codigoDespesa(const QString& texto)
{
    const QString t = texto.trimmed();
    const qsizetype ponto = t.indexOf(QLatin1Char('.'));
    const QString grupo = (ponto < 0 ? t.left(3) : t.left(ponto)).trimmed();
    const QString item = (ponto < 0 ? t.mid(3) : t.mid(ponto + 1)).trimmed();
    bool a = false, b = false;
    grupo.toInt(&a);
    item.toInt(&b);
    if (!a || !b)
        return {};
    return CompletarZeros(grupo, 3) + CompletarZeros(item, 3);
}

int PayablesPortfolio::contaPorCodigo(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    if (!ok)
        return 0;
    const QVariant r = primeiroValor(
        QStringLiteral("select first 1 CT_REGISTRO from CONTAS where CT_CODIGO = :C order by CT_REGISTRO"),
        {{QStringLiteral("C"), n}});
    return r.isValid() && !r.isNull() ? r.toInt() : 0;
}

QString PortfolioTotals::contagem(int n)
{
    return n == 0 ? QString() : ui::formatNumber(Decimal(n), QStringLiteral("#,###,##"));
}

QString PortfolioTotals::valor(const Decimal& v)
{
    return ui::formatNumber(v, QStringLiteral("#,###,##0.00"));
}

namespace {
QString share(const Decimal& parte, const Decimal& total)
{
    if (total.sign() <= 0)
        return {};
    return ui::formatNumber((parte * 100).divided(total, 4), QStringLiteral("#,###,##0.00")) + QLatin1Char('%');
}
}  // namespace

QString PortfolioTotals::percentualAberto() const
{
    return share(valorAberto, valorTotal());
}

QString PortfolioTotals::percentualBaixado() const
{
    return share(valorBaixado, valorTotal());
}

}  // namespace kv::finance::payables
